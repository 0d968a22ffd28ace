// Text assignments and text conditions: the target's cell written in place (the statement may
// read that cell too), a statement's second run (names read from their remembered slots) against
// its first (names looked up), and comparisons against the trimmed, upper-cased copies they stand
// for.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "expressoes/atribuicao.h"
#include "expressoes/condicoes.h"
#include "expressoes/contexto.h"
#include "expressoes/declaracoes.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "expressoes/variaveis.h"

namespace zelvo {
namespace {

// The name is taken by value because localiza_variavel gets a modifiable string and may rewrite
// it, as "R[4]" becomes "R" in the variable tests, so a caller's literal is never disturbed.
void poe_texto(Contexto& c, std::string nome, const std::string& valor) {
    armazena_texto(c, localiza_variavel(c, nome), valor);
}

// T, P and R[1..3] hold texts, N and Q numbers; values are set again without declaring anything,
// so names found before stay remembered.
void poe_valores(Contexto& c) {
    // Only R[1] of the three cells gets a value, and it is the only cell the cases read or write.
    poe_texto(c, "T", "xy");
    poe_texto(c, "P", "zw");
    poe_texto(c, "R[1]", "abc");
    // Q and N are named locals because localiza_variavel needs a string it can change. Q's 1.5 is
    // the start in "PARTE(R[1], Q, 2)", taken as 2 to give "bc" from "abc", and N's Decimal{}
    // prints as 0.
    std::string q = "Q";
    armazena_numero(c, localiza_variavel(c, q), *Decimal::de_texto("1.5"));
    std::string n = "N";
    armazena_numero(c, localiza_variavel(c, n), Decimal{});
}

// Declarations come before any value so every name exists when poe_valores looks it up. N being
// numeric is what the error-35 cases on N rely on.
void declara(Contexto& c) {
    declara_escalares(c, "T, P CARACTERE");
    declara_escalares(c, "N, Q NUMERICO");
    declara_arranjo(c, "ARRANJO R[3] CARACTERE");
    poe_valores(c);
}

std::string texto_de(Contexto& c, std::string nome) { return valor_texto(c, localiza_variavel(c, nome)); }

// The statement's outcome: the variables afterwards, with the error when it failed.
std::string executa(Contexto& c, const FormaAtribuicao& forma) {
    // erro stays empty on success, so the outcome starts straight at "T=".
    std::string erro;
    try {
        atribui(c, forma);
    } catch (const ErroExecucao& e) {
        // A failure becomes "ERRO", the code, the detail when there is one, and a space; error 35
        // on N gives "ERRO 35 N " ahead of the values.
        erro = "ERRO " + std::to_string(e.codigo) + (e.detalhe.empty() ? "" : " " + e.detalhe) + " ";
    }
    // The values are read after a failure too, so every failing case also checks that the
    // statement left T, P, R[1] and N as they were.
    std::string n = "N";
    return erro + "T=" + texto_de(c, "T") + " P=" + texto_de(c, "P") + " R1=" + texto_de(c, "R[1]") +
           " N=" + valor_numerico(c, localiza_variavel(c, n)).texto_aparado();
}

TEST(AtribuicaoDeTexto, PrimeiraESegundaExecucaoDaoOMesmo) {
    // PARTE with start 2.5 gives "w" from "zw", and with length 1.5 gives "zw". Start 0.5, a span
    // past P's end, or a start of 2147483648 give 53, and a length of 2147483648 gives 69. A
    // numeric or undeclared name read as text, or a numeric target of an & chain, gives 35 naming
    // it; a function result of the wrong kind for its target gives 18. Text after a closing quote
    // is dropped, so "dito"resto leaves T as "dito".
    const std::pair<const char*, const char*> casos[] = {
        {"T = T & \"abc\" & P", "T=xyabczw P=zw R1=abc N=0"},
        {"T = P & T", "T=zwxy P=zw R1=abc N=0"},
        {"T = T & T", "T=xyxy P=zw R1=abc N=0"},
        {"T = T & \"-\" & T", "T=xy-xy P=zw R1=abc N=0"},
        {"T = \"<\" & T & \">\"", "T=<xy> P=zw R1=abc N=0"},
        {"T = P & P", "T=zwzw P=zw R1=abc N=0"},
        {"T = R[1] & T", "T=abcxy P=zw R1=abc N=0"},
        {"R[1] = R[1] & T & R[1]", "T=xy P=zw R1=abcxyabc N=0"},
        {"T = T & N", "ERRO 35 N T=xy P=zw R1=abc N=0"},
        {"T = T & X", "ERRO 35 X T=xy P=zw R1=abc N=0"},
        {"N = T & P", "ERRO 35 N T=xy P=zw R1=abc N=0"},
        {"T = T & \"a\" & \"b\" & \"c\" & \"d\" & \"e\" & \"f\" & \"g\" & \"h\" & \"i\" & \"j\"",
         "ERRO 10 T=xy P=zw R1=abc N=0"},
        {"T = T & \"ab", "ERRO 11 T=xy P=zw R1=abc N=0"},
        {"P = PARTE(P, 2, 1)", "T=xy P=w R1=abc N=0"},
        {"T = PARTE(T, 1, 2)", "T=xy P=zw R1=abc N=0"},
        {"P = PARTE(T, 2, 1)", "T=xy P=y R1=abc N=0"},
        {"R[1] = PARTE(R[1], 2, 2)", "T=xy P=zw R1=bc N=0"},
        {"T = PARTE(R[1], Q, 2)", "T=bc P=zw R1=abc N=0"},
        {"T = PARTE(P, 2.5, 1)", "T=w P=zw R1=abc N=0"},
        {"T = PARTE(P, 1, 1.5)", "T=zw P=zw R1=abc N=0"},
        {"T = PARTE(P, 0.5, 1)", "ERRO 53 T=xy P=zw R1=abc N=0"},
        {"T = PARTE(P, 2, 2)", "ERRO 53 T=xy P=zw R1=abc N=0"},
        {"T = PARTE(P, 1, 2147483648)", "ERRO 69 T=xy P=zw R1=abc N=0"},
        {"T = PARTE(P, 2147483648, 1)", "ERRO 53 T=xy P=zw R1=abc N=0"},
        {"T = PARTE(N, 1, 1)", "ERRO 35 N T=xy P=zw R1=abc N=0"},
        {"N = PARTE(P, 1, 1)", "ERRO 18 T=xy P=zw R1=abc N=0"},
        {"N = TAMANHO(T)", "T=xy P=zw R1=abc N=2"},
        {"N = TAMANHO(R[1])", "T=xy P=zw R1=abc N=3"},
        {"N = TAMANHO(N)", "ERRO 35 N T=xy P=zw R1=abc N=0"},
        {"N = TAMANHO(T", "ERRO 52 T=xy P=zw R1=abc N=0"},
        {"T = TAMANHO(P)", "ERRO 18 T=xy P=zw R1=abc N=0"},
        {"T = P", "T=zw P=zw R1=abc N=0"},
        {"T = T", "T=xy P=zw R1=abc N=0"},
        {"R[1] = T", "T=xy P=zw R1=xy N=0"},
        {"T = \"dito\"resto", "T=dito P=zw R1=abc N=0"},
    };
    // Each case gets two fresh contexts; the first checks a single run, in which names are looked
    // up.
    for (const auto& [comando, esperado] : casos) {
        Contexto primeira;
        declara(primeira);
        const FormaAtribuicao forma1 = prepara_atribuicao(primeira, comando);
        EXPECT_EQ(executa(primeira, forma1), esperado) << comando << " (primeira)";

        // The same statement again on the same table, its values set back as they were.
        Contexto segunda;
        // The first run makes the names remembered but may change T, P, R[1] or N. poe_valores
        // then restores the values without redeclaring, so the compared second run reads
        // remembered names against the starting values.
        declara(segunda);
        const FormaAtribuicao forma2 = prepara_atribuicao(segunda, comando);
        executa(segunda, forma2);
        poe_valores(segunda);
        EXPECT_EQ(executa(segunda, forma2), esperado) << comando << " (segunda)";
    }
}

// PARTE's start and length from a variable, at the edges of a whole 32-bit number: a whole number
// is taken as it stands, any other is rounded halves to even.
TEST(AtribuicaoDeTexto, NumerosDaParteNosLimites) {
    // As a length, 2147483647 is in range but runs past "zw", hence 53. 2147483648, -2147483649
    // and 2147483647.5 (rounded to the even 2147483648) leave the 32-bit range, hence 69. 2.5 and
    // 1.5 both become 2, giving "zw", and 0.5 becomes 0, hence 53. As a start, values outside that
    // range still give 53.
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"T = PARTE(P, 1, Q)", "2147483647", "ERRO 53"}, {"T = PARTE(P, 1, Q)", "2147483648", "ERRO 69"},
        {"T = PARTE(P, 1, Q)", "-2147483648", "ERRO 53"}, {"T = PARTE(P, 1, Q)", "-2147483649", "ERRO 69"},
        {"T = PARTE(P, 1, Q)", "2147483647.5", "ERRO 69"}, {"T = PARTE(P, 1, Q)", "2.5", "zw"},
        {"T = PARTE(P, 1, Q)", "1.5", "zw"},              {"T = PARTE(P, 1, Q)", "0.5", "ERRO 53"},
        {"T = PARTE(P, Q, 1)", "2", "w"},                  {"T = PARTE(P, Q, 1)", "1.4", "z"},
        {"T = PARTE(P, Q, 1)", "0.9", "ERRO 53"},          {"T = PARTE(P, Q, 1)", "2147483648", "ERRO 53"},
        {"T = PARTE(P, Q, 1)", "-2147483649", "ERRO 53"},
    };
    for (const auto& [comando, q, esperado] : casos) {
        Contexto c;
        declara(c);
        const FormaAtribuicao forma = prepara_atribuicao(c, comando);
        for (int vez = 0; vez < 2; ++vez) {  // looked up, then read from the slots
            std::string nome = "Q";
            armazena_numero(c, localiza_variavel(c, nome), *Decimal::de_texto(q));
            std::string obtido;
            try {
                atribui(c, forma);
                // T is read only after a successful run; a failure's result is just its code.
                obtido = texto_de(c, "T");
            } catch (const ErroExecucao& e) {
                obtido = "ERRO " + std::to_string(e.codigo);
            }
            EXPECT_EQ(obtido, esperado) << comando << " Q=" << q << " vez " << vez;
        }
    }
}

// quase is 65536 bytes and T starts one short, so the first append reaches exactly 65536 and
// passes. The second would make 65537 and must raise run_time with T still holding 65536 bytes,
// showing the limit is checked before the target changes. On the second pass the statement ran
// once beforehand, so the same holds for remembered names.
TEST(AtribuicaoDeTexto, LimiteDoTextoAntesDeMudarOAlvo) {
    const std::string quase(std::size_t{1} << 16, 'a');
    for (int vez = 0; vez < 2; ++vez) {
        Contexto c;
        declara(c);
        const FormaAtribuicao cresce = prepara_atribuicao(c, "T = T & \"b\"");
        if (vez == 1) atribui(c, cresce);  // names remembered from here on
        // Set after the warm-up run, so both passes start from 65535 bytes whatever that run left
        // in T.
        poe_texto(c, "T", quase.substr(1));
        atribui(c, cresce);  // up to the limit
        try {
            atribui(c, cresce);
            ADD_FAILURE() << "passou do limite";
        } catch (const ErroExecucao& e) {
            EXPECT_EQ(e.codigo, erro::run_time);
        }
        EXPECT_EQ(texto_de(c, "T"), quase.substr(1) + "b") << vez;
    }
}

// The comparison a condition stands for: both texts trimmed and upper-cased outside quotes.
int referencia(const std::string& a, const std::string& b) {
    // Trims before upper-casing, then uses std::string::compare, which orders bytes as unsigned
    // char. Its sign is reduced to -1, 0 or 1 for the checks.
    const int r = FuCase(apara(a)).compare(FuCase(apara(b)));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Empty and blank texts, case pairs, quoted parts that FuCase leaves alone, single bytes above
// 0x7F, tabs at either end, and texts with a NUL built with an explicit length so the NUL is kept.
// Every ordered pair of them is compared.
const std::vector<std::string> textos_comparados = {
    "", " ", "  ", "a", "A", "ana", " Ana ", "ANA", "an", "anb", "an ", "\"a\"", "\"A\"", "x\"a", "X\"A",
    "\"a", "a\"b\"c", "A\"b\"C", "\xE7", "\xC7", "\xFF", "\x9F", "\xF7", "\xD7", "\xDF", "\xE0", "\xC0",
    "\x9A", "\x8A", "\ta", "a\t", "b", "z", "{", "`", std::string("a\0b", 3), std::string("A\0", 2),
};

TEST(CondicoesDeTexto, ComparamComoACopiaAparadaEMaiuscula) {
    Contexto c;
    declara_escalares(c, "A, B CARACTERE");
    // Each condition is prepared once, before any value is set, and reused for every pair.
    const CondicaoSe menor = prepara_condicao_se(c, "A < B ENTAO");
    const CondicaoSe igual = prepara_condicao_se(c, "A = B ENTAO");
    const CondicaoSe maior_igual = prepara_condicao_se(c, "A >= B ENTAO");
    const CondicaoSimples simples = prepara_condicao_simples(c, "A<B");
    for (const std::string& a : textos_comparados) {
        for (const std::string& b : textos_comparados) {
            poe_texto(c, "A", a);
            poe_texto(c, "B", b);
            const int r = referencia(a, b);
            // Twice: names looked up, then read from their slots.
            for (int vez = 0; vez < 2; ++vez) {
                EXPECT_EQ(avalia_condicao_se(c, menor, true), r < 0) << a << " | " << b;
                EXPECT_EQ(avalia_condicao_se(c, igual, true), r == 0) << a << " | " << b;
                EXPECT_EQ(avalia_condicao_se(c, maior_igual, true), r >= 0) << a << " | " << b;
                // operandos_simples reads both operands, which compara_simples then takes by move
                // for the same < test.
                auto [e, d] = operandos_simples(c, simples);
                EXPECT_EQ(compara_simples(simples, std::move(e), std::move(d)), r < 0) << a << " | " << b;
            }
            EXPECT_EQ(texto_de(c, "A"), a);  // the variables themselves are left as they were
        }
    }
}

TEST(CondicoesDeTexto, LiteraisECaixasDeTexto) {
    Contexto c;
    declara_escalares(c, "A CARACTERE");
    // A holds mixed-case text with a blank at each end, so literals of either case match it only
    // after trimming and upper-casing.
    poe_texto(c, "A", " Ma\xE7\xE3 ");
    // The text box CX is written straight into the context at index 1 with a count of 1, its value
    // ending in a blank. "CX = "ANA"" holds once trimmed, and "CX < A" holds because "ANA" sorts
    // before A's upper-cased copy.
    c.qtd_caixas = 1;
    c.caixas[1].nome = "CX";
    c.caixas[1].tipo = 'C';
    c.caixas[1].valor_caractere = "ana ";
    // The OU case holds through its second comparison alone, since A differs from CX.
    const std::pair<const char*, bool> casos[] = {
        {"A = \"MA\xC7\xC3\" ENTAO", true}, {"A = \"ma\xE7\xE3\" ENTAO", true}, {"\"MA\xC7\xC3\" = A ENTAO", true},
        {"A > \"MA\xC7\" ENTAO", true},     {"CX = \"ANA\" ENTAO", true},      {"CX = CX ENTAO", true},
        {"CX < A ENTAO", true},             {"A = CX OU CX = \"ana\" ENTAO", true},
    };
    for (const auto& [condicao, esperado] : casos) {
        const CondicaoSe se = prepara_condicao_se(c, condicao);
        for (int vez = 0; vez < 2; ++vez) EXPECT_EQ(avalia_condicao_se(c, se, true), esperado) << condicao;
    }
}

}  // namespace
}  // namespace zelvo
