#pragma once
// The replace window's logic: step through the matches, replace the current one on request.

#include <cstddef>
#include <optional>
#include <string_view>

namespace zelvo::editor {

class Substituidor {
public:
    // A click of "Localizar"/"Próximo": the match to select, if any.
    std::optional<std::size_t> passo(std::string_view texto, std::string_view procura, std::size_t& inicio_busca);

    // A click of "Substituir": the index of the match to replace, if there is one; the button
    // hides until the next match either way.
    std::optional<std::size_t> substitui();

    bool proximo() const { return proximo_; }
    std::string_view mensagem() const { return mensagem_; }
    bool mostra_substituir() const { return posicao_encontrada_ > 0; }

private:
    bool proximo_ = false;
    std::string_view mensagem_;
    std::size_t posicao_encontrada_ = 0;  // match index + 1, 0 without a current match
};

}  // namespace zelvo::editor
