// Step-by-step mode: one line per key, with the step bar on row 25.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "interpretador/interpretador.h"
#include "plataforma/memoria/superficies_memoria.h"
#include "tests/apoio/execucao_teste.h"

namespace zelvo {
namespace {

using teste::HospedeiroTeste;

std::string linha(const plataforma::TelaMemoria& tela, int l) {
    std::string t;
    for (int c = 1; c <= 80; ++c) t.push_back(tela.caractere(l, c));
    return t.substr(0, t.find_last_not_of(' ') + 1);
}

TEST(PassoAPasso, UmaLinhaPorTecla) {
    plataforma::SuperficiesMemoria superficies;
    auto& tela = superficies.tela;
    HospedeiroTeste hospedeiro;
    GeradorAleatorio gerador(1);
    Interpretador interpretador(superficies, hospedeiro, gerador);
    interpretador.define_programa("ROTINA\r\nDECLARE X NUMERICO\r\nX = 5\r\nESCREVA X\r\nFIMROTINA");
    interpretador.define_passo_a_passo(true);
    interpretador.inicia();
    // The first line after ROTINA waits with its program-line index in the bar.
    ASSERT_EQ(interpretador.espera(), Espera::Tecla);
    EXPECT_EQ(linha(tela, 25), " (2) DECLARE X NUMERICO" + std::string(45, ' ') + "Tecle algo");
    interpretador.tecla_pressionada('a');  // runs DECLARE, stops at X = 5
    EXPECT_EQ(linha(tela, 25).substr(0, 10), " (3) X = 5");
    interpretador.tecla_pressionada('a');  // X = 5
    EXPECT_EQ(linha(tela, 1), "");
    interpretador.tecla_pressionada('a');  // ESCREVA X
    EXPECT_EQ(linha(tela, 1), "5");
    EXPECT_NE(interpretador.espera(), Espera::PainelFim);
    interpretador.tecla_pressionada('a');  // FIMROTINA
    EXPECT_EQ(interpretador.espera(), Espera::PainelFim);
    EXPECT_NE(interpretador.espera(), Espera::Erro);
}

// Breakpoints name source lines; the run goes on in step mode from the first marked line it reaches.
TEST(PontosParada, ParaAntesDaLinhaMarcadaESegueEmPassoAPasso) {
    struct Caso {
        std::vector<int> pontos;
        std::string barra;  // the step bar's start; empty: the run never stops
        std::string tela_na_parada;
    };
    // Source lines: 1 ROTINA, 2 blank, 3 DECLARE, 4 X = 5; ESCREVA X, 5 ESCREVA "fim", 6 FIMROTINA.
    // The bar shows program lines, which leave the blank line out.
    const std::string programa = "ROTINA\n\nDECLARE X NUMERICO\nX = 5; ESCREVA X\nESCREVA \"fim\"\nFIMROTINA";
    const Caso casos[] = {
        {{4}, " (3) X = 5", ""},            // before the first statement of a line split by ';'
        {{5}, " (5) ESCREVA \"fim\"", "5"},
        {{5, 4}, " (3) X = 5", ""},         // the first one reached wins, in any order
        {{99}, "", ""},                     // a line the program does not have: no stop
        {{}, "", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.barra);
        plataforma::SuperficiesMemoria superficies;
        auto& tela = superficies.tela;
        HospedeiroTeste hospedeiro;
        GeradorAleatorio gerador(1);
        Interpretador interpretador(superficies, hospedeiro, gerador);
        interpretador.define_programa(programa);
        interpretador.define_pontos_parada(caso.pontos);
        interpretador.inicia();
        if (caso.barra.empty()) {
            EXPECT_EQ(interpretador.espera(), Espera::PainelFim);
            EXPECT_FALSE(interpretador.passo_a_passo());
            continue;
        }
        ASSERT_EQ(interpretador.espera(), Espera::Tecla);
        EXPECT_TRUE(interpretador.passo_a_passo());
        EXPECT_EQ(linha(tela, 25).substr(0, caso.barra.size()), caso.barra);
        EXPECT_EQ(linha(tela, 1), caso.tela_na_parada);
        // Every later line waits for its key too: the run is in step mode now.
        interpretador.tecla_pressionada('a');
        EXPECT_EQ(interpretador.espera(), Espera::Tecla);
        EXPECT_NE(interpretador.espera(), Espera::PainelFim);
    }
}

TEST(PontosParada, NaoValemParaOProgramaDeChame) {
    const auto pasta = std::filesystem::temp_directory_path() / "zelvo_pontos_parada";
    std::filesystem::create_directories(pasta);
    {
        std::ofstream outro(pasta / "outro.alg", std::ios::binary);
        outro << "ROTINA\r\nESCREVA \"outro\"\r\nESCREVA \"fim\"\r\nFIMROTINA\r\n";
    }
    plataforma::SuperficiesMemoria superficies;
    HospedeiroTeste hospedeiro;
    GeradorAleatorio gerador(1);
    Interpretador interpretador(superficies, hospedeiro, gerador);
    interpretador.define_programa("ROTINA\nCHAME outro.alg\nFIMROTINA", pasta);
    interpretador.define_pontos_parada({3});
    interpretador.inicia();
    EXPECT_NE(interpretador.espera(), Espera::Erro);
    EXPECT_FALSE(interpretador.passo_a_passo());
    EXPECT_EQ(interpretador.espera(), Espera::PainelFim);
    std::filesystem::remove_all(pasta);
}

TEST(Relatorio, LinhaMensagemETexto) {
    plataforma::SuperficiesMemoria superficies;
    HospedeiroTeste hospedeiro;
    GeradorAleatorio gerador(1);
    Interpretador interpretador(superficies, hospedeiro, gerador);
    interpretador.define_programa("\n\nROTINA\n\n\n\n   X = 5  \nFIMROTINA");
    interpretador.inicia();
    ASSERT_EQ(interpretador.espera(), Espera::Erro);
    EXPECT_EQ(hospedeiro.relatorio.rotulo_linha(), "LINHA:  7");
    EXPECT_EQ(hospedeiro.relatorio.rotulo_erro(), std::string("ERRO : ") + "Vari\xE1vel n\xE3o declarada: X");
    EXPECT_EQ(hospedeiro.relatorio.texto_linha, "X = 5");
}

}  // namespace
}  // namespace zelvo
