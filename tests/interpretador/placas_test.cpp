// The board statements inside a run: what the run's end sends, what survives CHAME, how a port
// the user may not open is reported, and the panel.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "interpretador/interpretador.h"
#include "plataforma/memoria/placa_hxp_simulada.h"
#include "plataforma/memoria/porta_pme_simulada.h"
#include "plataforma/memoria/superficies_memoria.h"

namespace zelvo {
namespace {

namespace fs = std::filesystem;

class PortaContada : public plataforma::PortaPmeSimulada {
public:
    plataforma::AberturaPorta abre(const std::string& nome) override {
        ++aberturas;
        if (sem_permissao) return plataforma::AberturaPorta::SemPermissao;
        return PortaPmeSimulada::abre(nome);
    }
    bool perdida() const override { return sumiu; }
    void fecha() override {
        sumiu = false;
        PortaPmeSimulada::fecha();
    }
    int aberturas = 0;
    bool sem_permissao = false;
    bool sumiu = false;  // the device has gone (a read or a write failed)
};

struct HospedeiroPlacas : plataforma::Hospedeiro {
    void relata_erro(const plataforma::RelatorioErro& r) override { relatorio = r; }
    plataforma::Data hoje() override { return {}; }
    plataforma::BibliotecaHid* biblioteca_hid() override { return &placa; }
    plataforma::PortaSerial* porta_pme() override { return &porta; }
    std::string porta_escolhida() override { return "ttyUSB0"; }
    void mostra_placa() override { ++paineis; }

    explicit HospedeiroPlacas(const fs::path& registro)
        : placa(plataforma::EstadoHxpSimulada{}, plataforma::ArquivoRegistro(registro)) {}
    plataforma::PlacaHxpSimulada placa;
    PortaContada porta;
    plataforma::RelatorioErro relatorio;
    int paineis = 0;
};

class PlacasNaExecucao : public ::testing::Test {
protected:
    PlacasNaExecucao() {
        // The simulated board's notifications, as a host delivers them after building the run.
        hospedeiro.placa.entrega_avisos();
    }
    ~PlacasNaExecucao() override { fs::remove_all(pasta); }

    // The reports the board received, one "0 c 0 0 0 0 0 0 0" line each: the command bytes.
    std::vector<int> comandos() const {
        std::ifstream f(pasta / "hid.txt");
        std::vector<int> r;
        for (int a, c, resto; f >> a >> c;) {
            for (int k = 0; k < 7; ++k) f >> resto;
            r.push_back(c);
        }
        return r;
    }

    const fs::path pasta = fs::temp_directory_path() / ("zelvo_placas_execucao_" + std::to_string(::getpid()));
    plataforma::SuperficiesMemoria superficies;
    // The folder is made before the board creates its log in it.
    HospedeiroPlacas hospedeiro{(fs::create_directories(pasta), pasta / "hid.txt")};
    GeradorAleatorio gerador{1};
    Interpretador interpretador{superficies, hospedeiro, gerador};
};

TEST_F(PlacasNaExecucao, SemPermissaoNaPortaORelatorioDizOQueFazer) {
    hospedeiro.porta.sem_permissao = true;
    interpretador.define_programa("ROTINA\r\nABRA_PME\r\nFIMROTINA");
    EXPECT_EQ(interpretador.inicia(), Espera::Erro);
    EXPECT_EQ(hospedeiro.relatorio.codigo, 69);
    const std::string& m = hospedeiro.relatorio.mensagem;
    EXPECT_EQ(m.rfind("Erro de Run-Time. ", 0), 0u) << m;
    EXPECT_NE(m.find("dialout"), std::string::npos) << m;
    EXPECT_NE(m.find("ttyUSB0"), std::string::npos) << m;
}

// A board lost while the program waits stops the run at the next statement that reads or
// writes it, with error 69 and what happened; until then (and without such a statement) the
// run goes on.
TEST_F(PlacasNaExecucao, PlacaPerdidaParaAExecucaoNoProximoUso) {
    struct Caso {
        const char* depois;  // the lines after the wait
        int linha_do_erro;   // 0: the run ends at the end panel
    };
    const Caso casos[] = {
        {"ESCREVA \"1\"\r\nESCREVA PME_A0", 6},
        {"X = PME_D1", 5},
        {"SE PME_D2 = 0 ENTAO\r\nESCREVA \"1\"\r\nFIMSE", 5},
        {"LIGA_SAIDA 2", 5},
        {"ESCREVA \"1\"", 0},
    };
    for (const Caso& c : casos) {
        HospedeiroPlacas h(pasta / "hid_perdida.txt");
        Interpretador i(superficies, h, gerador);
        i.define_programa(std::string("ROTINA\r\nDECLARE X NUMERICO\r\nABRA_PME\r\nPAUSA\r\n") + c.depois + "\r\nFIMROTINA");
        ASSERT_EQ(i.inicia(), Espera::Tecla) << c.depois;
        h.porta.sumiu = true;
        const Espera fim = i.tecla_pressionada('a');
        if (c.linha_do_erro == 0) {
            EXPECT_EQ(fim, Espera::PainelFim) << c.depois;
            continue;
        }
        ASSERT_EQ(fim, Espera::Erro) << c.depois;
        EXPECT_EQ(h.relatorio.codigo, 69);
        EXPECT_EQ(h.relatorio.numero_linha, c.linha_do_erro) << c.depois;
        EXPECT_EQ(h.relatorio.mensagem,
                  "Erro de Run-Time. A placa PME n\xE3o responde mais (conex\xE3o perdida). Reinicie a placa e execute o "
                  "programa de novo.");
        EXPECT_TRUE(h.porta.escritas().empty()) << c.depois;
        // The run's end let the port go.
        EXPECT_FALSE(h.porta.aberta());
    }
}

TEST_F(PlacasNaExecucao, ChameMantemAPortaAberta) {
    std::ofstream(pasta / "B.ALG") << "ROTINA\r\nABRA_PME\r\nLIGA_SAIDA 1\r\nPAUSA\r\nFIMROTINA\r\n";
    interpretador.define_programa("ROTINA\r\nABRA_PME\r\nCHAME B.ALG\r\nFIMROTINA", pasta);
    ASSERT_EQ(interpretador.inicia(), Espera::Tecla);
    EXPECT_EQ(hospedeiro.porta.aberturas, 1);
    EXPECT_TRUE(hospedeiro.porta.aberta());
    EXPECT_EQ(hospedeiro.porta.escritas(), (std::vector<std::string>{"@S1L *"}));
    // Nothing went to the HXP board while the PME board was open.
    EXPECT_TRUE(comandos().empty());
    interpretador.tecla_pressionada('a');
    ASSERT_EQ(interpretador.espera(), Espera::PainelFim);
    interpretador.confirma_fim();
    EXPECT_FALSE(hospedeiro.porta.aberta());
    EXPECT_EQ(comandos(), (std::vector<int>{24}));
}

// Every way a run ends sends the closing command once: the end panel, an error report, the
// window closing in the middle of a wait.
TEST_F(PlacasNaExecucao, OFimDaExecucaoEnviaOComando24) {
    interpretador.define_programa("ROTINA\r\nMOSTRA_PLACA\r\nLIGA_SAIDA 2\r\nPAUSA\r\nFIMROTINA");
    ASSERT_EQ(interpretador.inicia(), Espera::Tecla);
    EXPECT_EQ(hospedeiro.paineis, 1);
    const placas::LigacaoHxp& hxp = interpretador.placas().hxp();
    EXPECT_EQ(hxp.placa_visivel(), 1);
    EXPECT_TRUE(hxp.painel().leds[2]);
    EXPECT_TRUE(hxp.painel().energia);
    interpretador.abandona();
    interpretador.abandona();
    EXPECT_EQ(comandos(), (std::vector<int>{5, 24}));
}

TEST_F(PlacasNaExecucao, UmErroTambemEnviaOComando24) {
    interpretador.define_programa("ROTINA\r\nATIVE TUDO\r\nFIMROTINA");
    EXPECT_EQ(interpretador.inicia(), Espera::Erro);
    EXPECT_EQ(hospedeiro.relatorio.codigo, 17);
    EXPECT_EQ(comandos(), (std::vector<int>{24}));
}

}  // namespace
}  // namespace zelvo
