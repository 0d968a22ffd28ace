// Waits driven through the window's entry points, in the order the window delivers its events.
#include <gtest/gtest.h>

#include "interpretador/interpretador.h"
#include "plataforma/memoria/superficies_memoria.h"
#include "tests/apoio/execucao_teste.h"

namespace zelvo {
namespace {

using teste::HospedeiroTeste;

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
    ASSERT_EQ(interpretador.espera(), Espera::TeclaOuTique);
    tecla('\r', 13);
    EXPECT_EQ(tela.texto_utf8(), "13\n");
    ASSERT_EQ(interpretador.espera(), Espera::TeclaOuTique);
    interpretador.tique();  // the first wait's tick, made unnecessary by the Enter
    EXPECT_EQ(interpretador.espera(), Espera::TeclaOuTique);
    tecla('q', 81);
    interpretador.tique();  // the second wait's own tick
    EXPECT_EQ(tela.texto_utf8(), "13\n81\n");
    EXPECT_EQ(interpretador.espera(), Espera::PainelFim);
}

// The dispensed tick is spent on whatever it meets: here a PAUSA, so the FTECLA after it ends on
// the first tick of its own.
TEST_F(Esperas, TiqueDispensadoSeGastaNaEsperaSeguinte) {
    inicia("ROTINA\r\nDECLARE K NUMERICO\r\nK = FTECLA\r\nPAUSA\r\nK = FTECLA\r\nESCREVA K\r\nFIMROTINA");
    tecla('\r', 13);
    ASSERT_EQ(interpretador.espera(), Espera::Tecla);
    ASSERT_NE(interpretador.espera(), Espera::TeclaOuTique);
    interpretador.tique();
    tecla('a', 65);
    ASSERT_EQ(interpretador.espera(), Espera::TeclaOuTique);
    interpretador.tique();
    EXPECT_EQ(tela.texto_utf8(), "0\n");
    EXPECT_EQ(interpretador.espera(), Espera::PainelFim);
}

// Every entry point answers with the wait the run is in; the host hears of each wait once, before
// its first key, and of the end once. The end panel and a timed pause are not waits.
TEST_F(Esperas, CadaEsperaUmaVezAntesDaPrimeiraTeclaEOFimUmaVez) {
    interpretador.define_programa(
        "ROTINA\r\nDECLARE K NUMERICO\r\nDECLARE T CAIXADETEXTO(5,1,5,10) NUMERICO\r\nPAUSA\r\nATRASE 10\r\n"
        "RECEBA K\r\nK = FTECLA\r\nATIVACAIXA\r\nFIMROTINA");
    EXPECT_EQ(interpretador.espera(), Espera::Inicio);
    EXPECT_EQ(interpretador.inicia(), Espera::Tecla);
    EXPECT_EQ(hospedeiro.esperas, 1);
    EXPECT_EQ(interpretador.tecla_pressionada('x'), Espera::Pausa);
    EXPECT_EQ(hospedeiro.esperas, 1);
    EXPECT_EQ(interpretador.continua(), Espera::Linha);
    EXPECT_EQ(hospedeiro.esperas, 2);
    EXPECT_EQ(interpretador.tecla_pressionada('7'), Espera::Linha);
    EXPECT_EQ(interpretador.tecla_pressionada(13), Espera::TeclaOuTique);
    EXPECT_EQ(hospedeiro.esperas, 3);
    EXPECT_EQ(interpretador.tique(), Espera::Tique);  // ATIVACAIXA, first pass
    EXPECT_EQ(hospedeiro.esperas, 4);
    EXPECT_EQ(interpretador.tique(), Espera::Caixas);  // second pass
    EXPECT_EQ(hospedeiro.esperas, 5);
    EXPECT_EQ(interpretador.tique(), Espera::Caixas);  // the boxes' wait ignores ticks
    EXPECT_EQ(interpretador.retoma_objetos(), Espera::PainelFim);
    EXPECT_EQ(hospedeiro.esperas, 5);
    EXPECT_EQ(hospedeiro.encerramentos, 0);
    EXPECT_EQ(interpretador.confirma_fim(), Espera::Encerrada);
    EXPECT_EQ(hospedeiro.encerramentos, 1);
    interpretador.abandona();
    EXPECT_EQ(interpretador.tecla_pressionada('x'), Espera::Encerrada);
    EXPECT_EQ(hospedeiro.encerramentos, 1);
    EXPECT_EQ(tela.texto_utf8(), "7\n");
}

TEST_F(Esperas, ErroEncerraComEsperaErro) {
    inicia("ROTINA\r\nPAUSA\r\nESCREVA Y\r\nFIMROTINA");
    EXPECT_EQ(interpretador.tecla_pressionada('x'), Espera::Erro);
    EXPECT_EQ(hospedeiro.encerramentos, 1);
    EXPECT_EQ(interpretador.tique(), Espera::Erro);
}

}  // namespace
}  // namespace zelvo
