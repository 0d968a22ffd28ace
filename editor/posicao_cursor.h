#pragma once
// Line and column of the caret, and the status label that shows them.

#include <string>

namespace zelvo::editor {

struct PosicaoCursor {
    int linha = 1;   // from 1
    int coluna = 1;  // from 1
    bool operator==(const PosicaoCursor&) const = default;
};

// " Linha:  3 / Coluna: 1"
std::string texto_status(PosicaoCursor posicao);

}  // namespace zelvo::editor
