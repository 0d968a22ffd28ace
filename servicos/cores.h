#pragma once
// The 16-colour palette and the Portuguese colour names that select its entries.

#include <array>
#include <string_view>

#include "plataforma/tela.h"

namespace zelvo {

extern const std::array<plataforma::Cor, 16> paleta_cores;

// Index 0..15 of a colour name (exact, case-sensitive; a "+" selects the bright shade). A name
// that is not in the table gives 0 (black); it is never an error.
int Cores(std::string_view nome);

inline plataforma::Cor cor_da_paleta(int indice) {
    return paleta_cores[static_cast<std::size_t>(indice & 15)];
}

}  // namespace zelvo
