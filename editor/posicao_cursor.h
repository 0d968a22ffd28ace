#pragma once
// Line and column of the caret in a program text, and the status label that shows them.

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvo::editor {

struct PosicaoCursor {
    int linha = 1;   // from 1
    int coluna = 1;  // from 1
    bool operator==(const PosicaoCursor&) const = default;
};

// `inicio_selecao` counts from 0 in a text whose lines end with CR LF.
PosicaoCursor posicao_cursor(std::string_view texto, std::size_t inicio_selecao);

// " Linha:  3 / Coluna: 1"
std::string texto_status(PosicaoCursor posicao);

}  // namespace zelvo::editor
