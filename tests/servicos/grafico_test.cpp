// The graphics state and statements: mapping, argument stores, pen, scale, grid and the label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expressoes/contexto.h"
#include "expressoes/declaracoes.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "expressoes/variaveis.h"
#include "plataforma/memoria/area_grafica_memoria.h"
#include "servicos/cores.h"
#include "servicos/grafico.h"

namespace zelvo {
namespace {

using plataforma::Camada;
using plataforma::Cor;
using Operacao = plataforma::AreaGraficaMemoria::Operacao;
using Tipo = Operacao::Tipo;

// Recording starts before the graphics state draws its first axes.
struct AreaGravando : plataforma::AreaGraficaMemoria {
    // Recording is switched on in the constructor, so it is already active when Grafico is built
    // on this area and draws its first axes.
    explicit AreaGravando(double lado) : AreaGraficaMemoria(lado) { grava_operacoes(true); }
};

// The members are built in declaration order, so area exists before grafico is constructed on it.
// marca is the size of the operation record before the latest statement.
struct Cena {
    AreaGravando area;
    Contexto contexto;
    Grafico grafico{area};
    std::size_t marca = 0;

    explicit Cena(double lado = 400) : area(lado) {
        // Declares numeric R and K, character T and the three-element numeric array V used by the
        // cases below.
        declara_escalares(contexto, "R, K NUMERICO");
        declara_escalares(contexto, "T CARACTERE");
        declara_arranjo(contexto, "ARRANJO V[3] NUMERICO");
    }

    // Runs one statement as the execution loop splits it (keyword up to the first blank).
    bool roda(std::string_view comando) {
        // Setting marca first makes novas() return only what this statement draws.
        marca = area.operacoes().size();
        const auto branco = comando.find(' ');
        const std::string_view palavra = comando.substr(0, branco);
        // A statement with no blank gets an empty argument, and the blank itself is dropped. The
        // return value is comandos_graficos' answer, which is false for a keyword it does not
        // recognise.
        const std::string_view argumento = branco == std::string_view::npos ? "" : comando.substr(branco + 1);
        return grafico.comandos_graficos(contexto, palavra, argumento);
    }
    // The code a statement fails with, 0 when it does not.
    int codigo(std::string_view comando, std::string* detalhe = nullptr) {
        try {
            roda(comando);
        } catch (const ErroExecucao& e) {
            // detalhe is written only when the statement throws.
            if (detalhe) *detalhe = e.detalhe;
            return e.codigo;
        }
        return 0;
    }
    std::vector<Operacao> novas() const {
        // Copies the operations recorded since marca.
        return {area.operacoes().begin() + static_cast<std::ptrdiff_t>(marca), area.operacoes().end()};
    }
    void define(std::string nome, const char* valor) {
        const Localizacao local = localiza_variavel(contexto, nome);
        // Numeric variables get the number parsed by Decimal::de_texto; character variables get
        // the text as given.
        if (local.tipo == tipo_numerico) armazena_numero(contexto, local, *Decimal::de_texto(valor));
        else armazena_texto(contexto, local, valor);
    }
};

// A figure statement draws the same thing once on each layer, grid layer first.
Operacao figura_unica(const Cena& cena) {
    const auto ops = cena.novas();
    EXPECT_EQ(ops.size(), 2u);
    // Returning a default operation when the count is not two lets the caller's checks fail
    // instead of indexing past the end.
    if (ops.size() != 2) return {};
    EXPECT_EQ(ops[0].camada, Camada::Grade);
    EXPECT_EQ(ops[1].camada, Camada::Simples);
    EXPECT_EQ(ops[0].tipo, ops[1].tipo);
    EXPECT_EQ(ops[0].a, ops[1].a);
    EXPECT_EQ(ops[0].b, ops[1].b);
    EXPECT_EQ(ops[0].c, ops[1].c);
    EXPECT_EQ(ops[0].d, ops[1].d);
    EXPECT_EQ(ops[0].cor, ops[1].cor);
    EXPECT_EQ(ops[0].largura, ops[1].largura);
    return ops[0];
}

TEST(Grafico, EstadoAoConstruirAJanela) {
    // With side 401 the centre is 200 (half is 200.5). The initial scale is 10, the pen width 1,
    // the colour index 0, and the area is hidden with the grid unmarked.
    Cena cena(401);  // an odd side: the centre is the whole part of half of it
    EXPECT_EQ(cena.grafico.centro(), 200);
    EXPECT_EQ(cena.grafico.lado_grafico(), 400);
    EXPECT_EQ(cena.grafico.escala(), 10);
    EXPECT_EQ(cena.grafico.tamanho_ponto(), 1);
    EXPECT_EQ(cena.grafico.cor_ponto(), 0);
    EXPECT_FALSE(cena.area.visivel());
    EXPECT_FALSE(cena.area.grade_marcada());
    const auto& ops = cena.area.operacoes();
    // Construction records a clear and then four palette-7 lines: a vertical and a horizontal axis
    // through the centre on the grid layer, then the same on the plain layer. Each axis spans 0 to
    // the full side of 401.
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(ops[0].tipo, Tipo::Limpa);
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(ops[i].tipo, Tipo::Linha);
        EXPECT_EQ(ops[i].cor, cor_da_paleta(7));
        EXPECT_EQ(ops[i].camada, i < 3 ? Camada::Grade : Camada::Simples);
    }
    EXPECT_EQ((std::vector<double>{ops[1].a, ops[1].b, ops[1].c, ops[1].d}), (std::vector<double>{200, 0, 200, 401}));
    EXPECT_EQ((std::vector<double>{ops[2].a, ops[2].b, ops[2].c, ops[2].d}), (std::vector<double>{0, 200, 401, 200}));
}

// With centre c, lado_grafico L and scale E, x maps to c + x·L/(2E) and y to c − y·L/(2E). For
// example, side 400 at scale 20 maps (10, 10) to (300, 100). Radii and semi-axes scale by L/(2E),
// using their magnitude. An empty ESCALA gives the default of 10.
TEST(Grafico, MapeamentoDeCoordenadas) {
    struct Caso {
        double lado;
        const char* escala;
        const char* comando;
        Tipo tipo;
        double a, b, c, d;
    };
    const Caso casos[] = {
        {400, "", "PONTO 10,10", Tipo::Ponto, 400, 0, 0, 0},    // top-right corner (c + L/2, c - L/2)
        {400, "", "PONTO -10,-10", Tipo::Ponto, 0, 400, 0, 0},  // bottom-left corner
        {400, "", "PONTO 0,0", Tipo::Ponto, 200, 200, 0, 0},
        {401, "", "PONTO 10,10", Tipo::Ponto, 400, 0, 0, 0},
        {400, "20", "PONTO 10,10", Tipo::Ponto, 300, 100, 0, 0},
        {400, "", "CIRCULO 0,0,5", Tipo::Elipse, 200, 200, 100, 100},
        {400, "", "CIRCULO 1,-1,-5", Tipo::Elipse, 220, 220, 100, 100},  // a radius is a length
        {400, "40", "CIRCULO 0,0,5", Tipo::Elipse, 200, 200, 25, 25},
        {400, "3", "CIRCULO 0,0,5", Tipo::Elipse, 200, 200, 100, 100},  // the scale never goes below 10
        {400, "", "LINHA -10,0/2.5,-5", Tipo::Linha, 0, 200, 250, 300},
        {400, "", "ELIPSE 1,2,4,1", Tipo::Elipse, 220, 160, 80, 20},
        {400, "", "ELIPSE 0,0,1,0", Tipo::Elipse, 200, 200, 20, 0},
    };
    // Each case uses a fresh scene and must draw in palette colour 0 with width 1.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.comando) + " escala " + caso.escala);
        Cena cena(caso.lado);
        cena.roda(std::string("ESCALA ") + caso.escala);
        ASSERT_TRUE(cena.roda(caso.comando));
        const Operacao op = figura_unica(cena);
        EXPECT_EQ(op.tipo, caso.tipo);
        EXPECT_DOUBLE_EQ(op.a, caso.a);
        EXPECT_DOUBLE_EQ(op.b, caso.b);
        EXPECT_DOUBLE_EQ(op.c, caso.c);
        EXPECT_DOUBLE_EQ(op.d, caso.d);
        EXPECT_EQ(op.cor, cor_da_paleta(0));
        EXPECT_EQ(op.largura, 1);
    }
}

// At scale 10 and side 400, one user unit is 20 device units. In the first sequence, CIRCULO's
// centre uses PONTO's stores: after PONTO 3,4 and ,5 the circle is centred at (3, 5). Its radius
// keeps 2 when left empty.
TEST(Grafico, PartesDoArgumentoEMemorias) {
    // Each step runs after the previous ones of its sequence; an empty piece keeps its store.
    struct Passo {
        const char* comando;
        Tipo tipo;
        double a, b, c, d;  // device units, side 400, scale 10 (20 units per user unit)
    };
    const std::vector<std::vector<Passo>> sequencias = {
        {{"PONTO 3,4", Tipo::Ponto, 260, 120, 0, 0},
         {"PONTO ,5", Tipo::Ponto, 260, 100, 0, 0},
         {"CIRCULO ,,2", Tipo::Elipse, 260, 100, 40, 40},
         {"CIRCULO -1,,", Tipo::Elipse, 180, 100, 40, 40}},
        // LINHA and ELIPSE share stores 1 to 4; PONTO's x and y are stores 3 and 4.
        {{"LINHA 1,2/3,4", Tipo::Linha, 220, 160, 260, 120},
         {"LINHA ,/,", Tipo::Linha, 220, 160, 260, 120},
         {"ELIPSE ,,,", Tipo::Elipse, 220, 160, 60, 80},
         {"PONTO ,", Tipo::Ponto, 260, 120, 0, 0},
         {"LINHA 0 , 0 / , -1", Tipo::Linha, 200, 200, 260, 220}},
        // Text after the last separator, further separators included, is the last piece.
        {{"PONTO 1,2,5", Tipo::Ponto, 220, 150, 0, 0},
         {"CIRCULO 0,0,1,5", Tipo::Elipse, 200, 200, 30, 30}},
        // Variables: PONTO takes any variable's numeric view, the others numeric variables.
        {{"PONTO T,R", Tipo::Ponto, 340, 160, 0, 0},
         {"CIRCULO R,R,V[2]", Tipo::Elipse, 240, 160, 60, 60},
         {"ELIPSE V[2],R,R,V[2]", Tipo::Elipse, 260, 160, 40, 60}},
    };
    // Each sequence starts from a fresh scene with T, R and V[2] set.
    for (const auto& sequencia : sequencias) {
        Cena cena;
        cena.define("T", "7abc");
        cena.define("R", "2");
        cena.define("V[2]", "3");
        for (const Passo& passo : sequencia) {
            SCOPED_TRACE(passo.comando);
            ASSERT_EQ(cena.codigo(passo.comando), 0);
            const Operacao op = figura_unica(cena);
            EXPECT_EQ(op.tipo, passo.tipo);
            EXPECT_DOUBLE_EQ(op.a, passo.a);
            EXPECT_DOUBLE_EQ(op.b, passo.b);
            EXPECT_DOUBLE_EQ(op.c, passo.c);
            EXPECT_DOUBLE_EQ(op.d, passo.d);
        }
    }
}

// Each case runs in a fresh scene after ESCALA 20. It must fail with the listed code and detail,
// draw nothing and leave the scale at 20. 23 marks a wrong count or separator. 32 is a character
// variable where a numeric one is needed, and 35 an undeclared name, both naming it in the detail.
// 74 is V[9] outside the array's three elements. 69 covers the ellipse semi-axes shown and an
// expression such as 1+2.
TEST(Grafico, ErrosNaoDesenhamNada) {
    struct Caso {
        const char* comando;
        int codigo;
        const char* detalhe;
    };
    const Caso casos[] = {
        {"PONTO", 23, ""},
        {"PONTO 5", 23, ""},
        {"CIRCULO 1,2", 23, ""},
        {"LINHA 0,0/5", 23, ""},
        {"LINHA 0,0,5,5", 23, ""},
        {"ELIPSE 1,2,3", 23, ""},
        {"LINHA 0,T/NADA", 23, ""},  // the splitting fails before any piece is valued
        {"CIRCULO 0,0,T", 32, "T"},
        {"LINHA T,0/1,1", 32, "T"},
        {"ELIPSE 0,0,1,T", 32, "T"},
        {"ESCALA T", 32, "T"},
        {"PONTO 0,NADA", 35, "NADA"},
        {"CIRCULO NADA,0,1", 35, "NADA"},
        {"PONTO V[9],1", 74, ""},
        {"ELIPSE 0,0,0,3", 69, ""},
        {"ELIPSE 1,1,0,0", 69, ""},
        {"PONTO 1+2,3", 69, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.comando);
        Cena cena;
        cena.roda("ESCALA 20");
        std::string detalhe;
        EXPECT_EQ(cena.codigo(caso.comando, &detalhe), caso.codigo);
        EXPECT_EQ(detalhe, caso.detalhe);
        EXPECT_TRUE(cena.novas().empty());
        EXPECT_EQ(cena.grafico.escala(), 20);
    }
}

// The width is rounded half to even (2.5 → 2, 3.5 → 4, 1.5 → 2, 2.51 → 3) and held between 1 and 4
// (0, −3 → 1; 9 and a huge value → 4). Only the leading number counts ("2,7" → 2, " 3" → 3), and
// an empty argument gives 1. The later LINHA must use the same width.
TEST(Grafico, TamanhoPontoArredondaELimita) {
    const std::pair<const char*, int> casos[] = {
        {"0", 1}, {"9", 4}, {"2.5", 2}, {"3.5", 4}, {"1.5", 2}, {"2.51", 3}, {"-3", 1},
        {"2,7", 2}, {" 3", 3}, {"R", 1}, {"", 1}, {"99999999999999", 4},
    };
    for (const auto& [argumento, largura] : casos) {
        SCOPED_TRACE(argumento);
        Cena cena;
        cena.define("R", "3");  // a name is not looked up: it reads as 0
        cena.roda(std::string("TAMANHOPONTO ") + argumento);
        EXPECT_EQ(cena.grafico.tamanho_ponto(), largura);
        cena.roda("LINHA 0,0/1,1");
        EXPECT_EQ(figura_unica(cena).largura, largura);
    }
}

// Each case follows ESCALA 50. Values below 10 and an empty argument give 10 rather than keeping
// 50, and a fraction such as 12.5 is kept. Unlike TAMANHOPONTO, a numeric variable is looked up: K
// = 30 → 30, while R = 2 falls below the minimum and gives 10.
TEST(Grafico, Escala) {
    const std::pair<const char*, double> casos[] = {
        {"ESCALA 5", 10}, {"ESCALA", 10}, {"ESCALA ", 10}, {"ESCALA 100", 100}, {"ESCALA 12.5", 12.5},
        {"ESCALA -50", 10}, {"ESCALA K", 30}, {"ESCALA R", 10},
    };
    for (const auto& [comando, escala] : casos) {
        SCOPED_TRACE(comando);
        Cena cena;
        cena.define("K", "30");
        cena.define("R", "2");
        cena.roda("ESCALA 50");
        cena.roda(comando);
        EXPECT_EQ(cena.grafico.escala(), escala);
        EXPECT_TRUE(cena.novas().empty());  // nothing is redrawn
    }
}

// PREPARA_GRAFICO's grid on a few sides: where the grid lines fall and where the frame ends.
TEST(Grafico, GeometriaDaGrade) {
    // The grid step is side/40 rounded half to even and at least 1: 331 → 8.275 → 8, 10 → 0.25 →
    // 1. In each case the first series runs from the centre outward and the second from 0. The
    // frame's far corner matches the end of the first vertical series.
    struct Caso {
        double lado;
        int passo;
        std::vector<double> verticais, horizontais;  // x (or y) of each grid line, in drawing order
        double x_max, y_max;
    };
    // Builds an inclusive series; every step used here is an integer, so the sums stay exact.
    auto serie = [](double de, double ate, double passo) {
        std::vector<double> v;
        for (double x = de; x <= ate; x += passo) v.push_back(x);
        return v;
    };
    auto junta = [](std::vector<double> a, const std::vector<double>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Caso casos[] = {
        {400, 10, junta(serie(200, 400, 10), serie(0, 200, 10)), junta(serie(210, 400, 10), serie(0, 190, 10)), 400, 400},
        // 420 / 40 = 10.5 and 500 / 40 = 12.5 round to the even neighbour; 460 / 40 = 11.5 up.
        {420, 10, junta(serie(210, 420, 10), serie(0, 210, 10)), junta(serie(220, 420, 10), serie(0, 200, 10)), 420, 420},
        {460, 12, junta(serie(230, 458, 12), serie(0, 228, 12)), junta(serie(242, 458, 12), serie(0, 228, 12)), 458, 458},
        {500, 12, junta(serie(250, 502, 12), serie(0, 240, 12)), junta(serie(262, 502, 12), serie(0, 240, 12)), 502, 502},
        {331, 8, junta(serie(165, 333, 8), serie(0, 160, 8)), junta(serie(173, 333, 8), serie(0, 160, 8)), 333, 333},
        // A tiny area still gets a step of 1, so the grid ends.
        {10, 1, junta(serie(5, 12, 1), serie(0, 5, 1)), junta(serie(6, 12, 1), serie(0, 3, 1)), 12, 12},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.lado);
        Cena cena(caso.lado);
        // TAMANHOPONTO 3 is set first so the test can check that grid lines still use width 1
        // while later figures use 3.
        cena.roda("TAMANHOPONTO 3");
        cena.roda("GRAFICO");
        EXPECT_TRUE(cena.area.visivel());
        EXPECT_EQ(cena.grafico.passo_grade(), caso.passo);
        const double c = cena.grafico.centro(), s = caso.lado;
        const Cor cinza{210, 210, 210};

        std::vector<double> verticais, horizontais;
        std::vector<Operacao> eixos_grade, simples;
        const auto ops = cena.novas();
        ASSERT_FALSE(ops.empty());
        EXPECT_EQ(ops[0].tipo, Tipo::Limpa);
        for (std::size_t i = 1; i < ops.size(); ++i) {
            const Operacao& op = ops[i];
            ASSERT_EQ(op.tipo, Tipo::Linha);
            EXPECT_EQ(op.largura, 1);
            // Plain-layer lines are gathered apart. On the grid layer, grey lines are grid lines
            // (vertical when a equals c, spanning 0 to the side), and any other line must be a
            // palette-0 axis.
            if (op.camada == Camada::Simples) {
                simples.push_back(op);
            } else if (op.cor == cinza) {
                if (op.a == op.c) {
                    EXPECT_EQ(op.b, 0);
                    EXPECT_EQ(op.d, s);
                    verticais.push_back(op.a);
                } else {
                    EXPECT_EQ(op.a, 0);
                    EXPECT_EQ(op.c, s);
                    EXPECT_EQ(op.b, op.d);
                    horizontais.push_back(op.b);
                }
            } else {
                EXPECT_EQ(op.cor, cor_da_paleta(0));
                eixos_grade.push_back(op);
            }
        }
        EXPECT_EQ(verticais, caso.verticais);
        EXPECT_EQ(horizontais, caso.horizontais);
        ASSERT_EQ(eixos_grade.size(), 2u);
        EXPECT_EQ((std::vector<double>{eixos_grade[0].a, eixos_grade[0].b, eixos_grade[0].c, eixos_grade[0].d}),
                  (std::vector<double>{c, 0, c, s}));
        EXPECT_EQ((std::vector<double>{eixos_grade[1].a, eixos_grade[1].b, eixos_grade[1].c, eixos_grade[1].d}),
                  (std::vector<double>{0, c, s, c}));

        // The plain layer: grey axes, then the frame from (0, 0) to (x_max, y_max).
        ASSERT_EQ(simples.size(), 6u);
        EXPECT_EQ(simples[0].cor, cor_da_paleta(7));
        EXPECT_EQ(simples[1].cor, cor_da_paleta(7));
        EXPECT_EQ(simples[0].a, c);
        EXPECT_EQ(simples[1].b, c);
        // The four grey frame lines must be vertical or horizontal; their extremes give the
        // frame's corners.
        double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
        for (std::size_t i = 2; i < 6; ++i) {
            EXPECT_EQ(simples[i].cor, cinza);
            EXPECT_TRUE(simples[i].a == simples[i].c || simples[i].b == simples[i].d);
            for (double x : {simples[i].a, simples[i].c}) min_x = std::min(min_x, x), max_x = std::max(max_x, x);
            for (double y : {simples[i].b, simples[i].d}) min_y = std::min(min_y, y), max_y = std::max(max_y, y);
        }
        EXPECT_EQ(min_x, 0);
        EXPECT_EQ(min_y, 0);
        EXPECT_EQ(max_x, caso.x_max);
        EXPECT_EQ(max_y, caso.y_max);

        // The figures after it keep the pen width.
        cena.roda("PONTO 0,0");
        EXPECT_EQ(figura_unica(cena).largura, 3);
    }
}

// LIMPAGRAFICO clears and redraws without the earlier point, yet keeps scale 20, colour 12 set by
// VERMELHO+ and width 3. At scale 20, PONTO 10,10 lands at (300, 100).
TEST(Grafico, LimpaGraficoApagaMasGuardaEscalaCorETamanho) {
    Cena cena;
    for (const char* comando : {"GRAFICO", "ESCALA 20", "CORPONTO VERMELHO+", "TAMANHOPONTO 3", "PONTO 1,1"})
        cena.roda(comando);
    cena.roda("LIMPAGRAFICO");
    const auto ops = cena.novas();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].tipo, Tipo::Limpa);
    for (const Operacao& op : ops) EXPECT_NE(op.tipo, Tipo::Ponto);
    EXPECT_EQ(cena.grafico.escala(), 20);
    EXPECT_EQ(cena.grafico.cor_ponto(), 12);
    EXPECT_EQ(cena.grafico.tamanho_ponto(), 3);
    cena.roda("PONTO 10,10");
    const Operacao op = figura_unica(cena);
    EXPECT_EQ(op.a, 300);
    EXPECT_EQ(op.b, 100);
    EXPECT_EQ(op.cor, cor_da_paleta(12));
    EXPECT_EQ(op.largura, 3);
}

TEST(Grafico, CorPontoEANovaExecucao) {
    // Each case follows CORPONTO AMARELO. AZUL gives 1 and CIANO+ with extra blanks gives 11. An
    // unknown name, a quoted name or an empty argument gives 0 instead of keeping the earlier
    // colour.
    const std::pair<const char*, int> casos[] = {
        {"CORPONTO AZUL", 1}, {"CORPONTO  CIANO+ ", 11}, {"CORPONTO ROSA", 0}, {"CORPONTO \"AZUL\"", 0}, {"CORPONTO", 0},
    };
    for (const auto& [comando, indice] : casos) {
        Cena cena;
        cena.roda("CORPONTO AMARELO");
        cena.roda(comando);
        EXPECT_EQ(cena.grafico.cor_ponto(), indice) << comando;
    }
    Cena cena;
    for (const char* comando : {"ESCALA 30", "CORPONTO VERDE", "TAMANHOPONTO 2"}) cena.roda(comando);
    // prepara_execucao resets only the colour index to 0; scale and pen width carry over.
    cena.grafico.prepara_execucao();
    EXPECT_EQ(cena.grafico.cor_ponto(), 0);
    EXPECT_EQ(cena.grafico.escala(), 30);
    EXPECT_EQ(cena.grafico.tamanho_ponto(), 2);
}

TEST(Grafico, GradeVisibilidadeEReempilhamento) {
    Cena cena;
    // reempilha answers false while the area is hidden and true once it is shown. Calling it
    // leaves the grid mark unchanged.
    EXPECT_FALSE(cena.grafico.reempilha());  // hidden: the window repaints instead
    cena.roda("GRAFICO");
    EXPECT_TRUE(cena.area.visivel());
    EXPECT_FALSE(cena.area.grade_marcada());
    cena.roda("HABILITAGRADE");
    EXPECT_TRUE(cena.area.grade_marcada());
    EXPECT_TRUE(cena.grafico.reempilha());
    EXPECT_TRUE(cena.area.grade_marcada());
    cena.roda("DESABILITAGRADE");
    EXPECT_FALSE(cena.area.grade_marcada());
    cena.roda("FECHAGRAFICO");
    EXPECT_FALSE(cena.area.visivel());
    EXPECT_FALSE(cena.grafico.reempilha());
    // A point drawn while the grid is hidden is on the grid layer too.
    cena.roda("PONTO 1,1");
    EXPECT_EQ(figura_unica(cena).tipo, Tipo::Ponto);
}

TEST(Grafico, PalavrasChave) {
    const std::pair<std::string_view, bool> casos[] = {
        {"GRAFICO", true}, {"GRÁFICO"_cp, true}, {"FECHAGRAFICO", true}, {"FECHAGRÁFICO"_cp, true},
        {"LIMPAGRAFICO", true}, {"LIMPAGRÁFICO"_cp, true}, {"HABILITAGRADE", true},
        {"DESABILITAGRADE", true}, {"ESCALA", true}, {"CORPONTO", true}, {"TAMANHOPONTO", true},
        {"PONTO", true}, {"CIRCULO", true}, {"CÍRCULO"_cp, true}, {"LINHA", true}, {"ELIPSE", true},
        {"GRAFICOS", false}, {"PONTOS", false}, {"grafico", false}, {"ESCREVA", false}, {"", false},
    };
    // Keywords match exactly and case-sensitively, with or without their accents. Plurals, lower
    // case and the empty word are rejected.
    for (const auto& [palavra, eh] : casos) EXPECT_EQ(Grafico::eh_comando(palavra), eh) << palavra;

    Cena cena;
    // An unrecognised keyword returns false and draws nothing.
    EXPECT_FALSE(cena.roda("PONTOS 1,1"));
    EXPECT_TRUE(cena.novas().empty());
    EXPECT_TRUE(cena.roda(std::string("GRÁFICO"_cp)));
    EXPECT_TRUE(cena.area.visivel());
    EXPECT_TRUE(cena.roda(std::string("FECHAGRÁFICO"_cp)));
    EXPECT_FALSE(cena.area.visivel());
    EXPECT_TRUE(cena.roda(std::string("LIMPAGRÁFICO"_cp)));
    EXPECT_EQ(cena.novas().front().tipo, Tipo::Limpa);
    EXPECT_TRUE(cena.roda(std::string("CÍRCULO"_cp) + " 0,0,1"));
    // At the default scale, a radius of 1 is 20 device units.
    EXPECT_EQ(figura_unica(cena).c, 20);
}

// texto_coordenada inverts the mapping and shows each value with one decimal as "( x , y )". At
// side 400 and scale 10, (250, 220) gives x = 50/20 = 2.5 and y = −20/20 = −1.0. At scale 12.5,
// (300, 150) gives 100 × 25/400 = 6.25 → 6.3 and 50 × 25/400 = 3.125 → 3.1. A very large scale is
// shown in full digits.
TEST(Grafico, TextoDaCoordenada) {
    struct Caso {
        double lado;
        const char* escala;
        double mx, my;
        const char* texto;
    };
    const Caso casos[] = {
        {400, "", 200, 200, "( 0.0 , 0.0 )"},
        {400, "", 250, 220, "( 2.5 , -1.0 )"},
        {400, "", 0, 0, "( -10.0 , 10.0 )"},
        {400, "", 400, 400, "( 10.0 , -10.0 )"},
        {401, "", 200, 200, "( 0.0 , 0.0 )"},
        // -0.04 and 0.04 both show as zero, without a sign.
        {400, "", 199.2, 199.2, "( 0.0 , 0.0 )"},
        // Halves round away from zero on the 15-digit value: -9.85 is -9.9, 0.15 is 0.2.
        {400, "", 3, 197, "( -9.9 , 0.2 )"},
        {400, "", 201, 201, "( 0.1 , -0.1 )"},
        {400, "1000", 0, 400, "( -1000.0 , -1000.0 )"},
        {400, "12.5", 300, 150, "( 6.3 , 3.1 )"},
        {400, "70000000000000000000000000000", 400, 200, "( 70000000000000000000000000000.0 , 0.0 )"},
        {400, "70000000000000000000000000000", 0, 200, "( -70000000000000000000000000000.0 , 0.0 )"},
    };
    for (const Caso& caso : casos) {
        Cena cena(caso.lado);
        cena.roda(std::string("ESCALA ") + caso.escala);
        EXPECT_EQ(cena.grafico.texto_coordenada(caso.mx, caso.my), caso.texto) << caso.mx << " " << caso.my;
    }
}

}  // namespace
}  // namespace zelvo
