// The split of program text into statements and the pre-pass tables.
#include <gtest/gtest.h>

#include "interpretador/linhas.h"

namespace zelvo {
namespace {

TEST(Separa, LinhasEPontoEVirgula) {
    const auto r = Separa_Linhas_Concatenadas("ROTINA\r\nESCREVA \"a;b\"; ESCREVA 2\r\n;;\r\n   \nFIM");
    ASSERT_EQ(r.size(), 8u);  // the two semicolons and the end of their line leave three empty ones
    EXPECT_EQ(r[1].texto, "ESCREVA \"a;b\"");
    EXPECT_EQ(r[2].texto, " ESCREVA 2");
    EXPECT_EQ(r[2].numero_linha, 2);
    EXPECT_EQ(r[7].texto, "FIM");
    EXPECT_EQ(r[7].numero_linha, 5);
}

TEST(Separa, NumeroDaLinhaModulo10000) {
    std::string texto(10004, '\n');
    texto += "X";
    EXPECT_EQ(Separa_Linhas_Concatenadas(texto).back().numero_linha, 5);
}

TEST(Preparacao, RecuoEPareamento) {
    TabelaLinhas t;
    monta_tabela(Separa_Linhas_Concatenadas("ROTINA\nSE X > 1 ENTAO\nESCREVA X\nFIMSE\nFIMROTINA"), t);
    ASSERT_EQ(t.total_linhas, 5);
    const char* esperadas[] = {"", "ROTINA", "   SE X > 1 ENTAO", "      ESCREVA X", "   FIMSE", "FIMROTINA"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(t.linhas[static_cast<std::size_t>(i)], esperadas[i]);
    EXPECT_EQ(t.linhas_se[1], 2);
    EXPECT_EQ(t.linhas_fimse[1], 4);
    EXPECT_EQ(t.linhas_senao[1], 4);
}

int erro_de(const std::string& programa, int* linha = nullptr) {
    TabelaLinhas t;
    try {
        monta_tabela(Separa_Linhas_Concatenadas(programa), t);
    } catch (const ErroPreparacao& e) {
        if (linha) *linha = e.linha;
        return e.codigo;
    }
    return 0;
}

TEST(Preparacao, ErrosDeEstrutura) {
    int linha = 0;
    EXPECT_EQ(erro_de("ROTINA\n   SE X > 1 ENTAO\n  FIMSE\nFIMROTINA", &linha), 2);
    EXPECT_EQ(linha, 2);
    EXPECT_EQ(erro_de("ROTINA\nREPITA\nX = 1\nFIMROTINA", &linha), 43);
    EXPECT_EQ(linha, 2);
    std::string muitos_se = "ROTINA\n";
    for (int i = 0; i < 101; ++i) muitos_se += "SE X > 1 ENTAO;FIMSE\n";
    EXPECT_EQ(erro_de(muitos_se, &linha), 1);
    EXPECT_EQ(linha, 202);
    std::string muitos_para = "ROTINA\n";
    for (int i = 0; i < 31; ++i) muitos_para += "PARA I = 1 ATE 2 FACA;FIMPARA\n";
    EXPECT_EQ(erro_de(muitos_para, &linha), 42);
    EXPECT_EQ(linha, 62);
    std::string longo = "ROTINA\n";
    for (int i = 0; i < 2000; ++i) longo += "X = 1\n";
    EXPECT_EQ(erro_de(longo, &linha), 69);
    EXPECT_EQ(linha, 2001);
}

}  // namespace
}  // namespace zelvo
