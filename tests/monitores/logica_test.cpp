// What the board programs decide without a window: the file bridge's command lines and readings
// lines, its exchange files, and the HXP monitor's servo angles and output commands.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "monitores/comum/arquivos_ponte.h"
#include "monitores/comum/monitor_hxp.h"
#include "monitores/comum/ponte.h"

namespace zelvo::monitores {
namespace {

namespace fs = std::filesystem;

// The command bytes a plan sends, in order.
std::vector<int> enviados(const Efeitos& e) {
    std::vector<int> r;
    for (const Efeito& x : e)
        if (x.tipo == Efeito::Tipo::Envia) r.push_back(x.numero);
    return r;
}

// A line as a tick reads it: finished (a line end follows) or as far as the writer got.
LinhaLida inteira(const char* texto) { return {texto, true}; }
LinhaLida parte(const char* texto) { return {texto, false}; }

TEST(LinhaLeituras, DigitosComZerosAEsquerda) {
    struct Caso {
        placas::RelatorioHid relatorio;
        const char* linha;
    };
    const Caso casos[] = {
        {{0, 0, 12, 0, 255, 1, 1, 0, 1}, "00120000025501010001"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, "00000000000000000000"},
        {{0, 9, 255, 255, 255, 1, 1, 1, 1}, "02550255025501010101"},
        // A digital byte of three digits would shift the fields after it: it reads 99, still high.
        {{0, 0, 7, 8, 9, 100, 255, 0, 99}, "00070008000999990099"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(linha_leituras(c.relatorio), c.linha);
        EXPECT_EQ(linha_leituras(c.relatorio).size(), 20u);
    }
    EXPECT_EQ(linha_inicial_recebe.size(), 22u);
    EXPECT_EQ(linha_inicial_envia, std::string(22, '0'));
}

TEST(LinhaComando, LetraEArgumentoDeQuatro) {
    struct Caso {
        const char* linha;
        char letra;
        const char* argumento;
    };
    const Caso casos[] = {
        {"L3", 'L', "3   "}, {"R1090", 'R', "1090"}, {"S4180xyz", 'S', "4180"}, {"", ' ', "    "}, {"0000000000", '0', "0000"},
    };
    for (const Caso& c : casos) {
        const LinhaComando l = divide_linha(c.linha);
        EXPECT_EQ(l.letra, c.letra) << c.linha;
        EXPECT_EQ(l.argumento, c.argumento) << c.linha;
    }
    EXPECT_EQ(divide_linha("R1090").texto(), "R - 1090");
}

TEST(Ponte, UmComandoAgeUmaVezQuandoALinhaMuda) {
    Ponte p;
    const auto l2 = p.le(inteira("L2"), true);
    ASSERT_TRUE(l2);
    EXPECT_EQ(*l2, (Efeitos{Efeito::envia(5), Efeito::led(2, true), Efeito::saida(2, true)}));
    EXPECT_FALSE(p.le(inteira("L2"), true));  // the same line again: nothing
    EXPECT_EQ(enviados(*p.le(inteira("D2"), true)), std::vector<int>{6});
    // Not connected: no command, but the LED and the button follow.
    EXPECT_EQ(*p.le(inteira("L7"), false), (Efeitos{Efeito::led(7, true), Efeito::saida(7, true)}));
    // A file emptied for a moment while it is rewritten: the same command does not act again.
    EXPECT_FALSE(p.le(parte(""), true));
    EXPECT_FALSE(p.le(inteira("L7"), true));
    // An empty file that stays is a change: the same command written after it acts again.
    EXPECT_FALSE(p.le(parte(""), true));
    EXPECT_EQ(*p.le(parte(""), true), Efeitos{});
    EXPECT_EQ(enviados(*p.le(inteira("L7"), true)), std::vector<int>{15});
}

TEST(Ponte, LinhaEscritaPelaMetadeNaoAge) {
    // An editor that writes R2135 a byte at a time, each tick catching a little more of it:
    // servo 2 must not pass through 0 and 13 degrees on its way.
    Ponte p;
    for (const char* parcial : {"", "R", "R2", "R21", "R213", "R2135"}) EXPECT_FALSE(p.le(parte(parcial), true)) << parcial;
    EXPECT_EQ(enviados(*p.le(inteira("R2135"), true)), std::vector<int>{173});
    // The same line written again the same way acts no more.
    for (const char* parcial : {"", "R", "R2", "R21", "R213", "R2135"}) EXPECT_FALSE(p.le(parte(parcial), true)) << parcial;
    EXPECT_FALSE(p.le(inteira("R2135"), true));
    // A program that writes no line end: its line counts when the next tick reads it unchanged.
    EXPECT_FALSE(p.le(parte("L3"), true));
    EXPECT_EQ(enviados(*p.le(parte("L3"), true)), std::vector<int>{7});
    EXPECT_FALSE(p.le(parte("L3"), true));
    EXPECT_FALSE(p.le(inteira("L3"), true));
}

TEST(Ponte, ComandosDeServo) {
    struct Caso {
        const char* linha;
        std::vector<int> comandos;
        const char* caixa;
    };
    // Each line after a fresh bridge (all servos at 90).
    const Caso casos[] = {
        {"R1181", {124}, "180"},
        {"R4090", {47}, "90"},
        {"R1090", {94}, "90"},
        {"R3000", {192}, "0"},
        {"R4003", {32}, "3"},    // 3 / 6 = 0.5: halves to even
        {"R4009", {34}, "9"},    // 1.5 → 2
        {"R1-45", {64}, "0"},    // a negative angle is taken as 0, never another servo's byte
        {"R4-99", {32}, "0"},
        {"S1000", {26, 94, 64}, "0"},
        {"S4180", {26, 47, 62}, "180"},
    };
    for (const Caso& c : casos) {
        Ponte p;
        const auto e = p.le({c.linha, true}, true);
        ASSERT_TRUE(e) << c.linha;
        EXPECT_EQ(enviados(*e), c.comandos) << c.linha;
        ASSERT_FALSE(e->empty());
        EXPECT_EQ(e->back(), Efeito::caixa(c.linha[1] - '0', c.caixa)) << c.linha;
    }
}

TEST(Ponte, MovimentoLentoPartemDoAnguloAnterior) {
    Ponte p;
    p.le(inteira("R2090"), true);
    const Efeitos e = *p.le(inteira("S2045"), true);
    EXPECT_EQ(enviados(e), (std::vector<int>{26, 158, 143}));
    // 26, pause, the old position, pause, the new one; then the flash of output 1's LED.
    const Efeitos esperado{Efeito::envia(26),      Efeito::espera(100),    Efeito::envia(158),
                           Efeito::espera(100),    Efeito::envia(143),     Efeito::led(1, true),
                           Efeito::espera(100),    Efeito::led(1, false),  Efeito::saida(1, false),
                           Efeito::caixa(2, "45")};
    EXPECT_EQ(e, esperado);
    EXPECT_EQ(p.angulo_anterior(2), 45);
    // Not connected: nothing sent and no pauses but the flash; the angle is still kept.
    EXPECT_EQ(*p.le(inteira("S2000"), false),
              (Efeitos{Efeito::led(1, true), Efeito::espera(100), Efeito::led(1, false), Efeito::saida(1, false),
                       Efeito::caixa(2, "0")}));
    EXPECT_EQ(enviados(*p.le(inteira("S2090"), true)), (std::vector<int>{26, 128, 158}));
}

TEST(Ponte, LinhasQueNaoSaoComandoNadaFazem) {
    for (const char* linha : {"X1", "l2", "L8", "D-1", "L", "Lx", "L2.5", "R5090", "R0090", "R1", "R1abc", "S 090",
                              "0000000000000000000000", "0255025502550101010100"}) {
        Ponte p;
        const auto e = p.le({linha, true}, true);
        ASSERT_TRUE(e) << linha;
        EXPECT_TRUE(e->empty()) << linha;
        EXPECT_EQ(p.ultimo_comando(), linha);
    }
    // Blanks before a number are skipped, and reading stops where the number ends.
    Ponte p;
    EXPECT_EQ(enviados(*p.le(inteira("L 3"), true)), std::vector<int>{7});
    EXPECT_EQ(enviados(*p.le(inteira("D3xx"), true)), std::vector<int>{8});
    EXPECT_EQ(enviados(*p.le(inteira("R2 45"), true)), std::vector<int>{143});
}

TEST(ServoMonitor, AnguloArredondadoAoPasso) {
    struct Caso {
        int servo;
        double valor;
        int angulo, comando;
    };
    const Caso casos[] = {
        {1, 91, 90, 94}, {1, 92, 93, 95}, {4, 100, 102, 49}, {2, 90, 90, 158}, {3, 180, 180, 252},
        {4, 180, 180, 62}, {4, 179, 180, 62}, {1, 0, 0, 64}, {1, 1.4, 0, 64}, {1, 1.5, 3, 65},
    };
    for (const Caso& c : casos) {
        const auto a = angulo_no_passo(c.servo, c.valor);
        ASSERT_TRUE(a) << c.valor;
        EXPECT_EQ(*a, c.angulo) << c.servo << " " << c.valor;
        EXPECT_EQ(enviados(move_servo_monitor(c.servo, *a)), std::vector<int>{c.comando}) << c.servo << " " << c.valor;
    }
    EXPECT_FALSE(angulo_no_passo(1, 181));
    EXPECT_FALSE(angulo_no_passo(1, -1));
    EXPECT_EQ(texto_caixa(90), " 90");
    // The LED of the shared output lights, the bar follows, and after 100 ms the output is off.
    EXPECT_EQ(move_servo_monitor(2, 93), (Efeitos{Efeito::led(1, true), Efeito::envia(159), Efeito::barra(2, 93),
                                                  Efeito::espera(100), Efeito::led(1, false), Efeito::saida(1, false)}));
}

TEST(ServoMonitor, OkDaPonteTomaAParteInteira) {
    EXPECT_EQ(enviados(ok_servo_ponte(1, 92)), std::vector<int>{94});
    EXPECT_EQ(enviados(ok_servo_ponte(4, 100)), std::vector<int>{48});
    EXPECT_EQ(enviados(ok_servo_ponte(3, 180)), std::vector<int>{252});
    EXPECT_TRUE(ok_servo_ponte(1, 180.5).empty());
    EXPECT_TRUE(ok_servo_ponte(1, -0.5).empty());
}

TEST(SaidasMonitor, BotaoAlterna) {
    EXPECT_EQ(alterna_saida(5, false), (Efeitos{Efeito::saida(5, true), Efeito::led(5, true), Efeito::envia(11)}));
    EXPECT_EQ(alterna_saida(5, true), (Efeitos{Efeito::saida(5, false), Efeito::led(5, false), Efeito::envia(12)}));
}

TEST(NumeroDoTexto, SoQuandoHaUmNumero) {
    EXPECT_EQ(numero_do_texto(" 90"), 90);
    EXPECT_EQ(numero_do_texto("-1"), -1);
    EXPECT_EQ(numero_do_texto("12.5graus"), 12.5);
    EXPECT_EQ(numero_do_texto(".5"), 0.5);
    for (const char* t : {"", "   ", "abc", "-", ".", "-.x"}) EXPECT_FALSE(numero_do_texto(t)) << t;
    // Too small to store is 0, so a servo box holding it moves the servo to 0; too large is none.
    EXPECT_EQ(numero_do_texto("1e-400"), 0);
    EXPECT_EQ(numero_do_texto("-1E-400"), 0);
    EXPECT_FALSE(numero_do_texto("1e400"));
}

TEST(Animacao, ParesDepoisTodosDepoisNenhum) {
    const auto& a = animacao_conexao();
    auto acesos = [](const LedsAcesos& l) {
        std::string s;
        for (std::size_t k = 0; k < 8; ++k)
            if (l[k]) s += char('0' + k);
        return s;
    };
    const char* esperado[] = {"07", "16", "25", "34", "25", "16", "07", "01234567", ""};
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(acesos(a[i]), esperado[i]) << i;
}

class ArquivosPonte : public ::testing::Test {
protected:
    void SetUp() override {
        pasta_ = fs::temp_directory_path() / ("zelvo_ponte_" + std::to_string(::getpid()));
        fs::remove_all(pasta_);
        fs::create_directories(pasta_);
    }
    void TearDown() override { fs::remove_all(pasta_); }
    static std::string conteudo(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    fs::path pasta_;
};

TEST_F(ArquivosPonte, PrimeiraLinhaEFimDeLinha) {
    const fs::path a = pasta_ / "envia.txt";
    EXPECT_FALSE(le_primeira_linha(a));  // missing: try again later
    struct Caso {
        const char* conteudo;
        const char* linha;
        bool terminada;
    };
    const Caso casos[] = {
        {"L3\r\nD4\r\n", "L3", true}, {"L3", "L3", false}, {"L3\n", "L3", true}, {"L3\rX", "L3", true}, {"", "", false},
    };
    for (const Caso& c : casos) {
        std::ofstream(a, std::ios::binary | std::ios::trunc) << c.conteudo;
        const auto l = le_primeira_linha(a);
        ASSERT_TRUE(l) << c.conteudo;
        EXPECT_EQ(l->texto, c.linha) << c.conteudo;
        EXPECT_EQ(l->terminada, c.terminada) << c.conteudo;
    }
    // Something that is no regular file is not read (and a FIFO does not hang the reader).
    fs::remove(a);
    ASSERT_EQ(::mkfifo(a.c_str(), 0600), 0);
    EXPECT_FALSE(le_primeira_linha(a));
    fs::remove(a);
    fs::create_directory(a);
    EXPECT_FALSE(le_primeira_linha(a));
}

TEST_F(ArquivosPonte, EscritaSubstituiOArquivoInteiro) {
    const fs::path a = pasta_ / "recebe.txt";
    ASSERT_EQ(escreve_linha(a, "0255025502550101010100"), 0);
    EXPECT_EQ(conteudo(a), "0255025502550101010100\r\n");
    // A reader holding the old file keeps reading the old line whole.
    std::ifstream velho(a, std::ios::binary);
    ASSERT_EQ(escreve_linha(a, ""), 0);
    EXPECT_EQ(conteudo(a), "\r\n");
    std::string linha;
    std::getline(velho, linha);
    EXPECT_EQ(linha, "0255025502550101010100\r");
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()), 1);
    // A symlink in the file's place is replaced, never written through.
    const fs::path outro = pasta_ / "outro.txt";
    std::ofstream(outro) << "do usuário";
    fs::remove(a);
    fs::create_symlink(outro, a);
    ASSERT_EQ(escreve_linha(a, "00120000025501010001"), 0);
    EXPECT_FALSE(fs::is_symlink(a));
    EXPECT_EQ(conteudo(outro), "do usuário");
    // The folder went missing: made again.
    fs::remove_all(pasta_);
    ASSERT_EQ(escreve_linha(a, "00120000025501010001"), 0);
    EXPECT_EQ(conteudo(a), "00120000025501010001\r\n");
    // Places that cannot be written: the reason, nothing left behind.
    const fs::path pasta_arquivo = pasta_ / "arquivo";
    std::ofstream(pasta_arquivo) << "x";
    EXPECT_EQ(escreve_linha(pasta_arquivo / "recebe.txt", "x"), ENOTDIR);
    fs::remove(a);
    fs::create_directories(a / "dentro");
    EXPECT_EQ(escreve_linha(a, "x"), EISDIR);
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace zelvo::monitores
