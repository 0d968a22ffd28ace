// Reading and writing the text of program files.
#include "editor/arquivo_programa.h"

#include "expressoes/texto.h"
#include "plataforma/codificacao.h"

namespace zelvo::editor {

std::string normaliza_fins_de_linha(std::string_view texto) {
    std::string resultado;
    resultado.reserve(texto.size() + texto.size() / 16);
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '\r' || c == '\n') {
            resultado += "\r\n";
            if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        } else {
            resultado.push_back(c);
        }
    }
    return resultado;
}

ProgramaLido le_programa(std::string_view bytes) {
    ProgramaLido lido;
    if (plataforma::parece_utf8(bytes))
        lido.texto = normaliza_fins_de_linha(plataforma::utf8_para_cp1252(bytes, &lido.perdidos));
    else
        lido.texto = normaliza_fins_de_linha(bytes);
    return lido;
}

std::string texto_para_gravar(std::string_view texto) {
    std::string resultado(texto);
    if (!termina_com(resultado, "\r\n")) resultado += "\r\n";
    return resultado;
}

}  // namespace zelvo::editor
