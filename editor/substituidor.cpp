// Steps of the replace window.
#include "editor/substituidor.h"

#include "editor/localizador.h"

namespace zelvo::editor {

std::optional<std::size_t> Substituidor::passo(std::string_view texto, std::string_view procura,
                                               std::size_t& inicio_busca) {
    const auto achado = busca(texto, procura, inicio_busca);
    mensagem_ = {};
    if (achado) {
        inicio_busca = *achado + 1;
        proximo_ = true;
        // The match is kept as index + 1 so that 0 means no current match; a match at index 0 is
        // stored as 1.
        posicao_encontrada_ = *achado + 1;
    } else {
        // Only a search that has never matched shows the message; past the last match, the next
        // click restarts from the top.
        if (proximo_) inicio_busca = 0;
        else mensagem_ = nenhuma_ocorrencia();
        proximo_ = false;
        posicao_encontrada_ = 0;
    }
    return achado;
}

std::optional<std::size_t> Substituidor::substitui() {
    std::optional<std::size_t> alvo;
    if (posicao_encontrada_ > 0) alvo = posicao_encontrada_ - 1;
    // Cleared so that a second click replaces nothing until the next match.
    posicao_encontrada_ = 0;
    return alvo;
}

}  // namespace zelvo::editor
