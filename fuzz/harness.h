#pragma once
// The fuzz harness: one input, split into program text, keys and options, run through the
// interpreter core with the entry points zelvo-exec drives.

#include <string_view>

namespace zelvo::fuzz {

// An input is: program text (Windows-1252 bytes, as is) NUL keys [NUL options].
// Each key byte is one key press; '\n' and '\r' are Enter, 0x7F and '\b' Backspace.
// Bit 0 of the first options byte turns step-by-step mode on.
//
// The run is bounded: it stops when the keys run out while the program waits, after a fixed
// number of host loop turns, and after a fixed number of screen refreshes or, at a refresh, past
// a second of run time. Every backward jump (loop end, VAPARA, CHAME) refreshes the screen, so a
// program that loops forever is stopped, the same way every time unless its passes are slow.
// A run that still takes long without refreshing is a hang of the interpreter, left for
// libFuzzer's -timeout to report. Violations of the interpreter's contract abort.
void roda_entrada(std::string_view entrada);

}  // namespace zelvo::fuzz
