// The sixteen swatches of the colour table.
#include "editor/tabela_cores.h"

#include "servicos/cores.h"

namespace zelvo::editor {

std::array<AmostraCor, 16> tabela_cores() {
    static constexpr const char* nomes[16] = {"Preto", "Azul",   "Verde",  "Ciano",  "Vermelho",  "Violeta",
                                              "Oliva", "Prata",  "Cinza",  "Azul+",  "Verde+",    "Ciano+",
                                              "Vermelho+", "Violeta+", "Amarelo", "Branco"};
    std::array<AmostraCor, 16> tabela{};
    for (int i = 0; i < 16; ++i)
        tabela[static_cast<std::size_t>(i)] = {i, nomes[i], cor_da_paleta(i), i / 8, (i % 8) / 4, i % 4};
    return tabela;
}

}  // namespace zelvo::editor
