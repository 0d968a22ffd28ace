// Step-by-step mode: one line per key, with the step bar on row 25.
#include <gtest/gtest.h>

#include <string>

#include "interpretador/interpretador.h"
#include "plataforma/memoria/superficies_memoria.h"

namespace zelvo {
namespace {

struct HospedeiroTeste : plataforma::Hospedeiro {
    void relata_erro(const plataforma::RelatorioErro& r) override { relatorio = r; }
    plataforma::Data hoje() override { return {}; }
    plataforma::RelatorioErro relatorio;
};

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
    ASSERT_TRUE(interpretador.aguarda_tecla());
    EXPECT_EQ(linha(tela, 25), " (2) DECLARE X NUMERICO" + std::string(45, ' ') + "Tecle algo");
    interpretador.tecla_pressionada('a');  // runs DECLARE, stops at X = 5
    EXPECT_EQ(linha(tela, 25).substr(0, 10), " (3) X = 5");
    interpretador.tecla_pressionada('a');  // X = 5
    EXPECT_EQ(linha(tela, 1), "");
    interpretador.tecla_pressionada('a');  // ESCREVA X
    EXPECT_EQ(linha(tela, 1), "5");
    EXPECT_FALSE(interpretador.painel_fim_visivel());
    interpretador.tecla_pressionada('a');  // FIMROTINA
    EXPECT_TRUE(interpretador.painel_fim_visivel());
    EXPECT_FALSE(interpretador.erro_relatado());
}

TEST(Relatorio, LinhaMensagemETexto) {
    plataforma::SuperficiesMemoria superficies;
    HospedeiroTeste hospedeiro;
    GeradorAleatorio gerador(1);
    Interpretador interpretador(superficies, hospedeiro, gerador);
    interpretador.define_programa("\n\nROTINA\n\n\n\n   X = 5  \nFIMROTINA");
    interpretador.inicia();
    ASSERT_TRUE(interpretador.erro_relatado());
    EXPECT_EQ(hospedeiro.relatorio.rotulo_linha(), "LINHA:  7");
    EXPECT_EQ(hospedeiro.relatorio.rotulo_erro(), std::string("ERRO : ") + "Vari\xE1vel n\xE3o declarada: X");
    EXPECT_EQ(hospedeiro.relatorio.texto_linha, "X = 5");
}

}  // namespace
}  // namespace zelvo
