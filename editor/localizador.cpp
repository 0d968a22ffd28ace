// Case-insensitive search and the find window's steps.
#include "editor/localizador.h"

#include "expressoes/texto.h"

namespace zelvo::editor {

std::optional<std::size_t> busca(std::string_view texto, std::string_view procura, std::size_t inicio) {
    if (procura.empty() || inicio >= texto.size()) return std::nullopt;
    const auto p = maiusculas(texto).find(maiusculas(procura), inicio);
    if (p == std::string::npos) return std::nullopt;
    return p;
}

std::string_view nenhuma_ocorrencia() { return "Nenhuma ocorrência encontrada"_cp; }

std::optional<std::size_t> Localizador::passo(std::string_view texto, std::string_view procura,
                                              std::size_t& inicio_busca) {
    const auto achado = busca(texto, procura, inicio_busca);
    if (achado) {
        inicio_busca = *achado + 1;
        mensagem_ = {};
        proximo_ = true;
    } else if (proximo_) {
        // Past the last match: start again at the top on the next click, without a message.
        inicio_busca = 0;
        mensagem_ = {};
    } else {
        mensagem_ = nenhuma_ocorrencia();
    }
    return achado;
}

}  // namespace zelvo::editor
