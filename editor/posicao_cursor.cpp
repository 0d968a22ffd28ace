// The status label text.
#include "editor/posicao_cursor.h"

namespace zelvo::editor {

std::string texto_status(PosicaoCursor posicao) {
    // Each number gets the blank the number-to-text rule puts before a non-negative value.
    return " Linha:  " + std::to_string(posicao.linha) + " / Coluna: " + std::to_string(posicao.coluna);
}

}  // namespace zelvo::editor
