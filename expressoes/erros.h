#pragma once
// The numbered catalogue of error messages and the way a failure leaves a statement.

#include <string>
#include <string_view>

#include "plataforma/catalogo_erros.h"

namespace zelvo {

// A failure of the statement being carried out. It unwinds to the execution loop, which makes the
// one error report of the run from it; nothing after the failing step of the statement happens.
struct ErroExecucao {
    erro::Codigo codigo;
    std::string detalhe;
};

[[noreturn]] void falha(erro::Codigo codigo, std::string detalhe = {});

// Catalogue text of a code 1..79 (empty for any other code).
std::string_view mensagem_catalogo(int codigo);

// The message shown to the student: the catalogue text, followed by the detail for the codes
// that carry one.
std::string mensagem_erro(int codigo, std::string_view detalhe);

}  // namespace zelvo
