// Writing the text of program files.
#include "editor/arquivo_programa.h"

#include "expressoes/texto.h"

namespace zelvo::editor {

std::string texto_para_gravar(std::string_view texto) {
    std::string resultado(texto);
    if (!termina_com(resultado, "\r\n")) resultado += "\r\n";
    return resultado;
}

}  // namespace zelvo::editor
