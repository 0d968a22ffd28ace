// Command line of zelvo: one optional program path.
#include "editor/linha_de_comando.h"

#include <filesystem>

#include "expressoes/texto.h"

namespace zelvo::editor {

namespace {

std::string com_barra_final(std::string pasta) {
    if (pasta.empty() || pasta.back() != '/') pasta.push_back('/');
    return pasta;
}

}  // namespace

LinhaDeComando le_linha_de_comando(std::string_view linha, std::string_view pasta_atual,
                                   std::string_view pasta_exemplos) {
    std::string caminho;
    for (const char c : linha)
        if (c != '"') caminho.push_back(c);
    caminho = std::string(apara(caminho));

    LinhaDeComando resultado;
    if (caminho.empty()) {
        resultado.pasta = com_barra_final(std::string(pasta_exemplos));
        resultado.nome_arquivo = std::string(sem_nome);
        return resultado;
    }
    // Names are kept as written: Linux file names are case-sensitive, so upper-casing them would
    // name another file.
    std::filesystem::path completo(caminho);
    if (completo.is_relative()) completo = std::filesystem::path(pasta_atual) / completo;
    const std::string normal = completo.lexically_normal().string();
    const auto barra = normal.rfind('/');
    resultado.pasta = normal.substr(0, barra + 1);
    resultado.nome_arquivo = normal.substr(barra + 1);
    resultado.arquivo_na_linha_de_comando = true;
    return resultado;
}

}  // namespace zelvo::editor
