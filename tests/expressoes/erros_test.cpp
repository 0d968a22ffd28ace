// The message a code and a detail make.
#include <gtest/gtest.h>

#include "expressoes/erros.h"
#include "expressoes/texto.h"

namespace zelvo {
namespace {

// Each case passes the same detail "X", and it shows only where the expected message ends with it.
// The FIMSE message drops it, run_time puts it straight after the period, and codes 0 and 80 give
// an empty message.
TEST(Catalogo, DetalheSoOndeOCodigoOLeva) {
    struct Caso {
        int codigo;
        std::string_view esperada;
    };
    const Caso casos[] = {
        {erro::excesso_estruturas_condicionais, "Excesso de estruturas condicionais."},
        {erro::variavel_nao_permitida, "Variável não permitida ou já existente: X"_cp},
        {erro::fimse_nao_encontrado, "FIMSE não encontrado."_cp},  // a detail is dropped
        {erro::subrotina_nao_encontrada, "SUBROTINA não encontrada: X"_cp},
        {erro::run_time, "Erro de Run-Time.X"},
        {erro::entrada_digital_invalida, "Número da entrada inválido (use apenas 1, 2, 3 ou 4)"_cp},
        {erro::porta_serial_nao_selecionada, "Porta serial (COM) não selecionada."_cp},
        {0, ""},
        {80, ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(mensagem_erro(c.codigo, "X"), c.esperada) << c.codigo;
}

}  // namespace
}  // namespace zelvo
