#pragma once
// The numbered catalogue of error messages and the way a failure leaves a statement.

#include <string>
#include <string_view>

namespace zelvo {

// A failure of the statement being carried out. It unwinds to the execution loop, which makes the
// one error report of the run from it; nothing after the failing step of the statement happens.
struct ErroExecucao {
    int codigo;
    std::string detalhe;
};

[[noreturn]] void falha(int codigo, std::string detalhe = {});

// Catalogue text of a code 1..79 (empty for any other code).
std::string_view mensagem_catalogo(int codigo);

// The message shown to the student: the catalogue text, followed by the detail for the codes
// that carry one.
std::string mensagem_erro(int codigo, std::string_view detalhe);

// Codes used by name in the interpreter.
namespace erro {
inline constexpr int run_time = 69;
inline constexpr int nao_declarada = 32;
inline constexpr int nao_caractere = 35;
inline constexpr int nao_numerica = 29;
inline constexpr int indice = 74;
}  // namespace erro

}  // namespace zelvo
