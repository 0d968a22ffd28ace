// The PME link end to end: ABRA_PME's real serial port code (QSerialPort) on the pseudo-terminal
// of pmevirtual, the messages the board reads, and frames split, short, garbled or late.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "placas/comandos_placa.h"
#include "placas/falha_placa.h"
#include "placas/placas_virtuais.h"
#include "placas/protocolo_pme.h"
#include "plataforma/memoria/placa_hxp_simulada.h"
#include "plataforma/qt/lista_portas_qt.h"
#include "plataforma/qt/porta_serial_qt.h"

namespace zelvo::placas {
namespace {

namespace fs = std::filesystem;

class PlacaVirtual {
public:
    explicit PlacaVirtual(QStringList argumentos = {}) {
        processo_.start(PMEVIRTUAL, argumentos);
        EXPECT_TRUE(processo_.waitForStarted());
        caminho_ = proxima_linha();
    }
    ~PlacaVirtual() {
        if (processo_.state() == QProcess::NotRunning) return;
        processo_.write("sair\n");
        if (!processo_.waitForFinished(3000)) processo_.kill();
    }
    // The board dies at once, as a crash or a pulled plug would end it.
    void mata() {
        processo_.kill();
        processo_.waitForFinished(3000);
    }
    const std::string& caminho() const { return caminho_; }

    std::string proxima_linha() {
        while (!processo_.canReadLine())
            if (!processo_.waitForReadyRead(3000)) return "(nada)";
        return processo_.readLine().trimmed().toStdString();
    }
    // Sends a command and waits for the board's answer line.
    std::string comando(const std::string& c) {
        processo_.write((c + "\n").c_str());
        return proxima_linha();
    }
    qint64 pid() const { return processo_.processId(); }

private:
    QProcess processo_;
    std::string caminho_;
};

// What the bytes just sent need to cross the terminal.
void deixa_chegar() { QThread::msleep(150); }

TEST(PmeVirtual, MensagensDosComandosChegamInteiras) {
    const fs::path registro = fs::temp_directory_path() / ("zelvo_pme_" + std::to_string(::getpid()) + ".txt");
    PlacaVirtual placa({"--periodo", "0", "--registro", QString::fromStdString(registro.string())});
    ASSERT_EQ(placa.caminho().rfind("/dev/pts/", 0), 0u) << placa.caminho();

    plataforma::PortaSerialQt porta;
    plataforma::PlacaHxpSimulada hid;
    LigacaoHxp hxp(hid);
    LigacaoPme pme(porta);
    ComandosPlaca comandos(hxp, pme, [](int) {});
    comandos.abra_pme(placa.caminho());
    ASSERT_TRUE(comandos.pme_aberta());
    comandos.p_saidas(255);
    comandos.saida(3, true);
    comandos.saida(3, false);
    comandos.servo(2, 91, false);
    comandos.servo(5, 180, true);
    comandos.p_saidas(0);
    EXPECT_EQ(placa.proxima_linha(), "Saídas: padrão 255 (11111111)");
    EXPECT_EQ(placa.proxima_linha(), "Saída 3 ligada");
    EXPECT_EQ(placa.proxima_linha(), "Saída 3 desligada");
    EXPECT_EQ(placa.proxima_linha(), "Servo 2: 91 graus");
    EXPECT_EQ(placa.proxima_linha(), "Servo 5: 180 graus, devagar");
    EXPECT_EQ(placa.proxima_linha(), "Saídas: padrão 0 (00000000)");
    std::ifstream f(registro);
    std::vector<std::string> linhas;
    for (std::string l; std::getline(f, l);) linhas.push_back(l);
    EXPECT_EQ(linhas, (std::vector<std::string>{"@Pzzk*", "@S3L *", "@S3D *", "@B2z!*", "@A5zz*", "@P   *"}));
    fs::remove(registro);
}

TEST(PmeVirtual, QuadrosPeloTerminal) {
    PlacaVirtual placa({"--periodo", "0"});
    plataforma::PortaSerialQt porta;
    LigacaoPme pme(porta);
    pme.abre(placa.caminho());

    // The board's own frame, from its inputs.
    placa.comando("D1 1");
    placa.comando("A0 512");
    placa.comando("A5 1023");
    EXPECT_EQ(placa.comando("quadro"), "Quadro enviado: E1*0*0*0*512*0*0*0*0*1023*");
    deixa_chegar();
    pme.tique();
    EXPECT_EQ(pme.leituras(), (LeiturasPme{1, 0, 0, 0, 512, 0, 0, 0, 0, 1023}));

    struct Caso {
        std::vector<std::string> envios;  // sent before one tick
        LeiturasPme esperado;
    };
    const LeiturasPme exemplo{1, 0, 1, 1, 512, 0, 3, 1023, 7, 9};
    const std::vector<Caso> casos = {
        // A frame in two pieces that both arrive before the tick.
        {{"E1*0*1*1*", "512*0*3*1023*7*9*"}, exemplo},
        // Garbage before the E.
        {{"\\x00\\xFF*9*x", "E2*0*1*1*512*0*3*1023*7*9*"}, {2, 0, 1, 1, 512, 0, 3, 1023, 7, 9}},
        // Short: fewer than 16 characters in a tick change nothing.
        {{"E5*5*5*5*5*5*"}, {2, 0, 1, 1, 512, 0, 3, 1023, 7, 9}},
        // A value too large for 16 bits keeps its reading; the others are read.
        {{"E1*99999*1*1*512*0*3*1023*7*8*"}, {1, 0, 1, 1, 512, 0, 3, 1023, 7, 8}},
    };
    for (const Caso& c : casos) {
        for (const std::string& e : c.envios) placa.comando("envie " + e);
        deixa_chegar();
        pme.tique();
        EXPECT_EQ(pme.leituras(), c.esperado) << c.envios.front();
    }
    // A frame arriving across two ticks: the first tick reads what it has; what comes in the
    // next tick is short and dropped.
    placa.comando("envie E0*0*0*0*0*0*0*0*");
    deixa_chegar();
    pme.tique();
    placa.comando("envie 1*2*3*");
    deixa_chegar();
    pme.tique();
    EXPECT_EQ(pme.leituras(), (LeiturasPme{0, 0, 0, 0, 0, 0, 0, 0, 7, 8}));
}

TEST(PmeVirtual, TransmiteEnquantoUmProgramaSeguraAPortaEApareceNaLista) {
    PlacaVirtual placa({"--periodo", "20"});
    placa.comando("A3 77");
    bool listada = false;
    for (const PortaListada& p : plataforma::portas_seriais())
        if (p.descricao == descricao_placa_virtual && fs::read_symlink(p.nome) == placa.caminho()) listada = true;
    EXPECT_TRUE(listada);

    plataforma::PortaSerialQt porta;
    LigacaoPme pme(porta);
    pme.abre(placa.caminho());
    for (int i = 0; i < 40 && pme.leituras()[7] != 77; ++i) {
        QThread::msleep(50);
        pme.tique();
    }
    EXPECT_EQ(pme.leituras()[7], 77);
}

// Frames that streamed between two waits, read at once (zelvo-exec with a real device): the
// newest counts, though more came than one read of the terminal takes (4 KB).
TEST(PmeVirtual, TiquesAcumuladosLeemOQuadroMaisNovo) {
    PlacaVirtual placa({"--periodo", "0"});
    plataforma::PortaSerialQt porta;
    LigacaoPme pme(porta);
    pme.abre(placa.caminho());
    std::string antigos;
    for (int k = 0; k < 300; ++k) antigos += "E0*0*0*0*0*0*0*1*0*0*";
    placa.comando("envie " + antigos);
    placa.comando("envie E0*0*0*0*0*0*0*77*0*0*");
    deixa_chegar();
    EXPECT_TRUE(pme.tiques_acumulados());
    EXPECT_EQ(pme.leituras()[7], 77);
    // Nothing was left behind for the next wait.
    EXPECT_FALSE(pme.tiques_acumulados());
}

// A board that dies is found by the next tick's read, or by the next write: the port is let
// go, and sending or reading for a program is error 69 saying so until the link is closed.
TEST(PmeVirtual, PlacaQueMorreEhPerdida) {
    for (const bool pelo_tique : {true, false}) {
        PlacaVirtual placa({"--periodo", "0"});
        plataforma::PortaSerialQt porta;
        LigacaoPme pme(porta);
        pme.abre(placa.caminho());
        EXPECT_FALSE(pme.perdida());
        placa.mata();
        if (pelo_tique) {
            EXPECT_FALSE(pme.tique());
            EXPECT_TRUE(pme.perdida());
        }
        try {
            pme.envia(mensagem_saida(1, true));
            ADD_FAILURE() << pelo_tique;
        } catch (const FalhaPlaca& f) {
            EXPECT_EQ(f.codigo, 69);
            EXPECT_NE(f.detalhe.find("conex\xE3o perdida"), std::string::npos) << f.detalhe;
        }
        EXPECT_TRUE(pme.perdida());
        EXPECT_FALSE(porta.aberta());
        EXPECT_THROW(pme.leitura(7), FalhaPlaca);
        pme.fecha();
        EXPECT_FALSE(pme.perdida());
        EXPECT_FALSE(porta.perdida());
    }
}

TEST(PortaSerialQt, PortaInexistenteFalha) {
    plataforma::PortaSerialQt porta;
    LigacaoPme pme(porta);
    try {
        pme.abre("/dev/zelvo-nao-existe");
        ADD_FAILURE();
    } catch (const FalhaPlaca& f) {
        EXPECT_EQ(f.codigo, 69);
        EXPECT_TRUE(f.detalhe.empty());
    }
}

}  // namespace
}  // namespace zelvo::placas

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
