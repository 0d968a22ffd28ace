// Expressions: the table of cases of the evaluator, and the compiled form against the reference.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>

#include "expressoes/avaliador.h"
#include "expressoes/contexto.h"
#include "expressoes/declaracoes.h"
#include "expressoes/erros.h"
#include "expressoes/variaveis.h"

namespace zelvo {
namespace {

class Expressoes : public ::testing::Test {
protected:
    void SetUp() override {
        declara_escalares(contexto, "X, Y, Z NUMERICO");
        declara_escalares(contexto, "T CARACTERE");
        define("X", "3");
    }
    void define(std::string nome, std::string_view valor) {
        armazena_numero(contexto, localiza_variavel(contexto, nome), *Decimal::de_texto(valor));
    }
    // The result as the language writes it, or "ERRO n".
    std::string avalia(std::string_view texto) {
        try {
            return avaliacao(contexto, texto).texto_aparado();
        } catch (const ErroExecucao& e) {
            return "ERRO " + std::to_string(e.codigo) + (e.detalhe.empty() ? "" : " " + e.detalhe);
        }
    }
    Contexto contexto;
    std::map<std::string, std::unique_ptr<ExpressaoCompilada>> guardadas;
};

TEST_F(Expressoes, TabelaDeCasos) {
    const std::pair<const char*, const char*> casos[] = {
        {"2+3*4", "14"}, {"(2+3)*4", "20"}, {"2^3^2", "64"}, {"-2^2", "-4"}, {"2^-2", ".25"},
        {"10 MOD 3", "1"}, {"7%2", "1"}, {"-7 MOD 2", "-1"}, {"10 DIV 3", "3"}, {"-7 DIV 2", "-3"},
        {"7.5 DIV 2", "4"}, {"6.5 DIV 2", "3"}, {"7\\2", "3"}, {"RAIZ(2)", "1.4142"}, {"RAIZ(16)+1", "5"},
        {"SENO(0)", "0"}, {"ARREDONDA(2.5)", "3"}, {"ARREDONDA(-2.5)", "-2"}, {"TRUNCA(-2.7)", "-2"},
        {"ARRED2(3.14159)", "3.14"}, {"RAIZ(COS(0))", "1"}, {"1/0", "ERRO 69"}, {"5 MOD 0", "ERRO 69"},
        {"LOG(0)", "ERRO 69"}, {"RAIZ(-1)", "ERRO 69"}, {"3,5+1", "ERRO 33"}, {"2*-X", "ERRO 33"},
        {"2*(-X)", "-6"}, {"-X*2", "-6"}, {"5+*3", "ERRO 28"}, {"()", "ERRO 28"}, {"EXP(50)", "ERRO 33"},
        {"(1/3)*3", ".999999999999999"}, {"1/3*3", "1"}, {"1/3", ".333333333333333"},
        {"12345678901234567890+0", "12345678901234600000"}, {"0.1+0.2", ".3"}, {"2^0.5", "1.4142135623731"},
        {"(-8)^(1/3)", "ERRO 69"}, {"0^-1", "ERRO 69"}, {"3000000000 DIV 1", "ERRO 69"},
        {"X*T", "ERRO 35 T"}, {"X+NADA", "ERRO 35 NADA"}, {"1.2.3+1", "ERRO 69"},
        {"((X))", "3"}, {"2*(X+1)^2", "32"}, {"-(X)", "-3"}, {"5-(0-3)", "8"},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(avalia(texto), esperado) << texto;
}

TEST_F(Expressoes, ValorNegativoEhUmOperando) {
    define("X", "-3");
    EXPECT_EQ(avalia("X^2"), "9");
    EXPECT_EQ(avalia("2*X^2"), "18");
    EXPECT_EQ(avalia("-X"), "3");
    EXPECT_EQ(avalia("2-X"), "5");
    EXPECT_EQ(avalia("(0-3)^2"), "9");
    EXPECT_EQ(avalia("-3^2"), "-9");  // a written sign still binds below the power
}

TEST_F(Expressoes, ParentesesDesbalanceadosDaoOValorDosGruposPareados) {
    EXPECT_EQ(avalia("1+2)*3"), "3");
    EXPECT_EQ(avalia("(1+2"), "0");
}

TEST_F(Expressoes, TextoLongoDemaisEhRecusado) {
    EXPECT_EQ(avalia(std::string(20000, '1')), "ERRO 69");
    std::string fundo = std::string(3000, '(') + "1" + std::string(3000, ')');
    EXPECT_EQ(avalia(fundo), "1");
}

// Random expressions: the compiled form must give what the textual reduction gives.
TEST_F(Expressoes, CompiladaConcordaComAReferencia) {
    define("X", "-2.5");
    define("Y", "7");
    define("Z", "0.125");
    declara_escalares(contexto, "W NUMERICO");
    define("W", "9007199254740993");
    std::mt19937 gerador(12345);
    auto escolhe = [&](int n) { return static_cast<int>(gerador() % static_cast<unsigned>(n)); };
    // Whole numbers on both sides of the short cuts' edges (1e15, 2^53) as well as fractions.
    const char* operandos[] = {"X", "Y", "Z", "2", "3", "0.5", "10", "1.25", "7", "100",
                               "0.000000000001", "1000000000000", "W", "999999999999999", "1000000000000001"};
    const int qtd_operandos = static_cast<int>(std::size(operandos));
    // Powers that shrink a group past the 28 decimals of the exact decimal its value becomes,
    // and grow it back in the group outside.
    const char* expoentes[] = {"10", "15", "20", "27", "29"};
    const char* operadores[] = {"+", "-", "*", "/", "^", " MOD ", " DIV ", "%", "\\"};
    const char* funcoes[] = {"RAIZ", "LOG", "EXP", "TRUNCA", "ARREDONDA", "ARRED1", "ARRED2", "ARRED3",
                             "ARRED4", "COS", "TAN", "SENO", "ATN"};
    std::function<std::string(int)> gera = [&](int profundidade) -> std::string {
        std::string t;
        const int termos = 1 + escolhe(3);
        for (int i = 0; i < termos; ++i) {
            if (i > 0) t += operadores[escolhe(9)];
            const int tipo = profundidade > 0 ? escolhe(5) : 0;
            if (tipo == 0) t += operandos[escolhe(qtd_operandos)];
            else if (tipo == 1) t += "(" + gera(profundidade - 1) + ")";
            else if (tipo == 2) t += std::string(funcoes[escolhe(13)]) + "(" + gera(profundidade - 1) + ")";
            else if (tipo == 3) t += "(-" + gera(profundidade - 1) + ")";
            else {
                const std::string e = expoentes[escolhe(5)];
                t += "(" + gera(profundidade - 1) + "*10^-" + e + ")*10^" + e;
            }
        }
        return escolhe(5) == 0 ? "-" + t : t;
    };
    int compiladas = 0;
    for (int n = 0; n < 3000; ++n) {
        const std::string texto = gera(3);
        ExpressaoCompilada compilada(texto);
        compiladas += compilada.compilada();
        std::string referencia;
        try {
            referencia = avaliacao_referencia(contexto, texto).texto();
        } catch (const ErroExecucao& e) {
            referencia = "ERRO " + std::to_string(e.codigo);
        }
        // The compiled form itself, not the reference it falls back to: a value must be the
        // reference's, and a failure must be one the reference reports too. The second run
        // reads the names from the slots the first one found.
        for (int vez = 0; vez < 2; ++vez) {
            std::optional<Decimal> rapido;
            try {
                rapido = compilada.avalia_compilada(contexto);
            } catch (const ErroExecucao& e) {
                ASSERT_EQ("ERRO " + std::to_string(e.codigo), referencia) << texto << " vez " << vez;
                continue;
            }
            if (rapido) {
                ASSERT_EQ(rapido->texto(), referencia) << texto << " vez " << vez;
            }
        }
        // The whole path, names now in their slots, building its value in place over what the
        // variable held (or leaving a failure to the reference), gives the reference's result.
        Decimal destino = *Decimal::de_texto("-123.456");
        std::string no_lugar;
        try {
            compilada.avalia_em(contexto, destino);
            no_lugar = destino.texto();
        } catch (const ErroExecucao& e) {
            no_lugar = "ERRO " + std::to_string(e.codigo);
        }
        ASSERT_EQ(no_lugar, referencia) << texto;
    }
    EXPECT_GT(compiladas, 2900);  // well-formed texts take the compiled path
}

// A compiled text keeps the slots its names were found in only while no declaration changes the
// table: a new run declares the same names in another order, and a name unknown at first is
// declared later.
TEST_F(Expressoes, CompiladaProcuraDeNovoQuandoAsDeclaracoesMudam) {
    define("Y", "7");
    const char* textos[] = {"X*10+Y", "(X+1)*(Y-1)", "RAIZ(Y+9)+X", "X+NOVA", "2^0.5+1", "1/0+X"};
    auto confere = [&](const char* quando) {
        for (const char* t : textos) {
            std::string referencia, rapido;
            try {
                referencia = avaliacao_referencia(contexto, t).texto();
            } catch (const ErroExecucao& e) {
                referencia = "ERRO " + std::to_string(e.codigo);
            }
            for (int vez = 0; vez < 2; ++vez) {
                try {
                    rapido = guardadas.at(t)->avalia_compilada(contexto).value().texto();
                } catch (const ErroExecucao& e) {
                    rapido = "ERRO " + std::to_string(e.codigo);
                }
                EXPECT_EQ(rapido, referencia) << t << " " << quando << " vez " << vez;
            }
        }
    };
    for (const char* t : textos) guardadas[t] = std::make_unique<ExpressaoCompilada>(t);
    confere("antes");
    declara_escalares(contexto, "NOVA NUMERICO");
    define("NOVA", "0.5");
    confere("depois de declarar NOVA");
    contexto.variaveis.prepara();
    declara_escalares(contexto, "NOVA, Y, X NUMERICO");
    define("X", "-4");
    define("Y", "2.5");
    define("NOVA", "100");
    confere("noutra ordem");
    EXPECT_EQ(avalia("X*10+Y"), "-37.5");
}

// With the shortcuts off nothing is compiled, kept or remembered, so that a whole program then
// runs on the reference alone; the same texts and names do take the shortcuts otherwise.
TEST_F(Expressoes, SemAtalhosNadaECompiladoNemLembrado) {
    for (const bool sem_atalhos : {false, true}) {
        contexto.sem_atalhos = sem_atalhos;
        contexto.prepara();
        declara_escalares(contexto, "X NUMERICO");
        define("X", "3");
        const NomeVariavel nome("X");
        nome.localiza(contexto, erro::nao_declarada);
        EXPECT_EQ(nome.slot_numerico(contexto.variaveis) == 0, sem_atalhos);
        for (const char* texto : {"X*2+1", "2*3"}) {
            EXPECT_EQ(contexto.compilada(texto).compilada(), !sem_atalhos) << texto;
            EXPECT_EQ(avalia(texto), std::string(texto) == "2*3" ? "6" : "7") << texto;
        }
    }
}

TEST(Xdec, LeNumerosComoOsProgramasEscrevem) {
    const std::pair<const char*, const char*> casos[] = {
        {"3,5", "3.5"}, {"3.5", "3.5"}, {"", "0"}, {"abc", "0"}, {"-.5", "-.5"}, {".5", ".5"},
        {",5", ".5"}, {"  7  ", "7"}, {"+4", "4"}, {"1E3", "1000"}, {"12345678901234567890123", "12345678901234567890123"},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(Xdec(texto).texto_aparado(), esperado) << texto;
    for (const char* invalido : {"1.2.3", "-", "12abc", "1E99999"}) {
        EXPECT_THROW(Xdec(invalido), ErroExecucao) << invalido;
    }
}

TEST(VisaoNumerica, LeONumeroDoInicio) {
    EXPECT_EQ(visao_numerica("12abc").texto_aparado(), "12");
    EXPECT_EQ(visao_numerica(" 1 2.5x").texto_aparado(), "12.5");
    EXPECT_EQ(visao_numerica("abc").texto_aparado(), "0");
    EXPECT_EQ(visao_numerica("-3e2").texto_aparado(), "-300");
}

}  // namespace
}  // namespace zelvo
