// The screen objects as a window drives them: the two passes of ATIVACAIXA and ATIVABOTAO, the
// resume control, button clicks and CORBOTAO.
#include <gtest/gtest.h>

#include <string>

#include "interpretador/interpretador.h"
#include "servicos/cores.h"
#include "tests/apoio/execucao_teste.h"

namespace zelvo {
namespace {

// A run started on `programa`.
struct Execucao : teste::ExecucaoTeste {
    explicit Execucao(const std::string& programa) : ExecucaoTeste(programa) { interpretador.inicia(); }
};

constexpr const char* tres_botoes =
    "ROTINA\r\n"
    "DECLARE A BOTAODECOMANDO(20,10,21,20,\"Um\")\r\n"
    "DECLARE B BOTAODECOMANDO(20,30,21,40,\"Dois\")\r\n"
    "DECLARE C BOTAODECOMANDO(20,50,21,60,\"Tres\")\r\n"
    "A = 7\r\n"
    "ATIVABOTAO\r\n"
    "ESCREVA A, B, C\r\n"
    "FIMROTINA";

TEST(Objetos, AtivaBotaoEmDuasPassagensEClique) {
    Execucao x(tres_botoes);
    const auto& b2 = x.objetos().botao(2);
    EXPECT_TRUE(b2.existe);
    EXPECT_EQ(b2.texto, "Dois");
    EXPECT_EQ(b2.retangulo, (plataforma::RetanguloCelulas{19, 29, 19 + 1.3 * 2, 39.5}));

    // First pass: every button variable is 0 and the tick runs the line again.
    EXPECT_EQ(x.interpretador.espera(), Espera::Tique);
    EXPECT_NE(x.interpretador.espera(), Espera::Botao);
    std::string a = "A";
    EXPECT_EQ(valor_numerico(x.interpretador.contexto(), localiza_variavel(x.interpretador.contexto(), a)), Decimal{});
    x.interpretador.tique();
    EXPECT_EQ(x.interpretador.espera(), Espera::Botao);
    EXPECT_NE(x.interpretador.espera(), Espera::Tique);
    EXPECT_NE(x.interpretador.espera(), Espera::Tecla);

    // The tick does not end a run that waits for a click, nor does a slot without a button.
    x.interpretador.tique();
    EXPECT_EQ(x.interpretador.espera(), Espera::Botao);
    x.interpretador.clica_botao(21);
    x.interpretador.clica_botao(0);
    EXPECT_EQ(x.interpretador.espera(), Espera::Botao);

    x.interpretador.clica_botao(2);
    EXPECT_NE(x.interpretador.espera(), Espera::Botao);
    EXPECT_EQ(x.interpretador.espera(), Espera::PainelFim);
    EXPECT_EQ(x.linha(2), "010");

    // After the end no click goes on with the program.
    x.interpretador.clica_botao(1);
    EXPECT_NE(x.interpretador.espera(), Espera::Erro);
    EXPECT_EQ(x.linha(3), "");
}

TEST(Objetos, AtivaCaixaFocaAPrimeiraELeOTextoDaTela) {
    Execucao x(
        "ROTINA\r\n"
        "DECLARE IDADE CAIXADETEXTO(5,10,5,20) NUMERICO\r\n"
        "DECLARE NOME CAIXADETEXTO(6,10,6,20) CARACTER\r\n"
        "DECLARE OK BOTAODECOMANDO(8,10,9,20,\"Ok\")\r\n"
        "ATIVACAIXA\r\n"
        "ESCREVA IDADE + 1, \" \", NOME, \" \", OK\r\n"
        "ATIVACAIXA\r\n"
        "ESCREVA IDADE, \" \", NOME, \" \", OK\r\n"
        "FIMROTINA");
    EXPECT_TRUE(x.objetos().caixa(1).existe);
    EXPECT_EQ(x.objetos().caixa(1).retangulo, (plataforma::RetanguloCelulas{4, 9, 5, 19.5}));
    EXPECT_EQ(x.objetos().caixa_focada(), 1);
    // Before the tick the resume control has nothing to resume.
    x.interpretador.retoma_objetos();
    EXPECT_NE(x.interpretador.espera(), Espera::Caixas);
    x.interpretador.tique();
    ASSERT_EQ(x.interpretador.espera(), Espera::Caixas);

    auto& objetos = x.interpretador.objetos_tela();
    objetos.define_texto_caixa(1, "17");
    objetos.define_texto_caixa(2, "Ana");
    x.interpretador.retoma_objetos();
    EXPECT_EQ(x.linha(2), "18 Ana 0");

    // A click during the wait also resumes it, with the button's variable at 1.
    x.interpretador.tique();
    ASSERT_EQ(x.interpretador.espera(), Espera::Caixas);
    objetos.define_texto_caixa(1, "abc");
    x.interpretador.clica_botao(1);
    EXPECT_EQ(x.interpretador.espera(), Espera::PainelFim);
    EXPECT_EQ(x.linha(4), "0 Ana 1");
}

TEST(Objetos, CliqueNaoEncerraUmReceba) {
    Execucao x(
        "ROTINA\r\nDECLARE N NUMERICO\r\nDECLARE OK BOTAODECOMANDO(8,10,9,20,\"Ok\")\r\n"
        "RECEBA N\r\nESCREVA N, OK\r\nFIMROTINA");
    ASSERT_EQ(x.interpretador.espera(), Espera::Linha);
    EXPECT_EQ(x.interpretador.clica_botao(1), Espera::Linha);
    x.interpretador.tecla_pressionada('4');
    x.interpretador.tecla_pressionada(13);
    EXPECT_EQ(x.interpretador.espera(), Espera::PainelFim);
    EXPECT_EQ(x.linha(2), "40");
}

TEST(Objetos, CliqueEntreDuasInstrucoesSoMarcaAVariavel) {
    // A click while the run is handed back (ATRASE) resumes nothing, but the loop sees it.
    Execucao x(
        "ROTINA\r\nDECLARE PARAR BOTAODECOMANDO(8,10,9,20,\"Parar\")\r\nDECLARE N NUMERICO\r\n"
        "REPITA\r\nN = N + 1\r\nATRASE 200\r\nATEQUE PARAR = 1\r\nESCREVA N\r\nFIMROTINA");
    ASSERT_EQ(x.interpretador.espera(), Espera::Pausa);
    EXPECT_EQ(x.interpretador.clica_botao(1), Espera::Pausa);
    EXPECT_EQ(x.interpretador.continua(), Espera::PainelFim);
    EXPECT_EQ(x.linha(1), "1");
}

TEST(Objetos, AtivaBotaoLogoAposAPausaTomaOCliqueDela) {
    // Right after the pause the click ends ATIVABOTAO (text one row down, as after a click in
    // the wait); after another statement it was spent there, and ATIVABOTAO waits for its own.
    struct Caso {
        const char* entre;
        Espera depois;
        const char* tela;
    };
    const Caso casos[] = {{"", Espera::PainelFim, "\n01\n"}, {"ESCREVA A, B\r\n", Espera::Tique, "01\n"}};
    for (const Caso& caso : casos) {
        Execucao x(std::string("ROTINA\r\nDECLARE A BOTAODECOMANDO(20,10,21,20,\"Um\")\r\n"
                               "DECLARE B BOTAODECOMANDO(20,30,21,40,\"Dois\")\r\nATRASE 200\r\n") +
                   caso.entre + "ATIVABOTAO\r\nESCREVA A, B\r\nFIMROTINA");
        SCOPED_TRACE(caso.entre);
        ASSERT_EQ(x.interpretador.espera(), Espera::Pausa);
        EXPECT_EQ(x.interpretador.clica_botao(2), Espera::Pausa);
        EXPECT_EQ(x.interpretador.continua(), caso.depois);
        EXPECT_EQ(x.superficies.tela.texto_utf8(), caso.tela);
    }
}

TEST(Objetos, CorBotaoPintaOUltimoBotaoDoNome) {
    Execucao x(
        "ROTINA\r\n"
        "DECLARE OK BOTAODECOMANDO(8,10,9,20,\"Um\")\r\n"
        "DECLARE OK BOTAODECOMANDO(8,30,9,40,\"Dois\")\r\n"
        "CORBOT\xC3O OK , AZUL+\r\n"
        "FIMROTINA");
    EXPECT_NE(x.interpretador.espera(), Espera::Erro);
    EXPECT_EQ(x.objetos().botao(1).cor, (plataforma::Cor{255, 255, 255}));
    EXPECT_EQ(x.objetos().botao(2).cor, cor_da_paleta(9));
}

}  // namespace
}  // namespace zelvo
