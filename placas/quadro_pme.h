#pragma once
// The PME board's input frames: "E" then ten decimal numbers each followed by "*", in the order
// D1 D2 D3 D4 A0 A1 A2 A3 A4 A5; and the readings they leave.

#include <array>
#include <string_view>

namespace zelvo::placas {

// leituras_pme: D1 D2 D3 D4 A0 A1 A2 A3 A4 A5, 16-bit values, 0 at the start of a run.
using LeiturasPme = std::array<int, 10>;

// What one tick of the serial timer makes of the text it received: fewer than 16 characters or
// no "E" change nothing; after the first "E" each number before a "*" becomes the next reading
// (rounded, halves to even); when no "*" is left the rest keep their values. A number that does
// not fit 16 bits leaves its reading as it was and the frame goes on. True when there was a
// frame to read (16 characters or more, with an "E").
bool analisa_quadro(std::string_view recebido, LeiturasPme& leituras);

// What the ticks of real time leave when everything that arrived over many of them is read at
// once (zelvo-exec reads a real device only at waits). Each tick discards what the one before
// left, so every complete frame counts, in the order it came, as the tick that caught it would
// have read it; the newest wins. A complete frame is an "E" followed by ten "*" before the next
// "E". Fewer than ten leave it incomplete: a frame still arriving at the end is dropped, as is
// one cut short by a newer "E". With no complete frame, `recebido` is read as one tick. True
// when a frame was read.
bool analisa_quadros_acumulados(std::string_view recebido, LeiturasPme& leituras);

}  // namespace zelvo::placas
