#pragma once
// The rows of the step mode's "Variáveis" window: the program's declared variables and their
// current values, as plain data (no Qt).

#include <string>
#include <vector>

namespace zelvo {

class Contexto;

struct LinhaVariavel {
    std::string nome;   // "N", "V[3]", Windows-1252
    std::string tipo;   // "numérico", "caractere", "caixa de texto" (UTF-8, shown as is)
    std::string valor;  // numbers as ESCREVA shows them, texts between double quotes (Windows-1252)
    bool mudou = false;  // differs from the same name's value in the previous list
    friend bool operator==(const LinhaVariavel&, const LinhaVariavel&) = default;
};

// Scalars in declaration order (numeric, then character, the five preset board readings left
// out), then array elements 1..dimension, then text boxes with their screen text. `anterior` is
// the list of the previous step: a row whose value differs from it, or that is new, is marked.
std::vector<LinhaVariavel> lista_variaveis(Contexto& contexto, const std::vector<LinhaVariavel>& anterior);

}  // namespace zelvo
