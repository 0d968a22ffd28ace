// The split of program text into statements and the pre-pass tables.
#include <gtest/gtest.h>

#include <random>

#include "expressoes/texto.h"
#include "interpretador/linhas.h"

namespace zelvo {
namespace {

TEST(Separa, LinhasEPontoEVirgula) {
    // A semicolon outside quotes splits a physical line into statements. Inside quotes it stays as
    // text. Each piece keeps its leading spaces and the number of the physical line it came from.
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
    // monta_tabela re-indents each statement by three spaces per open level. Every table is
    // 1-based with an unused entry 0.
    monta_tabela(Separa_Linhas_Concatenadas("ROTINA\nSE X > 1 ENTAO\nESCREVA X\nFIMSE\nFIMROTINA"), t);
    ASSERT_EQ(t.total_linhas, 5);
    const char* esperadas[] = {"", "ROTINA", "   SE X > 1 ENTAO", "      ESCREVA X", "   FIMSE", "FIMROTINA"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(t.linhas[static_cast<std::size_t>(i)], esperadas[i]);
    EXPECT_EQ(t.linhas_se[1], 2);
    EXPECT_EQ(t.linhas_fimse[1], 4);
    // This SE has no SENAO, so its SENAO entry takes the FIMSE line, 4.
    EXPECT_EQ(t.linhas_senao[1], 4);
}

// Returns 0 when the table builds without throwing. Otherwise it returns the ErroPreparacao code
// and, if asked, writes its line.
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
    // Each repeated line splits into two statements, so the i-th SE is statement 2i. The 101st SE,
    // at 202, exceeds the limit of 100.
    EXPECT_EQ(erro_de(muitos_se, &linha), 1);
    EXPECT_EQ(linha, 202);
    std::string muitos_para = "ROTINA\n";
    for (int i = 0; i < 31; ++i) muitos_para += "PARA I = 1 ATE 2 FACA;FIMPARA\n";
    // The same counting with a limit of 30 puts the 31st PARA at statement 62.
    EXPECT_EQ(erro_de(muitos_para, &linha), 42);
    EXPECT_EQ(linha, 62);
    std::string longo = "ROTINA\n";
    for (int i = 0; i < TabelaLinhas::max_linhas; ++i) longo += "X = 1\n";
    // ROTINA plus max_linhas statements is one too many, and the error names the first statement
    // past the limit.
    EXPECT_EQ(erro_de(longo, &linha), 69);
    EXPECT_EQ(linha, TabelaLinhas::max_linhas + 1);
}

TEST(Preparacao, ProgramaDeDezMilLinhasCabe) {
    std::string programa = "ROTINA\n";
    for (int i = 0; i < 9998; ++i) programa += "X = 1\n";
    programa += "FIMROTINA";
    TabelaLinhas t;
    monta_tabela(Separa_Linhas_Concatenadas(programa), t);
    EXPECT_EQ(t.total_linhas, 10000);
    // The stored line number of the 10000th statement wraps to 0.
    EXPECT_EQ(t.numero(10000), 0);
}

TEST(Preparacao, PrimeiraLinhaIgual) {
    TabelaLinhas t;
    monta_tabela(Separa_Linhas_Concatenadas("ROTINA\n[fim]\nVAPARA FIM\n  [FIM]  \nFIMROTINA\n"
                                            "SUBROTINA A\nFIMSUBROTINA\nsubrotina a\nFIMSUBROTINA"),
                 t);
    struct Caso {
        const char* procurado;
        int desde, linha;
    } casos[] = {
        {"[FIM]", 1, 2}, {"[FIM]", 3, 4}, {"[FIM]", 5, 0},  {"SUBROTINA A", 1, 6},
        {"SUBROTINA A", 7, 8}, {"[fim]", 1, 0},  {"VAPARA", 1, 0}, {"ROTINA", 1, 1},
    };
    // As these cases show, the match is on the whole line, ignoring surrounding spaces, with lines
    // matched regardless of their case but the searched text only in upper case. The search starts
    // at desde inclusive and gives 0 when nothing is found.
    for (const auto& c : casos) EXPECT_EQ(t.primeira_igual(c.procurado, c.desde), c.linha) << c.procurado << " " << c.desde;
    // A new program is searched afresh.
    monta_tabela(Separa_Linhas_Concatenadas("ROTINA\n[FIM]"), t);
    EXPECT_EQ(t.primeira_igual("[FIM]", 1), 2);
    EXPECT_EQ(t.primeira_igual("SUBROTINA A", 1), 0);
}

// Which error a program with several faults reports: the SE table is built and checked before
// the loops, and within a table the excess comes before a missing closing.
TEST(Preparacao, OrdemDosErros) {
    auto repete = [](const std::string& linha, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += linha + "\n";
        return s;
    };
    struct Caso {
        std::string programa;
        int codigo;
        int linha;
    } casos[] = {
        {"   SE A ENTAO\n" + repete("SE B ENTAO;FIMSE", 100), 1, 200},
        {"REPITA\n   SE A ENTAO\n", 2, 2},
        {"PARA I = 1 ATE 2 FACA\n" + repete("PARA I = 1 ATE 2 FACA;FIMPARA", 30), 42, 60},
        {"ENQUANTO A FACA\nFIMENQUANTO\nREPITA\nPARA I = 1 ATE 2 FACA\n", 43, 4},
        {"ENQUANTO A FACA\nPARA I = 1 ATE 2 FACA\n", 43, 2},
        {"REPITA\n  ATEQUE A\n" + std::string("ATÉQUE B"_cp), 0, 0},
    };
    for (const auto& c : casos) {
        int linha = 0;
        EXPECT_EQ(erro_de(c.programa, &linha), c.codigo) << c.programa;
        // The line is compared only when an error is expected.
        if (c.codigo) {
            EXPECT_EQ(linha, c.linha) << c.programa;
        }
    }
}

TEST(Preparacao, SenaoEFimseNaColunaDoSe) {
    TabelaLinhas t;
    // An indented source pairs by its own columns: the inner SE's SENAO is not the outer one's,
    // and of two SENAO in the outer SE's column the later counts.
    const std::string programa = "  SE A ENTAO\n"                           // 1
                                 "  senao\n"                                // 2
                                 "     SE B ENTAO\n"                        // 3
                                 "     " + std::string("SENÃO"_cp) + "\n"  // 4
                                 "     FIMSE\n"                             // 5
                                 "  SENAO\n"                                // 6
                                 "  FIMSE\n"                                // 7
                                 "  SE C ENTAO\n"                           // 8
                                 "     SE D ENTAO\n"                        // 9
                                 "     FIMSE\n"                             // 10
                                 "  FIMSE\n";                               // 11
    monta_tabela(Separa_Linhas_Concatenadas(programa), t);
    // The later of the outer column's two SENAO lines, 6, is kept. The accented SENÃO pairs with
    // the inner SE. SE 8 has no SENAO, so its entry is its FIMSE, 11.
    EXPECT_EQ(t.linhas_se, (std::vector<int>{0, 1, 3, 8, 9}));
    EXPECT_EQ(t.linhas_senao, (std::vector<int>{0, 6, 4, 11, 10}));
    EXPECT_EQ(t.linhas_fimse, (std::vector<int>{0, 7, 5, 11, 10}));
    EXPECT_EQ(t.entradas[11].senao, 3);
}

// The pairing as a plain scan: for each opening, the first closing below it in its column (and
// for SE the last SENAO in that column before its FIMSE), errors in the order they are checked.
struct Pareamento {
    // A codigo of 0 means no error. Each vector starts with 0 to match the 1-based tables.
    int codigo = 0, linha = 0;
    std::vector<int> se{0}, senao{0}, fimse{0}, para{0}, fimpara{0}, enquanto{0}, fimenquanto{0}, repita{0},
        ateque{0};
};

Pareamento pareamento_por_varredura(const TabelaLinhas& t) {
    // Only spaces are trimmed; a line of nothing but spaces becomes empty.
    auto aparada = [&](int i) {
        const std::string& l = t.linhas[static_cast<std::size_t>(i)];
        const auto a = l.find_first_not_of(' ');
        return a == std::string::npos ? std::string() : l.substr(a, l.find_last_not_of(' ') - a + 1);
    };
    auto coluna = [&](int i) { return t.linhas[static_cast<std::size_t>(i)].find_first_not_of(' '); };
    // rfind from position 0 succeeds only at the start, so this is a prefix test.
    auto comeca = [](const std::string& s, const char* p) { return s.rfind(p, 0) == 0; };
    Pareamento r;
    // For one construct, openers are taken in line order. The opener after the limit is reported
    // at once as excess. Each opener then takes the first same-column closing below it, and the
    // last divider seen before that closing. Only after all openers are placed is the first
    // unclosed one reported.
    auto tabela = [&](const char* abre, const char* fecha, const char* fecha2, const char* divide, int limite,
                      int excesso, int sem_fim, std::vector<int>& ab, std::vector<int>& fe, std::vector<int>* di) {
        for (int i = 1; i <= t.total_linhas; ++i) {
            const bool repita = std::string(abre) == "REPITA ";
            // A space is appended to a bare REPITA so it matches the prefix "REPITA ". The other
            // openers require their own trailing space.
            if (!comeca(repita ? aparada(i) + " " : aparada(i), abre)) continue;
            // ab.size() - 1 is the number of openers kept so far, so reaching the limit means this
            // opener is one too many.
            if (static_cast<int>(ab.size()) - 1 == limite) {
                r.codigo = excesso;
                r.linha = i;
                return false;
            }
            ab.push_back(i);
            fe.push_back(0);
            if (di) di->push_back(0);
            for (int j = i + 1; j <= t.total_linhas && fe.back() == 0; ++j) {
                if (coluna(j) != coluna(i)) continue;
                if (comeca(aparada(j), fecha) || (fecha2 && comeca(aparada(j), fecha2))) fe.back() = j;
                else if (divide && comeca(aparada(j), divide)) di->back() = j;
            }
        }
        for (std::size_t k = 1; k < ab.size(); ++k) {
            if (fe[k] != 0) continue;
            r.codigo = sem_fim;
            r.linha = ab[k];
            return false;
        }
        if (di)
            for (std::size_t k = 1; k < ab.size(); ++k)
                if ((*di)[k] == 0) (*di)[k] = fe[k];
        return true;
    };
    // The && chain stops at the first failing table, so later tables stay at {0} and the error
    // comes from the earliest construct in the order SE, PARA, ENQUANTO, REPITA.
    tabela("SE ", "FIMSE", nullptr, "SENAO", 100, 1, 2, r.se, r.fimse, &r.senao) &&
        tabela("PARA ", "FIMPARA", nullptr, nullptr, 30, 42, 43, r.para, r.fimpara, nullptr) &&
        tabela("ENQUANTO ", "FIMENQUANTO", nullptr, nullptr, 30, 42, 43, r.enquanto, r.fimenquanto, nullptr) &&
        tabela("REPITA ", "ATEQUE ", nullptr, nullptr, 30, 42, 43, r.repita, r.ateque, nullptr);
    return r;
}

// Random programs, mostly well nested and flush left (paired through the re-indentation), with
// some lines shifted, dropped or repeated: the tables and the error agree with the scan.
TEST(Preparacao, PareamentoIgualAVarredura) {
    // With a fixed seed, the same 400 programs are generated on every run.
    std::mt19937 g(20261213);
    const char* aberturas[] = {"SE A ENTAO", "PARA I = 1 ATE 2 FACA", "ENQUANTO A FACA", "REPITA"};
    const char* fechamentos[] = {"FIMSE", "FIMPARA", "FIMENQUANTO", "ATEQUE A"};
    int com_erro = 0;
    for (int programa = 0; programa < 400; ++programa) {
        std::vector<std::string> linhas;
        std::vector<int> pilha;
        // Programs have between 5 and 124 lines before any faults are added.
        const int tamanho = 5 + static_cast<int>(g() % 120);
        while (static_cast<int>(linhas.size()) < tamanho) {
            // There is a 30% chance to open a block. Values 3 and 4 close the innermost block, and
            // 5 adds a SENAO inside an SE. Otherwise, including when nothing is open, a plain
            // statement is added.
            const auto r = g() % 10;
            if (r < 3) {
                const int tipo = static_cast<int>(g() % 4);
                linhas.push_back(aberturas[tipo]);
                pilha.push_back(tipo);
            } else if (r < 5 && !pilha.empty()) {
                linhas.push_back(fechamentos[pilha.back()]);
                pilha.pop_back();
            } else if (r < 6 && !pilha.empty() && pilha.back() == 0) {
                linhas.push_back("SENAO");
            } else {
                linhas.push_back("X = 1");
            }
        }
        // Remaining blocks are closed so that a program without faults is well nested.
        for (; !pilha.empty(); pilha.pop_back()) linhas.push_back(fechamentos[pilha.back()]);
        // Faults: a line indented by hand, a line lost, a line written twice.
        for (int f = static_cast<int>(g() % 4); f > 0; --f) {
            const std::size_t k = g() % linhas.size();
            switch (g() % 3) {
            // The shift is between 0 and 6 spaces; 0 leaves the line as it was.
            case 0: linhas[k].insert(0, std::string(g() % 7, ' ')); break;
            case 1: linhas.erase(linhas.begin() + static_cast<long>(k)); break;
            default: linhas.insert(linhas.begin() + static_cast<long>(k), linhas[k]); break;
            }
            // This keeps at least one line after the only line has been erased.
            if (linhas.empty()) linhas.push_back("X = 1");
        }
        std::string texto;
        for (const auto& l : linhas) texto += l + "\n";

        TabelaLinhas t;
        Pareamento obtido;
        try {
            monta_tabela(Separa_Linhas_Concatenadas(texto), t);
            // The tables are copied only when monta_tabela did not throw. On a throw, only the
            // code and line are recorded.
            obtido.se = t.linhas_se, obtido.senao = t.linhas_senao, obtido.fimse = t.linhas_fimse;
            obtido.para = t.linhas_para, obtido.fimpara = t.linhas_fimpara;
            obtido.enquanto = t.linhas_enquanto, obtido.fimenquanto = t.linhas_fimenquanto;
            obtido.repita = t.linhas_repita, obtido.ateque = t.linhas_ateque;
        } catch (const ErroPreparacao& e) {
            obtido.codigo = e.codigo;
            obtido.linha = e.linha;
        }
        const Pareamento esperado = pareamento_por_varredura(t);
        ASSERT_EQ(obtido.codigo, esperado.codigo) << texto;
        ASSERT_EQ(obtido.linha, esperado.linha) << texto;
        // For a faulty program, only the code and line are compared.
        if (esperado.codigo) {
            ++com_erro;
            continue;
        }
        ASSERT_EQ(obtido.se, esperado.se) << texto;
        ASSERT_EQ(obtido.senao, esperado.senao) << texto;
        ASSERT_EQ(obtido.fimse, esperado.fimse) << texto;
        ASSERT_EQ(obtido.para, esperado.para) << texto;
        ASSERT_EQ(obtido.fimpara, esperado.fimpara) << texto;
        ASSERT_EQ(obtido.enquanto, esperado.enquanto) << texto;
        ASSERT_EQ(obtido.fimenquanto, esperado.fimenquanto) << texto;
        ASSERT_EQ(obtido.repita, esperado.repita) << texto;
        ASSERT_EQ(obtido.ateque, esperado.ateque) << texto;
    }
    // Both kinds of program were seen.
    EXPECT_GT(com_erro, 40);
    // These bounds out of 400 make sure that both faulty and clean programs occur in the sample.
    EXPECT_LT(com_erro, 360);
}

}  // namespace
}  // namespace zelvo
