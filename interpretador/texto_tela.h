#pragma once
// How a text written on the text screen reads: the zero that the number-to-text rule leaves out
// before the point is put back.

#include <string>

namespace zelvo {

// ".5" → "0.5", "-.25" → "-0.25"; any other text (a single "." or "-" included) is unchanged.
// Everything that shows a value as ESCREVA would (the screen, the variables window) goes
// through here.
std::string como_na_tela(std::string texto);

}  // namespace zelvo
