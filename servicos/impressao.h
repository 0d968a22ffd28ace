#pragma once
// The printing statements' own rules: IMPCOR's colour table, IMPLETRA's size.

#include <string>
#include <string_view>

#include "plataforma/tela.h"

namespace zelvo {

// IMPCOR: the colour of a printer colour name (trimmed, upper case); black for any other name.
plataforma::Cor cor_impressao(std::string_view nome);

// IMPLETRA: the leading number of the argument rounded half to even, at least 5 points.
// A value that does not fit a byte (0..255) is run_time.
int tamanho_letra(std::string_view argumento);

}  // namespace zelvo
