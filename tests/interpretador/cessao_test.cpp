// Handing a run back to its host between statements: long loops and the pauses of ATRASE and SOM.
#include <gtest/gtest.h>

#include <string>

#include "interpretador/interpretador.h"
#include "plataforma/memoria/superficies_memoria.h"

namespace zelvo {
namespace {

struct HospedeiroCede : plataforma::Hospedeiro {
    void relata_erro(const plataforma::RelatorioErro& r) override { relatorio = r; }
    plataforma::Data hoje() override { return {}; }
    bool deve_ceder() override { return ceder; }
    void toca_som(double frequencia, double duracao) override { tons.push_back({frequencia, duracao}); }
    bool ceder = true;
    plataforma::RelatorioErro relatorio;
    std::vector<std::pair<double, double>> tons;
};

struct Execucao {
    plataforma::SuperficiesMemoria superficies;
    HospedeiroCede hospedeiro;
    GeradorAleatorio gerador{1};
    Interpretador interpretador{superficies, hospedeiro, gerador};

    explicit Execucao(const std::string& programa) { interpretador.define_programa(programa); }
    std::string linha(int l) const {
        std::string t;
        for (int c = 1; c <= 80; ++c) t.push_back(superficies.tela.caractere(l, c));
        return t.substr(0, t.find_last_not_of(' ') + 1);
    }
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
