// Handing a run back to its host between statements: long loops and the pauses of ATRASE and SOM.
#include <gtest/gtest.h>

#include <string>

#include "interpretador/interpretador.h"
#include "tests/apoio/execucao_teste.h"

namespace zelvo {
namespace {

// A run whose host hands it back between statements whenever it asks.
struct Execucao : teste::ExecucaoTeste {
    explicit Execucao(const std::string& programa) : ExecucaoTeste(programa) { hospedeiro.ceder = true; }
};

constexpr const char* laco =
    "ROTINA\r\nDECLARE I, S NUMERICO\r\nS = 0\r\nPARA I = 1 ATE 1000 FACA\r\nS = S + I\r\nFIMPARA\r\n"
    "ESCREVA S\r\nFIMROTINA";

TEST(Cessao, LacoLongoCedeEContinuaSemMudarOResultado) {
    Execucao x(laco);
    Espera espera = x.interpretador.inicia();
    int cessoes = 0;
    while (espera == Espera::Cedida) {
        ++cessoes;
        EXPECT_EQ(x.interpretador.atraso_pedido(), 0);
        // Keys and ticks that arrive while the run is handed back change nothing.
        ASSERT_EQ(x.interpretador.tecla_pressionada('a'), Espera::Cedida);
        ASSERT_EQ(x.interpretador.tique(), Espera::Cedida);
        espera = x.interpretador.continua();
    }
    EXPECT_GT(cessoes, 10);
    EXPECT_EQ(x.interpretador.espera(), Espera::PainelFim);
    EXPECT_EQ(x.linha(1), "500500");
}

TEST(Cessao, AtraseESomPedemPausaDepoisDoComando) {
    Execucao x("ROTINA\r\nATRASE 250\r\nESCREVA \"a\"\r\nSOM 440, 120\r\nESCREVA \"b\"\r\nFIMROTINA");
    x.hospedeiro.ceder = false;
    ASSERT_EQ(x.interpretador.inicia(), Espera::Pausa);
    EXPECT_EQ(x.interpretador.atraso_pedido(), 250);
    EXPECT_EQ(x.linha(1), "");
    ASSERT_EQ(x.interpretador.continua(), Espera::Pausa);
    EXPECT_EQ(x.interpretador.atraso_pedido(), 120);
    ASSERT_EQ(x.hospedeiro.tons.size(), 1u);
    EXPECT_EQ(x.hospedeiro.tons[0].first, 440);
    EXPECT_EQ(x.linha(1), "a");
    EXPECT_EQ(x.interpretador.continua(), Espera::PainelFim);
    EXPECT_EQ(x.linha(2), "b");
}

TEST(Cessao, JanelaFechadaDuranteACessaoEncerraAExecucao) {
    Execucao x(laco);
    ASSERT_EQ(x.interpretador.inicia(), Espera::Cedida);
    x.interpretador.abandona();
    EXPECT_EQ(x.interpretador.espera(), Espera::Encerrada);
    EXPECT_EQ(x.interpretador.continua(), Espera::Encerrada);
    EXPECT_EQ(x.linha(1), "");
}

}  // namespace
}  // namespace zelvo
