// Caret line and column, and the status label text.
#include "editor/posicao_cursor.h"

namespace zelvo::editor {

PosicaoCursor posicao_cursor(std::string_view texto, std::size_t inicio_selecao) {
    PosicaoCursor posicao;
    std::size_t inicio_linha = 0;
    while (true) {
        const auto fim = texto.find("\r\n", inicio_linha);
        if (fim == std::string_view::npos || fim >= inicio_selecao) break;
        ++posicao.linha;
        inicio_linha = fim + 2;
    }
    posicao.coluna = static_cast<int>(inicio_selecao - inicio_linha) + 1;
    return posicao;
}

std::string texto_status(PosicaoCursor posicao) {
    // Each number gets the blank the number-to-text rule puts before a non-negative value.
    return " Linha:  " + std::to_string(posicao.linha) + " / Coluna: " + std::to_string(posicao.coluna);
}

}  // namespace zelvo::editor
