// Waits driven through the window's entry points, in the order the window delivers its events.
#include <gtest/gtest.h>

#include "interpretador/interpretador.h"
#include "plataforma/memoria/superficies_memoria.h"

namespace zelvo {
namespace {

struct HospedeiroTeste : plataforma::Hospedeiro {
    void relata_erro(const plataforma::RelatorioErro&) override {}
    plataforma::Data hoje() override { return {}; }
};

class Esperas : public ::testing::Test {
protected:
    void inicia(const char* programa) {
        interpretador.define_programa(programa);
        interpretador.inicia();
    }
    void tecla(unsigned char caractere, int codigo) {
        interpretador.tecla_baixada(codigo);
        interpretador.tecla_pressionada(caractere);
    }
    plataforma::SuperficiesMemoria superficies;
    plataforma::TelaMemoria& tela = superficies.tela;
    HospedeiroTeste hospedeiro;
    GeradorAleatorio gerador{1};
    Interpretador interpretador{superficies, hospedeiro, gerador};
};

// Enter ends an FTECLA wait before its tick; that tick, arriving once the next FTECLA waits,
// must leave the new wait to its own tick.
TEST_F(Esperas, TiqueQueOEnterDispensouNaoEncerraAProximaFtecla) {
    inicia("ROTINA\r\nDECLARE K NUMERICO\r\nK = FTECLA\r\nESCREVA K\r\nK = FTECLA\r\nESCREVA K\r\nFIMROTINA");
    ASSERT_TRUE(interpretador.aguarda_ftecla());
    tecla('\r', 13);
    EXPECT_EQ(tela.texto_utf8(), "13\n");
    ASSERT_TRUE(interpretador.aguarda_ftecla());
    interpretador.tique();  // the first wait's tick, made unnecessary by the Enter
    EXPECT_TRUE(interpretador.aguarda_ftecla());
    tecla('q', 81);
    interpretador.tique();  // the second wait's own tick
    EXPECT_EQ(tela.texto_utf8(), "13\n81\n");
    EXPECT_TRUE(interpretador.painel_fim_visivel());
}

// The dispensed tick is spent on whatever it meets: here a PAUSA, so the FTECLA after it ends on
// the first tick of its own.
TEST_F(Esperas, TiqueDispensadoSeGastaNaEsperaSeguinte) {
    inicia("ROTINA\r\nDECLARE K NUMERICO\r\nK = FTECLA\r\nPAUSA\r\nK = FTECLA\r\nESCREVA K\r\nFIMROTINA");
    tecla('\r', 13);
    ASSERT_TRUE(interpretador.aguarda_tecla());
    ASSERT_FALSE(interpretador.aguarda_ftecla());
    interpretador.tique();
    tecla('a', 65);
    ASSERT_TRUE(interpretador.aguarda_ftecla());
    interpretador.tique();
    EXPECT_EQ(tela.texto_utf8(), "0\n");
    EXPECT_TRUE(interpretador.painel_fim_visivel());
}

}  // namespace
}  // namespace zelvo
