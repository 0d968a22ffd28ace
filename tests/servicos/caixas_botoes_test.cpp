// Declarations of text boxes and command buttons, their rectangles, tables and the Enter order.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "expressoes/contexto.h"
#include "expressoes/declaracoes.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "servicos/caixas_botoes.h"

namespace zelvo {
namespace {

// Runs f and returns the code carried by the ErroExecucao it throws, or 0 when f returns normally;
// any other exception propagates out of the test.
int codigo_de(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErroExecucao& e) {
        return e.codigo;
    }
    return 0;
}

using plataforma::RetanguloCelulas;

// Caixa_de_texto returns the new box's index, counted from 1, and the box is stored at that index
// in c.caixas. The rectangle takes the first row minus 1 (5 → 4), the first column minus 1 (10 →
// 9), the second row unchanged (5) and the second column minus 0.5 (20 → 19.5).
TEST(CaixaDeTexto, NomeTipoERetangulo) {
    Contexto c;
    EXPECT_EQ(Caixa_de_texto(c, "IDADE CAIXADETEXTO(5,10,5,20) NUMERICO"), 1);
    const CaixaTexto& idade = c.caixas[1];
    EXPECT_EQ(idade.nome, "IDADE");
    EXPECT_EQ(idade.tipo, 'N');
    // One row high on row 5, from the left of column 10 to the middle of column 20.
    EXPECT_EQ(idade.retangulo, (RetanguloCelulas{4, 9, 5, 19.5}));

    // Blanks around each piece are accepted. Traced pieces: 2.5 → 1.5, "3x" → 3 → 2, "abc" → 0
    // kept as 0, and 7 → 6.5. The type word CARACTERE gives tipo 'C'.
    EXPECT_EQ(Caixa_de_texto(c, "NOME CAIXADETEXTO( 2.5 , 3x ,abc, 7) CARACTERE"), 2);
    EXPECT_EQ(c.caixas[2].tipo, 'C');
    // Each number is the leading number of its piece; a piece without one is 0.
    EXPECT_EQ(c.caixas[2].retangulo, (RetanguloCelulas{1.5, 2, 0, 6.5}));
    EXPECT_EQ(c.qtd_caixas, 2);
}

// Each text runs on a fresh context; 0 means accepted and 75 refused. NUMERICO or NUMERICA, with
// or without the accent, and CARACTER or CARACTERE are accepted, even right after the closing
// parenthesis. Plural words, a missing type word, either parenthesis missing, only three numbers,
// or no blank before the keyword all give 75.
TEST(CaixaDeTexto, PalavrasDeTipoEDelimitadores) {
    const std::pair<std::string, int> casos[] = {
        {"A CAIXADETEXTO(1,1,1,9) NUMERICO", 0},
        {"A CAIXADETEXTO(1,1,1,9) NUMERICA", 0},
        {std::string("A CAIXADETEXTO(1,1,1,9) NUMÉRICO"_cp), 0},
        {std::string("A CAIXADETEXTO(1,1,1,9) NUMÉRICA"_cp), 0},
        {"A CAIXADETEXTO(1,1,1,9) CARACTER", 0},
        {"A CAIXADETEXTO(1,1,1,9) CARACTERE", 0},
        {"A CAIXADETEXTO(1,1,1,9)NUMERICO", 0},
        {"A CAIXADETEXTO(1,1,1,9) NUMERICOS", 75},
        {"A CAIXADETEXTO(1,1,1,9) CARACTERES", 75},
        {"A CAIXADETEXTO(1,1,1,9)", 75},
        {"A CAIXADETEXTO 1,1,1,9) NUMERICO", 75},
        {"A CAIXADETEXTO(1,1,1) NUMERICO", 75},
        {"A CAIXADETEXTO(1,1,1,9 NUMERICO", 75},
        {"ACAIXADETEXTO(1,1,1,9)NUMERICO", 75},
    };
    for (const auto& [texto, codigo] : casos) {
        Contexto c;
        EXPECT_EQ(codigo_de([&] { Caixa_de_texto(c, texto); }), codigo) << texto;
        // A refused declaration must leave the box count at 0.
        EXPECT_EQ(c.qtd_caixas, codigo ? 0 : 1) << texto;
    }
}

// The table holds 21 boxes. The 21st is declared and found by name, yet reads as zero without
// asking for its screen text. The 22nd fails with 54.
TEST(CaixaDeTexto, VigesimaPrimeiraSemCaixaNaTelaEVigesimaSegundaRecusada) {
    Contexto c;
    int chamadas_21 = 0;
    // Every box's screen text is "17"; the counter shows whether box 21's text is ever requested.
    c.texto_da_caixa = [&](int i) {
        if (i == 21) ++chamadas_21;
        return std::string("17");
    };
    for (int i = 1; i <= 21; ++i)
        EXPECT_EQ(Caixa_de_texto(c, "X" + std::to_string(i) + " CAIXADETEXTO(1,1,1,5) NUMERICO"), i);
    std::string nome = "X21";
    // localiza_variavel resolves a box name to a location whose caixa field holds the box index.
    const Localizacao l21 = localiza_variavel(c, nome);
    EXPECT_EQ(l21.caixa, 21);
    EXPECT_EQ(valor_numerico(c, l21), Decimal{});
    EXPECT_EQ(chamadas_21, 0);
    nome = "X20";
    // Box 20 does read through texto_da_caixa, so its value is 17.
    EXPECT_EQ(valor_numerico(c, localiza_variavel(c, nome)), Decimal::de_inteiro(17));

    // The refused 22nd box leaves the count and the last entry as they were.
    EXPECT_EQ(codigo_de([&] { Caixa_de_texto(c, "X22 CAIXADETEXTO(1,1,1,5) NUMERICO"); }), 54);
    EXPECT_EQ(c.qtd_caixas, 21);
    EXPECT_EQ(c.caixas[21].nome, "X21");
}

// Box values are read through c.texto_da_caixa on each access, so changing texto between
// iterations changes what both boxes yield.
TEST(CaixaDeTexto, LeituraPeloTextoDaTela) {
    Contexto c;
    Caixa_de_texto(c, "IDADE CAIXADETEXTO(5,10,5,20) NUMERICO");
    Caixa_de_texto(c, "NOME CAIXADETEXTO(6,10,6,20) CARACTER");
    std::string texto;
    c.texto_da_caixa = [&](int) { return texto; };
    // The numeric box takes the leading number of the typed text and 0 when there is none: "12abc"
    // → 12, "abc" → 0, "" → 0.
    const std::pair<const char*, int> casos[] = {{"17", 17}, {"", 0}, {"abc", 0}, {"12abc", 12}};
    for (const auto& [digitado, numero] : casos) {
        texto = digitado;
        std::string nome = "IDADE";
        EXPECT_EQ(valor_numerico(c, localiza_variavel(c, nome)), Decimal::de_inteiro(numero)) << digitado;
        nome = "NOME";
        const Localizacao l = localiza_variavel(c, nome);
        // A character box returns the typed text unchanged, and its numeric view follows the same
        // leading-number rule.
        EXPECT_EQ(valor_texto(c, l), digitado);
        EXPECT_EQ(valor_visto_como_numero(c, l), Decimal::de_inteiro(numero)) << digitado;
    }
}

// The name is stored upper-cased ("ok" → "OK") while the caption keeps its case. For
// (20,30,21,40), top is 20 − 1 = 19, left is 30 − 1 = 29, right is 40 − 0.5 = 39.5, and the base
// is 19 + 1.3 × (21 − 20 + 1) = 21.6.
TEST(BotaoDeComando, LegendaVariavelERetangulo) {
    Contexto c;
    EXPECT_EQ(Botao_de_comando(c, FuCase("ok botaodecomando(20,30,21,40,\"Confirmar\")")), 1);
    const BotaoComando& ok = c.botoes[1];
    EXPECT_EQ(ok.nome, "OK");
    EXPECT_EQ(ok.legenda, "Confirmar");
    // Same top, left and width as a box; 1.3 times the height of the two rows.
    EXPECT_EQ(ok.retangulo.topo, 19);
    EXPECT_EQ(ok.retangulo.esquerda, 29);
    EXPECT_EQ(ok.retangulo.direita, 39.5);
    EXPECT_DOUBLE_EQ(ok.retangulo.base, 19 + 1.3 * 2);

    // Declaring a button also declares a numeric variable with its name, located at variavel_botao
    // and starting at zero.
    std::string nome = "OK";
    const Localizacao l = localiza_variavel(c, nome);
    EXPECT_EQ(l.tipo, tipo_numerico);
    EXPECT_EQ(l.posicao, ok.variavel_botao);
    EXPECT_EQ(ok.variavel_botao, 6);  // after the five preset numeric names
    EXPECT_EQ(valor_numerico(c, l), Decimal{});

    // Commas and parentheses inside the caption belong to it.
    Botao_de_comando(c, "SAIR BOTÃODECOMANDO(1, 1, 2, 9 , \"Sim, (não)\" )"_cp);
    // The accented keyword and blanks around pieces are accepted; the second button's variable
    // takes the next numeric position, 7.
    EXPECT_EQ(c.botoes[2].legenda, "Sim, (não)"_cp);
    EXPECT_EQ(c.botoes[2].variavel_botao, 7);
}

// Each text runs on a fresh context. An empty caption is accepted. An unclosed quote, a missing
// closing or opening parenthesis, an unquoted caption, or only four pieces before the caption give
// 76.
TEST(BotaoDeComando, DelimitadoresEmFalta) {
    const std::pair<const char*, int> casos[] = {
        {"B BOTAODECOMANDO(1,1,2,9,\"Ok\")", 0},
        {"B BOTAODECOMANDO(1,1,2,9,\"\")", 0},
        {"B BOTAODECOMANDO(1,1,2,9,\"Ok)", 76},
        {"B BOTAODECOMANDO(1,1,2,9,\"Ok\"", 76},
        {"B BOTAODECOMANDO(1,1,2,9,Ok)", 76},
        {"B BOTAODECOMANDO(1,1,2,\"Ok\")", 76},
        {"B BOTAODECOMANDO 1,1,2,9,\"Ok\")", 76},
    };
    for (const auto& [texto, codigo] : casos) {
        Contexto c;
        EXPECT_EQ(codigo_de([&] { Botao_de_comando(c, texto); }), codigo) << texto;
        // A refused button leaves no variable behind.
        EXPECT_EQ(c.variaveis.qtd_numericas, codigo ? 5 : 6) << texto;
    }
}

// The five preset numeric names plus 54 declared ones make 59 variables, so B60's variable is the
// 60th. A button needing a 61st fails with 54 and is not added to the table.
TEST(BotaoDeComando, LimitesDaTabelaEDasVariaveis) {
    Contexto c;
    for (int i = 1; i <= 54; ++i) declara_escalares(c, "N" + std::to_string(i) + " NUMERICO");
    Botao_de_comando(c, "B60 BOTAODECOMANDO(1,1,2,9,\"x\")");
    EXPECT_EQ(c.variaveis.qtd_numericas, 60);
    // The 61st numeric variable, through a button.
    EXPECT_EQ(codigo_de([&] { Botao_de_comando(c, "B61 BOTAODECOMANDO(1,1,2,9,\"x\")"); }), 54);
    EXPECT_EQ(c.qtd_botoes, 1);

    // On a second fresh context, 21 buttons take variable positions 6 to 26. The 22nd fails with
    // 54 from the table limit and adds no variable.
    Contexto d;
    for (int i = 1; i <= 21; ++i)
        EXPECT_EQ(Botao_de_comando(d, "B" + std::to_string(i) + " BOTAODECOMANDO(1,1,2,9,\"x\")"), i);
    EXPECT_EQ(d.botoes[21].variavel_botao, 26);
    EXPECT_EQ(codigo_de([&] { Botao_de_comando(d, "B22 BOTAODECOMANDO(1,1,2,9,\"x\")"); }), 54);
    EXPECT_EQ(d.qtd_botoes, 21);
    EXPECT_EQ(d.variaveis.qtd_numericas, 26);
}

// prepara() empties the button table: the count returns to 0 and entry 1 is reset to an empty name
// and position 0.
TEST(BotaoDeComando, NovaExecucaoEsqueceOsBotoes) {
    Contexto c;
    Botao_de_comando(c, "B BOTAODECOMANDO(1,1,2,9,\"x\")");
    c.prepara();
    EXPECT_EQ(c.qtd_botoes, 0);
    EXPECT_EQ(c.botoes[1].nome, "");
    EXPECT_EQ(c.botoes[1].variavel_botao, 0);
}

// proxima_caixa(k, qtd) gives the box Enter moves to after box k, or 0 when there is none. The
// result is k + 1 while that is at most qtd and at most 20, so 19 of 21 → 20 and 20 of 21 → 0. A k
// past qtd, or k = 0, gives 0.
TEST(ProximaCaixa, EnterPassaDeCaixaEmCaixa) {
    struct Caso {
        int k, qtd, esperada;
    };
    const Caso casos[] = {
        {1, 3, 2}, {2, 3, 3}, {3, 3, 0}, {1, 1, 0}, {19, 20, 20}, {19, 21, 20}, {20, 21, 0}, {20, 20, 0},
        {5, 4, 0}, {0, 3, 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(proxima_caixa(c.k, c.qtd), c.esperada) << c.k << " de " << c.qtd;
}

}  // namespace
}  // namespace zelvo
