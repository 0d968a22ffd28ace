#pragma once
// The search shared by the find and replace windows, and the find window's button logic.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::editor {

// Index (from 0) of the first occurrence of `procura` in `texto` at or after `inicio`, without
// regard to case (accented letters included). An empty search text finds nothing.
std::optional<std::size_t> busca(std::string_view texto, std::string_view procura, std::size_t inicio);

// "Nenhuma ocorrência encontrada" in Windows-1252.
std::string_view nenhuma_ocorrencia();

// The find window: one button that reads "Localizar" until a match is selected and "Próximo"
// after; `inicio_busca` is the editor's, shared with the replace window.
class Localizador {
public:
    // One click of the button: the match to select, if any.
    std::optional<std::size_t> passo(std::string_view texto, std::string_view procura, std::size_t& inicio_busca);

    bool proximo() const { return proximo_; }  // caption "Próximo" (else "Localizar")
    std::string_view mensagem() const { return mensagem_; }

private:
    bool proximo_ = false;
    std::string_view mensagem_;
};

}  // namespace zelvo::editor
