// Declarations, the name rule and the lookup of names and elements.
#include <gtest/gtest.h>

#include "expressoes/contexto.h"
#include "expressoes/declaracoes.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "expressoes/variaveis.h"

namespace zelvo {
namespace {

// Returns 0 when f throws nothing, so 0 stands for success in the tables below.
int codigo_de(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErroExecucao& e) {
        return e.codigo;
    }
    return 0;
}

TEST(RegraDeNomes, AceitaERecusa) {
    Contexto c;
    declara_escalares(c, "A CARACTERE");
    // B and NOME2 pass. The refused names are one already declared, a leading digit, an
    // underscore, a reserved word such as SENO or FIM, a non-ASCII first letter, a lower-case
    // letter and a blank.
    const std::pair<const char*, bool> casos[] = {
        {"B", true}, {"NOME2", true}, {"A", false}, {"2A", false}, {"NOME_2", false}, {"SENO", false},
        {"FIM", false}, {"ARD_LEITURA_2", false}, {"ÇA", false}, {"x", false}, {"A B", false},
    };
    for (const auto& [nome, aceito] : casos) EXPECT_EQ(verifica_var(c, nome), aceito) << nome;
    // The empty name is not just refused: it raises error 69.
    EXPECT_EQ(codigo_de([&] { verifica_var(c, ""); }), 69);
}

TEST(Declare, FormasECodigos) {
    // Singular, plural and accented type words are accepted. A misspelt type word gives 5 or 6, an
    // empty item in the list 9, a repeated, reserved or underscored name 8, and no name at all 7.
    const std::pair<const char*, int> casos[] = {
        {"A, B NUMERICO", 0}, {"A CARACTER", 0}, {"A, B CARACTERES", 0}, {"N NUMÉRICAS", 0},
        {"A NUMERICOX", 6}, {"A,,B NUMERICO", 9}, {",A NUMERICO", 9}, {"A, A NUMERICO", 8},
        {"SENO NUMERICO", 8}, {"A_1 NUMERICO", 8}, {"A NUMERIC", 5}, {"    NUMERICO", 7},
    };
    for (const auto& [texto, codigo] : casos) {
        Contexto c;
        // Only this case has an accented letter, so it alone goes through _cp before declaring.
        const std::string cp = texto == std::string("N NUMÉRICAS") ? std::string("N NUMÉRICAS"_cp) : texto;
        EXPECT_EQ(codigo_de([&] { declara_escalares(c, cp); }), codigo) << texto;
    }
}

TEST(Declare, LimitesDasTabelas) {
    Contexto c;
    // Numeric and text scalars are counted apart: 55 numbers fill their table, and 30 texts still
    // fit afterwards before the 31st gives the same 54.
    for (int i = 1; i <= 55; ++i) declara_escalares(c, "N" + std::to_string(i) + " NUMERICO");
    EXPECT_EQ(codigo_de([&] { declara_escalares(c, "N56 NUMERICO"); }), 54);
    for (int i = 1; i <= 30; ++i) declara_escalares(c, "C" + std::to_string(i) + " CARACTERE");
    EXPECT_EQ(codigo_de([&] { declara_escalares(c, "C31 CARACTERE"); }), 54);
}

TEST(Arranjos, DeclaracaoEIndices) {
    Contexto c;
    declara_arranjo(c, "ARRANJO R[4] CARACTERE");
    declara_escalares(c, "I NUMERICO");
    // localiza_variavel cuts the index off the string it is given, leaving "R", and reports the
    // element's type and index.
    std::string nome = "R[4]";
    EXPECT_EQ(localiza_variavel(c, nome).tipo, tipo_caractere);
    EXPECT_EQ(nome, "R");
    nome = "R[0]";
    EXPECT_EQ(localiza_variavel(c, nome).indice, 0);  // cell 0 exists; only index variables must be 1 or more
    for (const char* ruim : {"R[5]", "R[I]", "R[]", "R[-1]", "R[J]"}) {
        std::string n = ruim;
        EXPECT_EQ(codigo_de([&] { localiza_variavel(c, n); }), 74) << ruim;
    }
    // An undeclared array gives 35, the undeclared-variable code, not 74.
    std::string ausente = "Q[1]";
    EXPECT_EQ(codigo_de([&] { localiza_variavel(c, ausente); }), 35);
    // Sizes run 1 to 100, so 0 and 101 give 72, as does a size named by N, which is undeclared in
    // d. Missing brackets give 6, and reusing the scalar I's name gives 8.
    const std::pair<const char*, int> declaracoes[] = {
        {"ARRANJO V[0] NUMERICO", 72}, {"ARRANJO V[101] NUMERICO", 72}, {"ARRANJO V[100] NUMERICO", 0},
        {"ARRANJO V 10 NUMERICO", 6}, {"ARRANJO I[3] NUMERICO", 8}, {"ARRANJO V[N] NUMERICO", 72},
    };
    for (const auto& [texto, codigo] : declaracoes) {
        Contexto d;
        declara_escalares(d, "I NUMERICO");
        EXPECT_EQ(codigo_de([&] { declara_arranjo(d, texto); }), codigo) << texto;
    }
    Contexto e;
    // Ten arrays fit and the eleventh gives 71, a limit kept apart from the scalar tables.
    for (int i = 1; i <= 10; ++i) declara_arranjo(e, "ARRANJO V" + std::to_string(i) + "[2] NUMERICO");
    EXPECT_EQ(codigo_de([&] { declara_arranjo(e, "ARRANJO V11[2] NUMERICO"); }), 71);
}

TEST(Texto, FuCaseEBrancos) {
    // FuCase upper-cases only outside quotes, and an unclosed quote keeps the rest as it is.
    // tira_espaco trims the ends and collapses runs of blanks. It drops blanks around + and the
    // comma but keeps one around MOD and DIV, and keeps all blanks inside quotes.
    EXPECT_EQ(FuCase("escreva \"Olá\", nome"_cp), "ESCREVA \"Olá\", NOME"_cp);
    EXPECT_EQ(FuCase("a \"b"), "A \"b");
    EXPECT_EQ(FuCase("ação"_cp), "AÇÃO"_cp);
    EXPECT_EQ(tira_espaco("A  MOD  B"), "A MOD B");
    EXPECT_EQ(tira_espaco("X + 1 , \"a b\""), "X+1,\"a b\"");
    EXPECT_EQ(tira_espaco(" 7 DIV 2 "), "7 DIV 2");
}

}  // namespace
}  // namespace zelvo
