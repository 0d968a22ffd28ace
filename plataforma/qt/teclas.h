#pragma once
// Qt keys to the codes a run is told and the editor counts: the Windows virtual-key code and the
// Windows-1252 character of a key.

#include <optional>

#include <QString>

namespace zelvo::plataforma {

// Key-down code: letters give their capital's code, digits 48..57, Enter 13, Esc 27,
// Backspace 8, Tab 9, space 32, Page Up/Down 33/34, End 35, Home 36, arrows 37..40, Delete 46,
// Shift 16, Ctrl 17, Alt 18, F1..F12 112..123; another key with a character (`texto`) gives the
// character's Windows-1252 code; 0 when it has neither.
int codigo_tecla_windows(int tecla_qt, const QString& texto = {});

// Key-press character: Enter 13, Backspace 8, Esc 27, else the typed character in Windows-1252
// ('?' when it has none there); nothing for keys that type nothing (shift, arrows, F keys).
std::optional<unsigned char> caractere_tecla(int tecla_qt, const QString& texto);

}  // namespace zelvo::plataforma
