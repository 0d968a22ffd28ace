#pragma once
// What a run is told about a key of the window: its Windows virtual-key code and its
// Windows-1252 character.

#include <optional>

#include <QString>

namespace zelvo::plataforma {

// Key-down code: the key's Windows virtual-key code where the table has one (codigo_virtual:
// letters, digits, Enter, Esc, Tab, Delete, Home, the arrows, F keys, Shift, Ctrl, Alt...);
// another key with a character gives the character's Windows-1252 code; 0 when it has neither.
int codigo_tecla_windows(int tecla_qt, const QString& texto);

// Key-press character: Enter 13, Backspace 8, Esc 27, else the typed character in Windows-1252
// ('?' when it has none there); nothing for keys that type nothing (shift, arrows, F keys).
std::optional<unsigned char> caractere_tecla(int tecla_qt, const QString& texto);

}  // namespace zelvo::plataforma
