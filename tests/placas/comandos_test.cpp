// The board statements against the simulated HXP board and a simulated PME port: the reports and
// messages they send, in order, the pauses, the panel and the readings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "placas/comandos_placa.h"
#include "placas/falha_placa.h"
#include "plataforma/memoria/placa_hxp_simulada.h"
#include "plataforma/memoria/porta_pme_simulada.h"

namespace zelvo::placas {
namespace {

namespace fs = std::filesystem;
using plataforma::EstadoHxpSimulada;

std::vector<std::string> linhas(const fs::path& arquivo) {
    std::ifstream f(arquivo);
    std::vector<std::string> r;
    for (std::string l; std::getline(f, l);) r.push_back(l);
    return r;
}

// One report line per command, as ZELVO_HID_REGISTRO writes them.
std::vector<std::string> relatorios(std::initializer_list<int> comandos) {
    std::vector<std::string> r;
    for (int c : comandos) r.push_back("0 " + std::to_string(c) + " 0 0 0 0 0 0 0");
    return r;
}

class Placas : public ::testing::Test {
protected:
    Placas()
        : registro_(fs::temp_directory_path() / ("zelvo_hid_" + std::to_string(::getpid()) + "_" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          placa_(EstadoHxpSimulada{}, plataforma::ArquivoRegistro(registro_)),
          hxp_(placa_),
          pme_(porta_),
          comandos_(hxp_, pme_, [this](int ms) { pausas_.push_back(ms); }) {
        hxp_.conecta();
        placa_.entrega_avisos();
    }
    ~Placas() override { fs::remove(registro_); }

    // The reports logged since the last call.
    std::vector<std::string> enviados() {
        auto todas = linhas(registro_);
        std::vector<std::string> novas(todas.begin() + static_cast<long>(lidas_), todas.end());
        lidas_ = todas.size();
        return novas;
    }

    fs::path registro_;
    plataforma::PlacaHxpSimulada placa_;
    plataforma::PortaPmeSimulada porta_;
    LigacaoHxp hxp_;
    LigacaoPme pme_;
    std::vector<int> pausas_;
    ComandosPlaca comandos_;
    std::size_t lidas_ = 0;
};

TEST_F(Placas, HxpSaidasEPadrao) {
    EXPECT_EQ(hxp_.placa_conectada(), 1);
    EXPECT_EQ(hxp_.modo(), ModoSondagem::Todos);
    comandos_.p_saidas(5);
    EXPECT_EQ(enviados(), relatorios({1, 4, 5, 8, 10, 12, 14, 16}));
    EXPECT_EQ(hxp_.painel().leds, (std::array<bool, 8>{true, false, true, false, false, false, false, false}));
    comandos_.saida(3, true);
    comandos_.saida(2.5, false);  // output 2, not "2.5 × 2 + 2"
    comandos_.saida(8, true);     // nothing, no error
    comandos_.saida(-1, true);
    comandos_.saida(99, false);
    EXPECT_EQ(enviados(), relatorios({7, 6}));
    EXPECT_TRUE(hxp_.painel().leds[3]);
    EXPECT_FALSE(hxp_.painel().leds[2]);
    comandos_.p_saidas(-3);  // every bit clear
    EXPECT_EQ(enviados(), relatorios({2, 4, 6, 8, 10, 12, 14, 16}));
    EXPECT_TRUE(pausas_.empty());
}

TEST_F(Placas, HxpServos) {
    comandos_.servo(2, 90, false);
    EXPECT_EQ(enviados(), relatorios({158}));
    EXPECT_EQ(pausas_, std::vector<int>{100});
    EXPECT_FALSE(hxp_.painel().leds[1]);  // lit, then dark after the pause
    comandos_.servo(4, 200, false);
    EXPECT_EQ(enviados(), relatorios({62}));
    pausas_.clear();
    // Slow: 26, the previous position, the new one, with a pause after each.
    comandos_.servo(2, 30, true);
    EXPECT_EQ(enviados(), relatorios({26, 158, 138}));
    EXPECT_EQ(pausas_, (std::vector<int>{100, 100, 100}));
    pausas_.clear();
    comandos_.servo(1, 0, true);  // never moved: previous angle 0
    EXPECT_EQ(enviados(), relatorios({26, 64, 64}));
    // A fractional angle: the quotient is rounded once, and so is the slow move's first
    // position, which starts from the angle as it was given.
    comandos_.servo(1, 7.5, false);
    comandos_.servo(2, 4.5, false);
    comandos_.servo(1, 0, true);
    EXPECT_EQ(enviados(), relatorios({66, 130, 26, 66, 64}));
    // Servo 5: nothing is sent and no time passes.
    pausas_.clear();
    comandos_.servo(5, 90, false);
    comandos_.servo(5, 90, true);
    EXPECT_TRUE(enviados().empty());
    EXPECT_TRUE(pausas_.empty());
    EXPECT_THROW(comandos_.servo(1, -1, false), FalhaPlaca);
    EXPECT_TRUE(enviados().empty());
}

TEST_F(Placas, HxpLeiturasSondagemEDesligamento) {
    placa_.aplica(EstadoHxpSimulada{true, {10, 20, 30}, {0, 1, 0, 5}});
    hxp_.mostra_painel();
    hxp_.tique_sondagem();
    placa_.entrega_avisos();
    EXPECT_EQ(enviados(), relatorios({25}));
    EXPECT_EQ(hxp_.analogica(2), 20);
    EXPECT_EQ(hxp_.digital(4), 5);
    EXPECT_EQ(hxp_.painel().digitais[0], "0");
    EXPECT_TRUE(hxp_.painel().marcas[0]);
    EXPECT_EQ(hxp_.painel().digitais[3], "1");
    EXPECT_EQ(hxp_.painel().analogicas[2], " 30");

    comandos_.sondagem("DIGITAIS", true);
    EXPECT_EQ(hxp_.modo(), ModoSondagem::Digital);
    hxp_.tique_sondagem();
    comandos_.sondagem("ANALOGICAS", true);
    EXPECT_EQ(hxp_.modo(), ModoSondagem::Todos);
    comandos_.sondagem("DIGITAIS", false);
    hxp_.tique_sondagem();
    EXPECT_EQ(enviados(), relatorios({18, 17}));
    try {
        comandos_.sondagem("TUDO", true);
        ADD_FAILURE();
    } catch (const FalhaPlaca& f) {
        EXPECT_EQ(f.codigo, 17);
    }

    placa_.aplica(EstadoHxpSimulada{false, {}, {}});
    placa_.entrega_avisos();
    EXPECT_EQ(hxp_.placa_conectada(), 0);
    EXPECT_EQ(hxp_.modo(), ModoSondagem::Nenhum);
    EXPECT_TRUE(hxp_.painel().reset);
    EXPECT_FALSE(hxp_.painel().energia);
    // Unplugged: commands go nowhere, ATIVE changes nothing but still checks its argument.
    comandos_.saida(1, true);
    comandos_.sondagem("DIGITAIS", true);
    EXPECT_EQ(hxp_.modo(), ModoSondagem::Nenhum);
    EXPECT_THROW(comandos_.sondagem("X", false), FalhaPlaca);
    EXPECT_TRUE(enviados().empty());
    // The last good report stays.
    EXPECT_EQ(hxp_.analogica(2), 20);

    placa_.aplica(EstadoHxpSimulada{});
    placa_.entrega_avisos();
    EXPECT_EQ(hxp_.placa_conectada(), 1);
    EXPECT_EQ(hxp_.modo(), ModoSondagem::Todos);
    hxp_.encerra();
    EXPECT_EQ(enviados(), relatorios({24}));
}

TEST_F(Placas, PmeDepoisDeAbraPme) {
    try {
        comandos_.abra_pme("");
        ADD_FAILURE();
    } catch (const FalhaPlaca& f) {
        EXPECT_EQ(f.codigo, 79);
    }
    EXPECT_FALSE(comandos_.pme_aberta());
    comandos_.abra_pme("ttyUSB0");
    comandos_.abra_pme("ttyUSB0");  // a second one keeps the open port
    EXPECT_TRUE(comandos_.pme_aberta());
    comandos_.p_saidas(300);  // nothing sent before a valid pattern
    comandos_.p_saidas(255);
    comandos_.p_saidas(300);
    comandos_.saida(0, true);
    comandos_.saida(7.5, false);  // 8: nothing
    comandos_.saida(6.5, false);  // 6
    comandos_.servo(1, 90, false);
    comandos_.servo(5, 10, true);
    EXPECT_EQ(porta_.escritas(),
              (std::vector<std::string>{"@Pzzk*", "@Pzzk*", "@S0L *", "@S6D *", "@B1z *", "@A5* *"}));
    EXPECT_EQ(pausas_, (std::vector<int>{100, 100}));
    EXPECT_TRUE(enviados().empty());  // nothing went to the HXP board
}

TEST(LigacaoPme, TiquesLeemOQuadroDeCadaTique) {
    plataforma::PortaPmeSimulada porta({"E1*0*1*1*512*0*3*1023*7*9*", "", "E0*0*0*0*1*2*3*4*5*", "*6*"});
    LigacaoPme pme(porta);
    pme.tique();  // not open: nothing is read
    pme.abre("simulada");
    pme.tique();
    EXPECT_EQ(pme.leituras(), (LeiturasPme{1, 0, 1, 1, 512, 0, 3, 1023, 7, 9}));
    pme.tique();
    // A frame that arrives across two ticks: its first part is read as far as it goes, the
    // rest (short) is dropped.
    pme.tique();
    pme.tique();
    EXPECT_EQ(pme.leituras(), (LeiturasPme{0, 0, 0, 0, 1, 2, 3, 4, 5, 9}));
    pme.tique();
    EXPECT_EQ(pme.leituras(), (LeiturasPme{0, 0, 0, 0, 1, 2, 3, 4, 5, 9}));
}

class PortaSemPermissao : public plataforma::PortaPmeSimulada {
public:
    plataforma::AberturaPorta abre(const std::string&) override { return plataforma::AberturaPorta::SemPermissao; }
};

TEST(LigacaoPme, SemPermissaoDizOQueFazer) {
    PortaSemPermissao porta;
    LigacaoPme pme(porta);
    try {
        pme.abre("ttyUSB0");
        ADD_FAILURE();
    } catch (const FalhaPlaca& f) {
        EXPECT_EQ(f.codigo, 69);
        EXPECT_NE(f.detalhe.find("dialout"), std::string::npos);
        EXPECT_NE(f.detalhe.find("ttyUSB0"), std::string::npos);
    }
    EXPECT_FALSE(pme.aberta());
}

TEST(EstadoHxp, LinhasDoArquivoDeEstado) {
    EXPECT_EQ(plataforma::le_estado_hxp("ligada 1 2 3 0 1 0 255"),
              (EstadoHxpSimulada{true, {1, 2, 3}, {0, 1, 0, 255}}));
    EXPECT_EQ(plataforma::le_estado_hxp("desligada\r")->ligada, false);
    for (std::string_view ruim : {"", "ligada", "ligada 1 2 3 4 5 6", "ligada 1 2 3 4 5 6 256", "ligada 1 2 3 4 5 6 x",
                                  "desligada 1", "LIGADA 0 0 0 1 1 1 1"})
        EXPECT_FALSE(plataforma::le_estado_hxp(ruim)) << ruim;
}

}  // namespace
}  // namespace zelvo::placas
