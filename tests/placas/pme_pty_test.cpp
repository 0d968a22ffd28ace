// The PME link end to end: ABRA_PME's real serial port code (QSerialPort) on the pseudo-terminal
// of pmevirtual, the messages the board reads, frames split, short, garbled or late; the board's
// commands, its entry's life, and one program per board.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "placas/comandos_placa.h"
#include "placas/falha_placa.h"
#include "placas/placas_virtuais.h"
#include "placas/protocolo_pme.h"
#include "placas/quadro_pme.h"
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
    const std::string& caminho() const { return caminho_; }

    std::string proxima_linha() {
        while (!processo_.canReadLine())
            if (!processo_.waitForReadyRead(3000)) return "(nada)";
        return processo_.readLine().trimmed().toStdString();
    }
    void escreve(const std::string& c) { processo_.write((c + "\n").c_str()); }
    // Sends a command and waits for the board's answer line.
    std::string comando(const std::string& c) {
        escreve(c);
        return proxima_linha();
    }
    // The next line the board wrote on its standard error (its complaints).
    std::string proxima_queixa() {
        processo_.setReadChannel(QProcess::StandardError);
        const std::string l = proxima_linha();
        processo_.setReadChannel(QProcess::StandardOutput);
        return l;
    }
    // As the system ends a board that is killed: nothing of its own runs.
    void mata() {
        processo_.kill();
        processo_.waitForFinished(3000);
    }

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

// The entry the port windows list for a board.
std::string entrada_de(const PlacaVirtual& placa) {
    for (const PortaListada& p : plataforma::portas_seriais())
        if (p.descricao == descricao_placa_virtual && fs::canonical(p.nome) == placa.caminho()) return p.nome;
    return "(não listada)";
}

TEST(PmeVirtual, ComandosEmQualquerCaixaEValoresForaDoIntervalo) {
    PlacaVirtual placa({"--periodo", "0"});
    struct Caso {
        std::string comando;
        std::string resposta;
        bool queixa;  // on standard error
    };
    const std::vector<Caso> casos = {
        {"d1 1", "Entrada D1 = 1", false},
        {"A3  512", "Entrada A3 = 512", false},
        {"  a5\t1023 ", "Entrada A5 = 1023", false},
        {"QUADRO", "Quadro enviado: E1*0*0*0*0*0*0*512*0*1023*", false},
        // What the board itself could never send.
        {"D2 2", "Valor fora do intervalo para D2: 2 (use 0 ou 1)", true},
        {"a0 -1", "Valor fora do intervalo para A0: -1 (use de 0 a 1023)", true},
        {"A0 1024", "Valor fora do intervalo para A0: 1024 (use de 0 a 1023)", true},
        {"A0 99999999999999999999", "Valor fora do intervalo para A0: 99999999999999999999 (use de 0 a 1023)", true},
        {"Periodo -5", "Valor fora do intervalo para periodo: -5 (use de 0 a 3600000)", true},
        {"D1 x", "Comando desconhecido: D1 x (veja pmevirtual --ajuda)", true},
        {"quadro agora", "Comando desconhecido: quadro agora (veja pmevirtual --ajuda)", true},
        // The refused values changed nothing.
        {"Quadro", "Quadro enviado: E1*0*0*0*0*0*0*512*0*1023*", false},
    };
    for (const Caso& c : casos) {
        placa.escreve(c.comando);
        EXPECT_EQ(c.queixa ? placa.proxima_queixa() : placa.proxima_linha(), c.resposta) << c.comando;
    }
}

TEST(PmeVirtual, QuemAbreAPortaAchaOQuadroAtualENenhumAntigo) {
    PlacaVirtual placa({"--periodo", "20"});
    // Frames stream with no program on the port, then an input changes.
    placa.comando("A3 5");
    QThread::msleep(300);
    placa.comando("A3 77");
    QThread::msleep(300);
    const std::string entrada = entrada_de(placa);

    plataforma::PortaSerialQt porta;
    LigacaoPme pme(porta);
    pme.abre(entrada);
    // At once, as a run whose keys were all typed ahead reads it.
    const std::string recebido = porta.le();
    EXPECT_EQ(recebido.rfind("E0*0*0*0*0*0*0*77*0*0*", 0), 0u) << recebido;
    EXPECT_EQ(recebido.find("*5*"), std::string::npos) << recebido;
    LeiturasPme leituras{};
    EXPECT_TRUE(analisa_quadro(recebido, leituras));
    EXPECT_EQ(leituras[7], 77);
    // While the program holds the port the frames go on.
    for (int i = 0; i < 40 && !pme.tique(); ++i) QThread::msleep(50);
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

TEST(PlacasVirtuais, PlacaMortaSaiDaListaNaoAbreEONomeVolta) {
    auto placa = std::make_unique<PlacaVirtual>();
    auto publicadas = placas_virtuais_publicadas();
    ASSERT_EQ(publicadas.size(), 1u);
    const std::string entrada = publicadas[0].nome;
    EXPECT_EQ(fs::path(entrada).filename(), "pme-virtual-1");
    EXPECT_EQ(fs::canonical(entrada), placa->caminho());
    EXPECT_EQ(publicadas[0].descricao, descricao_placa_virtual);
    placa->mata();
    EXPECT_TRUE(placas_virtuais_publicadas().empty());

    // Its link stays, and may lead to a terminal another program has by now.
    const int outro = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(outro, 0);
    ASSERT_EQ(::grantpt(outro), 0);
    ASSERT_EQ(::unlockpt(outro), 0);
    fs::remove(entrada);
    fs::create_symlink(::ptsname(outro), entrada);
    EXPECT_TRUE(placas_virtuais_publicadas().empty());
    plataforma::PortaSerialQt porta;
    LigacaoPme pme(porta);
    try {
        pme.abre(entrada);
        ADD_FAILURE() << "abriu o terminal de outro programa";
    } catch (const FalhaPlaca& f) {
        EXPECT_EQ(f.codigo, 69);
        EXPECT_EQ(f.detalhe, " A placa PME virtual " + entrada +
                                 " n\xE3o est\xE1 mais em execu\xE7\xE3o. Inicie o pmevirtual de novo e escolha a placa "
                                 "na janela Portas Seriais.");
    }
    EXPECT_FALSE(porta.aberta());
    ::close(outro);

    // The next board takes the same name; one more takes the next; what ends leaves nothing.
    placa = std::make_unique<PlacaVirtual>();
    {
        PlacaVirtual segunda;
        publicadas = placas_virtuais_publicadas();
        ASSERT_EQ(publicadas.size(), 2u);
        EXPECT_EQ(publicadas[0].nome, entrada);
        EXPECT_EQ(fs::canonical(entrada), placa->caminho());
        EXPECT_EQ(fs::path(publicadas[1].nome).filename(), "pme-virtual-2");
        EXPECT_EQ(fs::canonical(publicadas[1].nome), segunda.caminho());
    }
    std::vector<std::string> na_pasta;
    for (const auto& item : fs::directory_iterator(fs::path(entrada).parent_path()))
        na_pasta.push_back(item.path().filename().string());
    std::sort(na_pasta.begin(), na_pasta.end());
    EXPECT_EQ(na_pasta, (std::vector<std::string>{"pme-virtual-1", "pme-virtual-1.trava"}));
    pme.abre(entrada);
    EXPECT_TRUE(pme.aberta());
}

TEST(PortaSerialQt, UmaPlacaAtendeUmSoProgramaPorQualquerNome) {
    PlacaVirtual placa({"--periodo", "0"});
    const std::string entrada = entrada_de(placa);
    const fs::path outro_nome = fs::path(std::getenv("XDG_RUNTIME_DIR")) / "minha-placa";
    fs::create_symlink(placa.caminho(), outro_nome);
    plataforma::PortaSerialQt primeira;
    LigacaoPme dona(primeira);
    dona.abre(entrada);
    for (const std::string& nome : {placa.caminho(), entrada, outro_nome.string()}) {
        plataforma::PortaSerialQt porta;
        LigacaoPme pme(porta);
        try {
            pme.abre(nome);
            ADD_FAILURE() << "dois programas na placa por " << nome;
        } catch (const FalhaPlaca& f) {
            EXPECT_EQ(f.codigo, 69);
            EXPECT_EQ(f.detalhe, " A porta serial " + nome +
                                     " est\xE1 em uso por outro programa. Feche-o (ou encerre a outra execu\xE7\xE3o) "
                                     "e tente de novo.");
        }
    }
    dona.fecha();
    plataforma::PortaSerialQt porta;
    LigacaoPme pme(porta);
    pme.abre(placa.caminho());
    EXPECT_TRUE(pme.aberta());
    fs::remove(outro_nome);
}

TEST(PmeVirtual, OModoExclusivoDeUmProgramaMortoNaoPrendeAPlaca) {
    PlacaVirtual placa({"--periodo", "20"});
    // What a program that set the exclusive mode leaves when it is killed: the mode stays on the
    // terminal, which the board keeps open, and would refuse every later opening but root's.
    const int morto = ::open(placa.caminho().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(morto, 0);
    ASSERT_EQ(::ioctl(morto, TIOCEXCL), 0);
    ::close(morto);
    int exclusivo = 1;
    for (int i = 0; i < 40 && exclusivo; ++i) {
        QThread::msleep(25);
        const int fd = ::open(placa.caminho().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd >= 0) {
            ::ioctl(fd, TIOCGEXCL, &exclusivo);
            ::close(fd);
        }
    }
    EXPECT_EQ(exclusivo, 0);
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
    // The boards of this process are published in a folder of its own, numbered from 1.
    namespace fs = std::filesystem;
    const fs::path pasta = fs::temp_directory_path() / ("zelvo_pme_pty_" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    fs::permissions(pasta, fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", pasta.c_str(), 1);
    const int r = RUN_ALL_TESTS();
    fs::remove_all(pasta);
    return r;
}
