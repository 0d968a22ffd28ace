#pragma once
// Numbers as the boards take them: whole numbers by halves to even, and the leading number of a
// text (how the board's input frames are read).

#include <optional>
#include <string_view>

namespace zelvo::placas {

// v rounded to a whole number, halves to even; none when v is not finite or leaves the int range.
std::optional<int> inteiro_par(double v);

// The leading numeric value of a text: blanks, tabs and line feeds are skipped anywhere, then an
// optional sign, digits, a decimal point and an exponent; no number at all gives 0. A number
// too large for a double reads as an infinity, one too small to store as 0.
double valor_inicial(std::string_view texto);

}  // namespace zelvo::placas
