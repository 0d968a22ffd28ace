#pragma once
// Structuring of a program text (re-indenting, keyword spelling, colouring) and the lighter
// colouring of one line; pure functions over Windows-1252 texts.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::editor {

enum class Cor : unsigned char { Normal, Palavra, Comentario };

// A coloured range of a text, positions from 0.
struct Trecho {
    std::size_t inicio = 0;
    std::size_t tamanho = 0;
    Cor cor = Cor::Normal;
    bool operator==(const Trecho&) const = default;
};

struct Estruturado {
    std::string texto;            // lines ended by CR LF
    std::vector<Trecho> trechos;  // in the order they are applied: later ranges paint over earlier ones
};

// tabela_comandos: the keyword entries in their canonical spelling, blanks included, in the order
// re-casing and colouring walk them.
const std::vector<std::string>& tabela_comandos();

// The canonical form of a program text (lines separated by CR LF) with indent unit `margem`
// (0..6) and its colouring. Running it on its own result gives the same result.
Estruturado estruturar(std::string_view texto, int margem);

// Colouring of one line of text (no line end), positions relative to the line: what the editor
// re-applies to a line the caret has left after a change.
std::vector<Trecho> ajustar_linha(std::string_view linha);

// The ranges resolved into consecutive runs of one colour covering [0, tamanho).
std::vector<Trecho> segmentos(std::size_t tamanho, const std::vector<Trecho>& trechos);

// The structured text with LF line ends and its ranges moved accordingly, as a text widget holds
// it (no range crosses a line end).
Estruturado sem_cr(const Estruturado& estruturado);

}  // namespace zelvo::editor
