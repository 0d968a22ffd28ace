// Palette and colour names.
#include "servicos/cores.h"

#include <utility>

namespace zelvo {

// Sixteen colours in index order: 0..7 are black and the dark shades, with 7 as light grey (192).
// 8 is mid grey, 9..14 are the full-intensity shades of 1..6, and 15 is white.
const std::array<plataforma::Cor, 16> paleta_cores = {{
    {0, 0, 0}, {0, 0, 128}, {0, 128, 0}, {0, 128, 128},
    {128, 0, 0}, {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
    {128, 128, 128}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255},
    {255, 0, 0}, {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
}};

int Cores(std::string_view nome) {
    // Feminine and "+" spellings share indices. CELESTE and CELESTE+ both give bright cyan 11,
    // while CIANO gives dark cyan 3.
    static constexpr std::pair<std::string_view, int> nomes[] = {
        {"PRETO", 0}, {"PRETA", 0}, {"AZUL", 1}, {"VERDE", 2}, {"CIANO", 3},
        {"VERMELHO", 4}, {"VERMELHA", 4}, {"MAGENTA", 5}, {"VIOLETA", 5}, {"MARROM", 6},
        {"OLIVA", 6}, {"PRATA", 7}, {"CINZA", 8}, {"AZUL+", 9}, {"VERDE+", 10},
        {"CELESTE", 11}, {"CELESTE+", 11}, {"CIANO+", 11}, {"VERMELHO+", 12}, {"VERMELHA+", 12},
        {"MAGENTA+", 13}, {"VIOLETA+", 13}, {"AMARELO", 14}, {"AMARELA", 14}, {"BRANCO", 15},
        {"BRANCO+", 15}, {"BRANCA", 15}, {"BRANCA+", 15},
    };
    // Linear search over an exact-text table, so a lower-case or padded name falls through to 0.
    for (const auto& [texto, indice] : nomes)
        if (texto == nome) return indice;
    return 0;
}

}  // namespace zelvo
