// PME messages and input frames, HXP command codes, the polling table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "placas/falha_placa.h"
#include "placas/hxp.h"
#include "placas/numeros.h"
#include "placas/protocolo_pme.h"
#include "placas/quadro_pme.h"
#include "placas/sondagem.h"

namespace zelvo::placas {
namespace {

std::string bytes(std::initializer_list<int> codigos) {
    std::string s;
    for (int c : codigos) s += static_cast<char>(c);
    return s;
}

TEST(PadraoSaidas, TresCaracteresPorFaixa) {
    struct Caso {
        double v;
        std::string esperado;
    };
    const std::vector<Caso> casos = {
        {0, "@P   *"},
        {5, "@P%  *"},
        {90, "@Pz  *"},
        {91, "@Pz! *"},
        {180, "@Pzz *"},
        {181, "@Pzz!*"},
        {255, "@Pzzk*"},
        {2.5, "@P\"  *"},  // whole by halves to even: 2
        {3.5, "@P$  *"},   // 4
    };
    for (const Caso& c : casos) {
        PadraoSaidas p;
        EXPECT_EQ(p.mensagem(c.v), c.esperado) << c.v;
    }
}

TEST(PadraoSaidas, AcimaDe255RepeteOUltimoEAntesDeleNadaEnvia) {
    PadraoSaidas p;
    EXPECT_EQ(p.mensagem(256), std::nullopt);  // no pattern sent yet: no NUL characters go out
    EXPECT_EQ(p.mensagem(200), "@Pzz4*");
    EXPECT_EQ(p.mensagem(1000), "@Pzz4*");
    p.reinicia();
    EXPECT_EQ(p.mensagem(300), std::nullopt);
}

TEST(PadraoSaidas, NegativoEhErro69) {
    for (double v : {-1.0, -0.6, -1000.0, 1e300}) {
        PadraoSaidas p;
        try {
            p.mensagem(v);
            ADD_FAILURE() << v;
        } catch (const FalhaPlaca& f) {
            EXPECT_EQ(f.codigo, 69) << v;
        }
    }
    PadraoSaidas p;
    EXPECT_EQ(p.mensagem(-0.5), "@P   *");  // rounds to 0
}

TEST(MensagensPme, SaidasEServos) {
    EXPECT_EQ(mensagem_saida(0, true), "@S0L *");
    EXPECT_EQ(mensagem_saida(7, false), "@S7D *");
    EXPECT_EQ(mensagem_servo(1, angulo_servo(90), false), "@B1z *");
    EXPECT_EQ(mensagem_servo(1, angulo_servo(200), false), "@B1zz*");
    EXPECT_EQ(mensagem_servo(3, angulo_servo(45), true), "@A3M *");
    EXPECT_EQ(mensagem_servo(5, angulo_servo(91), false), "@B5z!*");
    EXPECT_EQ(angulo_servo(0.5), 0);
    EXPECT_EQ(angulo_servo(1.5), 2);
    EXPECT_THROW(angulo_servo(-1), FalhaPlaca);
}

TEST(MensagensPme, LidasPorPosicao) {
    for (int v : {0, 1, 90, 91, 180, 181, 255}) {
        PadraoSaidas p;
        const auto m = le_mensagem_pme(*p.mensagem(v));
        ASSERT_TRUE(m) << v;
        EXPECT_EQ(m->tipo, MensagemPme::Tipo::Padrao);
        EXPECT_EQ(m->valor, v);
    }
    for (int a : {0, 45, 90, 91, 180}) {
        const auto m = le_mensagem_pme(mensagem_servo(4, a, true));
        ASSERT_TRUE(m) << a;
        EXPECT_EQ(m->tipo, MensagemPme::Tipo::ServoLento);
        EXPECT_EQ(m->numero, 4);
        EXPECT_EQ(m->valor, a);
    }
    const auto s = le_mensagem_pme("@S3L *");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->ligada);
    EXPECT_EQ(s->numero, 3);
    EXPECT_EQ(descreve(*s), "Saída 3 ligada");
    for (std::string_view ruim : {"@S8L *", "@S3X *", "@S3L  ", "#S3L *", "@B6z *", "@Q1234", "@S3L"})
        EXPECT_FALSE(le_mensagem_pme(ruim)) << ruim;
}

TEST(RegistroPme, EscapasDeIdaEVolta) {
    EXPECT_EQ(escapa_registro("@P   *"), "@P   *");
    EXPECT_EQ(escapa_registro(bytes({'@', 'P', 0, 10, '\\', 127, 200, '*'})), "@P\\x00\\x0A\\x5C\\x7F\\xC8*");
    EXPECT_EQ(desescapa_registro("E1*\\x0a\\x5c\\x5C*"), bytes({'E', '1', '*', 10, '\\', '\\', '*'}));
    EXPECT_EQ(desescapa_registro("a\\xZ1\\x"), "a\\xZ1\\x");  // no escape: taken as it stands
}

TEST(QuadroPme, LeiturasDoQuadro) {
    struct Caso {
        std::string recebido;
        LeiturasPme esperado;
    };
    const LeiturasPme antes = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    const std::vector<Caso> casos = {
        {"E1*0*1*1*512*0*3*1023*7*9*", {1, 0, 1, 1, 512, 0, 3, 1023, 7, 9}},
        // Garbage before the E, values with blanks and fractions (halves to even).
        {"xx*3*E 1 *0*1.5*2.5*51 2*0*3*1023*7*9*", {1, 0, 2, 2, 512, 0, 3, 1023, 7, 9}},
        // Short: fewer than 16 characters change nothing.
        {"E1*0*1*1*5*0*3*", antes},
        // No E.
        {"1*0*1*1*512*0*3*1023*7*9*", antes},
        // No "*" left after A1: the rest keep their values.
        {"E1*0*1*1*512*0*3", {1, 0, 1, 1, 512, 0, 9, 9, 9, 9}},
        // A value that does not fit 16 bits keeps its reading; the frame goes on.
        {"E1*70000*1*1*-40000*0*3*1023*7*9*", {1, 9, 1, 1, 9, 0, 3, 1023, 7, 9}},
        // Text where a number should be reads as 0, and so does a number too small to store;
        // one too large keeps its reading.
        {"E1*abc*1*1*512*0*3*1023*7*9*", {1, 0, 1, 1, 512, 0, 3, 1023, 7, 9}},
        {"E1*1e-400*1*1*512*0*3*1e400*7*9*", {1, 0, 1, 1, 512, 0, 3, 9, 7, 9}},
        // Two frames: the first E wins and its fields are read in order.
        {"E1*1*1*1*1*1*1*1*1*1*E2*2*", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Caso& c : casos) {
        LeiturasPme l = antes;
        analisa_quadro(c.recebido, l);
        EXPECT_EQ(l, c.esperado) << c.recebido;
    }
}

// Everything that arrived between two waits, read at once: the frames count in the order they
// came, so the newest complete one wins.
TEST(QuadroPme, QuadrosAcumuladosOMaisNovoCompletoVence) {
    struct Caso {
        std::string recebido;
        LeiturasPme esperado;
    };
    const LeiturasPme antes = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    const LeiturasPme exemplo = {1, 0, 1, 1, 512, 0, 3, 1023, 7, 9};
    const std::vector<Caso> casos = {
        {"E1*1*1*1*1*1*1*1*1*1*E2*2*2*2*2*2*2*2*2*2*", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        // A frame still arriving at the wait is left out.
        {"E1*0*1*1*512*0*3*1023*7*9*E2*2*2*2*2*2*2*", exemplo},
        // The tail of a frame that began before, then a whole one.
        {"3*1023*7*9*E1*0*1*1*512*0*3*1023*7*9*", exemplo},
        // A frame cut short by a newer "E" is not complete, though stars follow.
        {"E5*5*5*E1*0*1*1*512*0*3*1023*7*9*", exemplo},
        // Garbage between frames.
        {"E2*2*2*2*2*2*2*2*2*2*\\x00zz**E1*0*1*1*512*0*3*1023*7*9*", exemplo},
        // A number the newest frame garbles keeps what the frame before it gave.
        {"E1*2*3*4*5*6*7*8*9*10*E0*0*0*0*0*70000*0*0*0*0*", {0, 0, 0, 0, 0, 6, 0, 0, 0, 0}},
        // No complete frame: one tick's reading (16 characters or more, from the first "E").
        {"E1*0*1*1*512*0*3", {1, 0, 1, 1, 512, 0, 9, 9, 9, 9}},
        {"4*E5*5*5*5*", antes},
        {"", antes},
    };
    for (const Caso& c : casos) {
        LeiturasPme l = antes;
        analisa_quadros_acumulados(desescapa_registro(c.recebido), l);
        EXPECT_EQ(l, c.esperado) << c.recebido;
    }
}

TEST(Numeros, ValorInicialEInteiroPar) {
    const double infinito = HUGE_VAL;
    const struct {
        const char* texto;
        double valor;
    } casos[] = {
        {"12abc", 12},
        {" -3.5e1x", -35},
        {"1 0 2 3", 1023},
        {".", 0},
        {"", 0},
        {"4e", 4},
        // Beyond a double: too large is an infinity, too small to store is 0.
        {"1e400", infinito},
        {"-1e400", -infinito},
        {"1e-400", 0},
        {"-1e-400", 0},
        {"0.0001e-320", 0},
        {"1e-310", 1e-310},  // below the normal range, still stored
        {"123456789012345678901234567890e-400", 0},
        {"0.000001e312", 1e306},
        {"1000000000000000000000000000000000000000e-50", 1e-11},
        {"1e-99999999999999999999", 0},
        {"1e99999999999999999999", infinito},
    };
    for (const auto& c : casos) EXPECT_EQ(valor_inicial(c.texto), c.valor) << c.texto;
    EXPECT_EQ(inteiro_par(2.5), 2);
    EXPECT_EQ(inteiro_par(-2.5), -2);
    EXPECT_EQ(inteiro_par(3.5), 4);
    EXPECT_EQ(inteiro_par(1e12), std::nullopt);
}

TEST(Hxp, ComandosDeServoERelatorio) {
    const struct {
        int servo;
        double angulo;
        int comando;
    } casos[] = {
        {2, 90, 158}, {4, 180, 62}, {1, 0, 64}, {1, 180, 124}, {3, 180, 252},
        {1, 4, 65},     // 1.33 → 1
        {4, 9, 34},     // 1.5 → 2
        {4, 15, 34},    // 2.5 → 2
        // Rounded once, the quotient: the angle is not made whole first.
        {1, 7.5, 66},   // 2.5 → 2 (8 ÷ 3 would give 67)
        {2, 4.5, 130},  // 1.5 → 2 (4 ÷ 3 would give 129)
        {4, 8.9, 33},   // 1.48 → 1 (9 ÷ 6 would give 34)
        {3, 1.4, 192},  // 0.47 → 0
    };
    for (const auto& c : casos) EXPECT_EQ(comando_servo_hxp(c.servo, c.angulo), c.comando) << c.servo << " " << c.angulo;
    EXPECT_EQ(comando_servo_hxp(5, 90), std::nullopt);
    EXPECT_THROW(comando_servo_hxp(4, -200), FalhaPlaca);
    EXPECT_EQ(relatorio_saida(25), (RelatorioHid{0, 25, 0, 0, 0, 0, 0, 0, 0}));
}

// Every cell of the ATIVE/DESATIVE table.
TEST(Sondagem, TabelaDeModos) {
    using M = ModoSondagem;
    using T = TipoEntradas;
    struct Linha {
        bool ative;
        T tipo;
        M de_analogico, de_digital, de_todos, de_nenhum;
    };
    const Linha tabela[] = {
        {true, T::Digitais, M::Todos, M::Digital, M::Digital, M::Digital},
        {true, T::Analogicas, M::Analogico, M::Todos, M::Analogico, M::Analogico},
        {false, T::Digitais, M::Nenhum, M::Nenhum, M::Analogico, M::Nenhum},
        {false, T::Analogicas, M::Nenhum, M::Nenhum, M::Digital, M::Nenhum},
    };
    for (const Linha& l : tabela) {
        EXPECT_EQ(muda_modo(M::Analogico, l.ative, l.tipo), l.de_analogico);
        EXPECT_EQ(muda_modo(M::Digital, l.ative, l.tipo), l.de_digital);
        EXPECT_EQ(muda_modo(M::Todos, l.ative, l.tipo), l.de_todos);
        EXPECT_EQ(muda_modo(M::Nenhum, l.ative, l.tipo), l.de_nenhum);
    }
    EXPECT_EQ(comando_sondagem(M::Todos), 25);
    EXPECT_EQ(periodo_sondagem_ms(M::Todos), 200);
    EXPECT_EQ(comando_sondagem(M::Digital), 18);
    EXPECT_EQ(comando_sondagem(M::Analogico), 17);
    EXPECT_EQ(periodo_sondagem_ms(M::Analogico), 50);
    EXPECT_EQ(comando_sondagem(M::Nenhum), 0);
    T t{};
    EXPECT_TRUE(le_tipo_entradas(" DIGITAIS ", t));
    EXPECT_EQ(t, T::Digitais);
    EXPECT_TRUE(le_tipo_entradas("ANAL\xD3GICAS", t));
    EXPECT_EQ(t, T::Analogicas);
    EXPECT_FALSE(le_tipo_entradas("DIGITAL", t));
    EXPECT_FALSE(le_tipo_entradas("", t));
}

}  // namespace
}  // namespace zelvo::placas
