// The zero before the point on the text screen.
#include "interpretador/texto_tela.h"

namespace zelvo {

std::string como_na_tela(std::string texto) {
    if (texto.size() > 1 && texto[0] == '-' && texto[1] == '.') texto.insert(1, "0");
    else if (texto.size() > 1 && texto[0] == '.' && texto[1] >= '0' && texto[1] <= '9') texto.insert(0, "0");
    return texto;
}

}  // namespace zelvo
