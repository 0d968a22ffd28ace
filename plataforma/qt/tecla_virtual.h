#pragma once
// The Windows virtual-key code of a Qt key: the one table of the programs (the execution
// window's key-down code, the editor's key rules).

namespace zelvo::plataforma {

// Letters give their capital's code (65..90), digits 48..57, and the keys that type no character
// their code: Backspace 8, Tab 9, Enter 13, Shift 16, Ctrl 17, Alt 18, Pause 19, Caps Lock 20,
// Esc 27, space 32, Page Up 33, Page Down 34, End 35, Home 36, arrows 37..40, Print Screen 44,
// Insert 45, Delete 46, the system keys 91..93, F1..F24 112..135, Num Lock 144, Scroll Lock
// 145. 0 for a key not in the table (punctuation, whose code depends on the keyboard layout).
int codigo_virtual(int tecla_qt);

}  // namespace zelvo::plataforma
