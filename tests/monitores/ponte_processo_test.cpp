// hidbridge as another program meets it: started headless on the simulated board, it is driven
// by writing envia.txt and read through recebe.txt from this process while it runs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string conteudo(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

bool espera(const std::function<bool()>& condicao, int ms = 5000) {
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao() && relogio.elapsed() < ms) QThread::msleep(5);
    return condicao();
}

// How many lines of the board's log are this output report.
int vezes(const fs::path& registro, int comando) {
    std::istringstream s(conteudo(registro));
    const std::string procurada = "0 " + std::to_string(comando) + " 0 0 0 0 0 0 0";
    int n = 0;
    for (std::string l; std::getline(s, l);) n += l == procurada;
    return n;
}

class Ponte : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(pasta_);
        fs::create_directories(pasta_);
        prepara();
        std::ofstream(estado_) << "ligada 12 0 255 1 1 0 1\n";
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente.insert(QStringLiteral("ZELVO_HID"), QStringLiteral("simulada"));
        ambiente.insert(QStringLiteral("ZELVO_HID_ESTADO"), QString::fromStdString(estado_.string()));
        ambiente.insert(QStringLiteral("ZELVO_HID_REGISTRO"), QString::fromStdString(registro_.string()));
        // A folder that does not exist yet: the bridge makes it.
        ambiente.insert(QStringLiteral("ZELVO_DADOS"), QString::fromStdString(dados_.string()));
        ponte_.setProcessEnvironment(ambiente);
        ponte_.start(QStringLiteral(HIDBRIDGE), {});
        ASSERT_TRUE(ponte_.waitForStarted());
    }
    void TearDown() override {
        ponte_.terminate();
        if (!ponte_.waitForFinished(3000)) ponte_.kill();
        fs::remove_all(pasta_);
    }
    // What stands in the exchange folder before the bridge starts, and where its messages go.
    virtual void prepara() { ponte_.setProcessChannelMode(QProcess::ForwardedErrorChannel); }
    // As a simple program would: open, write, close.
    void envia(const std::string& linha) { std::ofstream(envia_, std::ios::binary | std::ios::trunc) << linha << "\r\n"; }

    fs::path pasta_ = fs::temp_directory_path() / ("zelvo_hidbridge_" + std::to_string(::getpid()));
    fs::path estado_ = pasta_ / "estado.txt";
    fs::path registro_ = pasta_ / "registro.txt";
    fs::path dados_ = pasta_ / "dados";
    fs::path envia_ = dados_ / "envia.txt";
    fs::path recebe_ = dados_ / "recebe.txt";
    QProcess ponte_;
};

TEST_F(Ponte, OutroProgramaEscreveComandosELeLeituras) {
    // The initial lines, then the readings once the board has reported.
    ASSERT_TRUE(espera([&] { return fs::exists(recebe_) && fs::exists(envia_); }));
    EXPECT_EQ(conteudo(envia_), std::string(22, '0') + "\r\n");
    EXPECT_EQ(conteudo(recebe_), "0255025502550101010100\r\n");
    ASSERT_TRUE(espera([&] { return conteudo(recebe_) == "00120000025501010001\r\n"; }));

    envia("L2");
    ASSERT_TRUE(espera([&] { return vezes(registro_, 5) == 1; }));
    envia("L2");  // the same line again does nothing
    envia("R1181");
    ASSERT_TRUE(espera([&] { return vezes(registro_, 124) == 1; }));
    envia("R2090");
    ASSERT_TRUE(espera([&] { return vezes(registro_, 158) == 1; }));
    envia("S2045");
    ASSERT_TRUE(espera([&] { return vezes(registro_, 143) == 1; }));
    envia("R4090");
    ASSERT_TRUE(espera([&] { return vezes(registro_, 47) == 1; }));
    envia("D2");
    ASSERT_TRUE(espera([&] { return vezes(registro_, 6) == 1; }));
    EXPECT_EQ(vezes(registro_, 5), 1);

    // The commands in the order they were written, the slow move's three in a row.
    std::vector<int> comandos;
    std::istringstream s(conteudo(registro_));
    for (std::string l; std::getline(s, l);) {
        std::istringstream bytes(l);
        int zero = -1, c = -1;
        bytes >> zero >> c;
        if (c != 25) comandos.push_back(c);
    }
    EXPECT_EQ(comandos, (std::vector<int>{5, 124, 158, 26, 158, 143, 47, 6}));

    // New inputs reach recebe.txt; a reader always finds one whole line.
    std::ofstream(estado_, std::ios::app) << "ligada 7 8 9 0 1 1 0\n";
    std::set<std::string> vistos;
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < 5000 && conteudo(recebe_) != "00070008000900010100\r\n") vistos.insert(conteudo(recebe_));
    vistos.insert(conteudo(recebe_));
    EXPECT_EQ(vistos, (std::set<std::string>{"00120000025501010001\r\n", "00070008000900010100\r\n"}));

    // Ended by a signal, the bridge closes as its window would: command 24 to the board.
    ponte_.terminate();
    ASSERT_TRUE(ponte_.waitForFinished(3000));
    EXPECT_EQ(ponte_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(vezes(registro_, 24), 1);
}

TEST_F(Ponte, DesligadaNaoEscreveLeituras) {
    ASSERT_TRUE(espera([&] { return fs::exists(recebe_) && conteudo(recebe_) == "00120000025501010001\r\n"; }));
    // Unplugged: recebe.txt is no longer written (once the bridge has seen it go).
    std::ofstream(estado_, std::ios::app) << "desligada\n";
    EXPECT_TRUE(espera([&] {
        fs::remove(recebe_);
        QThread::msleep(300);
        return !fs::exists(recebe_);
    }));
}

// The bridge's own messages are read by the test.
class PonteComMensagens : public Ponte {
protected:
    void prepara() override { ponte_.setProcessChannelMode(QProcess::SeparateChannels); }
    // How many times the bridge said it could not write recebe.txt, once it has ended.
    int avisos_de_recebe() {
        ponte_.terminate();
        EXPECT_TRUE(ponte_.waitForFinished(3000));
        const QString erros = QString::fromLocal8Bit(ponte_.readAllStandardError());
        return static_cast<int>(erros.count(QStringLiteral("Não foi possível gravar ") + QString::fromStdString(recebe_.string())));
    }
};

TEST_F(PonteComMensagens, ArquivoAusenteOuRecusadoETentadoDeNovo) {
    ASSERT_TRUE(espera([&] { return conteudo(recebe_) == "00120000025501010001\r\n"; }));
    // envia.txt gone, then back with a command; recebe.txt taken away, then written again.
    fs::remove(envia_);
    fs::remove(recebe_);
    ASSERT_TRUE(espera([&] { return fs::exists(recebe_); }));
    QThread::msleep(50);
    envia("L4");
    ASSERT_TRUE(espera([&] { return vezes(registro_, 9) == 1; }));
    // A folder in recebe.txt's place cannot be replaced; once it is gone the file comes back.
    // The bridge rewrites the file all the while, so it may be back between the two steps.
    auto pasta_no_lugar = [&] {
        return espera([&] {
            std::error_code erro;
            fs::remove(recebe_, erro);
            fs::create_directory(recebe_, erro);
            return fs::is_directory(recebe_);
        });
    };
    ASSERT_TRUE(pasta_no_lugar());
    QThread::msleep(300);
    EXPECT_TRUE(fs::is_directory(recebe_));
    EXPECT_EQ(ponte_.state(), QProcess::Running);
    fs::remove(recebe_);
    ASSERT_TRUE(espera([&] { return conteudo(recebe_) == "00120000025501010001\r\n"; }));
    // Said once for each time the writes begin to fail, not at every write that fails.
    ASSERT_TRUE(pasta_no_lugar());
    QThread::msleep(300);
    fs::remove(recebe_);
    EXPECT_EQ(avisos_de_recebe(), 2);
}

// What others may leave in the exchange folder at the names the bridge writes beside its files:
// a FIFO and a symlink to a file of the user's, and a new file of a bridge killed mid-write.
class PonteComArmadilhas : public Ponte {
protected:
    void prepara() override {
        Ponte::prepara();
        fs::create_directories(dados_);
        std::ofstream(outro_) << "do usuário\n";
        ASSERT_EQ(::mkfifo((dados_ / ".recebe.txt.novo").c_str(), 0600), 0);
        fs::create_symlink(outro_, dados_ / ".envia.txt.novo");
        std::ofstream(sobra_) << "0000";
    }
    fs::path outro_ = pasta_ / "outro.txt";
    fs::path sobra_ = dados_ / ".recebe.txt.zelvo-999999999-abcdef";  // no process has that id
};

TEST_F(PonteComArmadilhas, NovosArquivosSaoSoDaPonteEOSinalAEncerra) {
    ASSERT_TRUE(espera([&] { return conteudo(recebe_) == "00120000025501010001\r\n"; }));
    EXPECT_EQ(conteudo(envia_), std::string(22, '0') + "\r\n");
    envia("L2");
    ASSERT_TRUE(espera([&] { return vezes(registro_, 5) == 1; }));
    EXPECT_EQ(conteudo(outro_), "do usuário\n");
    EXPECT_FALSE(fs::exists(sobra_));

    QElapsedTimer relogio;
    relogio.start();
    ponte_.terminate();
    ASSERT_TRUE(ponte_.waitForFinished(3000));
    EXPECT_LT(relogio.elapsed(), 2000);
    EXPECT_EQ(ponte_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(vezes(registro_, 24), 1);
    // What was planted is untouched, and the bridge left nothing of its own but its two files.
    std::set<std::string> nomes;
    for (const auto& e : fs::directory_iterator(dados_)) nomes.insert(e.path().filename().string());
    EXPECT_EQ(nomes, (std::set<std::string>{"envia.txt", "recebe.txt", ".recebe.txt.novo", ".envia.txt.novo"}));
    EXPECT_TRUE(fs::is_fifo(dados_ / ".recebe.txt.novo"));
    EXPECT_EQ(conteudo(outro_), "do usuário\n");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
