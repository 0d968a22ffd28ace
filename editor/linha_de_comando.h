#pragma once
// The program file named on the command line of zelvo, split into the editor's name fields.

#include <string>
#include <string_view>

namespace zelvo::editor {

struct LinhaDeComando {
    std::string unidade;       // drive: always empty on Linux
    std::string pasta;         // folder with a leading and a trailing "/"
    std::string nome_arquivo;  // file name, or "SemNome.ALG"
    bool arquivo_na_linha_de_comando = false;
    bool operator==(const LinhaDeComando&) const = default;
};

inline constexpr std::string_view sem_nome = "SemNome.ALG";

// `linha`: the arguments as one text, possibly in double quotes. A relative path is taken from
// `pasta_atual`; without a path the files start in `pasta_exemplos`.
LinhaDeComando le_linha_de_comando(std::string_view linha, std::string_view pasta_atual,
                                   std::string_view pasta_exemplos);

}  // namespace zelvo::editor
