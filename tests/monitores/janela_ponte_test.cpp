// hidbridge's window offscreen on the simulated board: plug-in display and animation, the
// output buttons and servo boxes, commands read from envia.txt, readings shown and written.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "monitores/comum_qt/partes.h"
#include "monitores/hidbridge/janela_ponte.h"

#include "tests/apoio/espera_qt.h"

namespace zelvo::monitores {

using teste::espera;

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes. A missing file gives an empty string, which the waits in the
// tests treat as "not yet".
std::string conteudo(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The commands the board received, request 25 left out.
std::vector<int> comandos(const fs::path& registro) {
    // Rereads the whole log on each call, so the result covers every command since the window was
    // built. A line whose second field does not parse keeps c at -1 and is kept as -1.
    std::vector<int> r;
    std::istringstream s(conteudo(registro));
    for (std::string l; std::getline(s, l);) {
        std::istringstream bytes(l);
        int zero = -1, c = -1;
        bytes >> zero >> c;
        if (c != 25) r.push_back(c);
    }
    return r;
}

}  // namespace

// init gives each test a fresh folder, an unplugged board and a new window. The tests plug the
// board in by appending "ligada" lines with three analog and four digital readings to the state
// file.
class JanelaPonteTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void conecta_anima_e_escreve_leituras();
    void botoes_caixas_e_comandos_do_arquivo();
    void aviso_quando_nao_grava();

private:
    // The process id keeps concurrent runs in separate folders.
    fs::path pasta_ = fs::temp_directory_path() / ("zelvo_janela_ponte_" + std::to_string(::getpid()));
    fs::path estado_ = pasta_ / "estado.txt";
    fs::path registro_ = pasta_ / "registro.txt";
    std::unique_ptr<JanelaPonte> janela_;
};

void JanelaPonteTest::init() {
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    // The simulated board starts unplugged.
    std::ofstream(estado_) << "desligada\n";
    ::setenv("ZELVO_HID", "simulada", 1);
    ::setenv("ZELVO_HID_ESTADO", estado_.c_str(), 1);
    ::setenv("ZELVO_HID_REGISTRO", registro_.c_str(), 1);
    // The variables that select the simulated board and its files are set first, so they are in
    // place when the window is built. The folder given to the window is where recebe.txt and
    // envia.txt are kept.
    janela_ = std::make_unique<JanelaPonte>(pasta_);
    janela_->show();
}

void JanelaPonteTest::cleanup() {
    // The window goes first, so nothing is writing into the folder when it is removed.
    janela_.reset();
    fs::remove_all(pasta_);
}

void JanelaPonteTest::conecta_anima_e_escreve_leituras() {
    JanelaPonte& j = *janela_;
    QCOMPARE(j.windowTitle(), QStringLiteral("Plataforma Zelvo Experimental"));
    QCOMPARE(j.estado()->texto()->text(), QStringLiteral(" Plataforma desconectada"));
    // Even unplugged, the window writes recebe.txt at once.
    QCOMPARE(conteudo(pasta_ / "recebe.txt"), std::string("0255025502550101010100\r\n"));
    QVERIFY(!j.painel().energia);

    std::ofstream(estado_, std::ios::app) << "ligada 12 0 255 1 1 0 1\n";
    QVERIFY(espera([&] { return j.conectada(); }));
    QCOMPARE(j.estado()->texto()->text(), QStringLiteral(" Plataforma conectada"));
    QCOMPARE(j.estado()->cor(), cor::laranja);
    QVERIFY(j.painel().energia);
    // The animation runs; recebe.txt is written only after it.
    QVERIFY(!j.sequencia().ocioso());
    QVERIFY(espera([&] { return j.sequencia().ocioso(); }));
    QCOMPARE(j.painel().leds, LedsAcesos{});

    // Readings as they arrive: labels, the marker of the input at 0, the line in the file.
    QVERIFY(espera([&] { return conteudo(pasta_ / "recebe.txt") == "00120000025501010001\r\n"; }));
    // The same line, without the line end, is what the text field shows.
    QCOMPARE(j.txtenviar()->text(), QStringLiteral("00120000025501010001"));
    QCOMPARE(j.analogicas()->valor(2)->text(), QStringLiteral("255"));
    QCOMPARE(j.digitais()->valor(2)->text(), QStringLiteral("0"));
    // Only the third digital input reads 0, so only the third marker is set.
    QCOMPARE(j.painel().marcas, (std::array<bool, 4>{false, false, true, false}));
    j.grab().save(QString::fromStdString((fs::temp_directory_path() / "hidbridge.png").string()));

    // Unplugged: the disconnected display, the reset marker for a second, recebe.txt left alone.
    std::ofstream(estado_, std::ios::app) << "desligada\n";
    QVERIFY(espera([&] { return !j.conectada(); }));
    QVERIFY(espera([&] { return j.painel().reset; }));
    QCOMPARE(j.estado()->texto()->text(), QStringLiteral(" Plataforma desconectada"));
    QCOMPARE(j.estado()->cor(), cor::vermelho_escuro);
    QVERIFY(!j.painel().energia);
    // The file is removed while the reset marker shows. Its absence after the marker ends proves
    // no write happened while unplugged.
    fs::remove(pasta_ / "recebe.txt");
    QVERIFY(espera([&] { return !j.painel().reset; }));
    QVERIFY(!fs::exists(pasta_ / "recebe.txt"));
}

void JanelaPonteTest::botoes_caixas_e_comandos_do_arquivo() {
    JanelaPonte& j = *janela_;
    std::ofstream(estado_, std::ios::app) << "ligada 0 0 0 1 1 1 1\n";
    QVERIFY(espera([&] { return j.conectada() && j.sequencia().ocioso(); }));

    QPushButton* b5 = j.saidas()->botao(5);
    QTest::mouseClick(b5, Qt::LeftButton);
    QCOMPARE(cor_do_botao(b5), cor::amarelo);
    QVERIFY(j.painel().leds[5]);
    QTest::mouseClick(b5, Qt::LeftButton);
    QCOMPARE(cor_do_botao(b5), cor::cinza);
    QTest::mouseClick(j.saidas()->botao(1), Qt::LeftButton);
    QCOMPARE(cor_do_botao(j.saidas()->botao(1)), cor::verde);

    // OK of servo 2 with 92: the whole part of 92 / 3, no rounding; output 1 flashes and goes off.
    j.caixa(2)->setText(QStringLiteral("92"));
    QTest::mouseClick(j.ok(2), Qt::LeftButton);
    QVERIFY(j.painel().leds[1]);
    QVERIFY(espera([&] { return j.sequencia().ocioso(); }));
    QVERIFY(!j.painel().leds[1]);
    QCOMPARE(cor_do_botao(j.saidas()->botao(1)), cor::cinza);
    j.caixa(1)->setText(QStringLiteral("181"));
    // The result of this click is checked only through the command list below.
    QTest::mouseClick(j.ok(1), Qt::LeftButton);

    // Commands from the file: shown as letter - argument, the box takes the angle.
    std::ofstream(pasta_ / "envia.txt", std::ios::binary | std::ios::trunc) << "S3045\r\n";
    QVERIFY(espera([&] { return j.caixa(3)->text() == QStringLiteral("45"); }));
    QCOMPARE(j.txtleitura()->text(), QStringLiteral("S - 3045"));
    // A command without a line end is still read.
    std::ofstream(pasta_ / "envia.txt", std::ios::binary | std::ios::trunc) << "L6";
    QVERIFY(espera([&] { return cor_do_botao(j.saidas()->botao(6)) == cor::amarelo; }));
    QVERIFY(espera([&] { return j.sequencia().ocioso(); }));
    // The full log since the window was built: the clicks, the OKs and the file's commands,
    // request 25 left out.
    QCOMPARE(comandos(registro_), (std::vector<int>{11, 12, 3, 158, 26, 222, 207, 13}));

    // Closing during a slow move: 24 comes after its three commands.
    std::ofstream(pasta_ / "envia.txt", std::ios::binary | std::ios::trunc) << "S1180";
    QVERIFY(espera([&] { return j.txtleitura()->text() == QStringLiteral("S - 1180"); }));
    j.close();
    QVERIFY(espera([&] { return !j.isVisible(); }));
    const std::vector<int> todos = comandos(registro_);
    // Only the last four commands are compared; the log already holds eight before this point.
    const std::vector<int> fim(todos.end() - 4, todos.end());
    QCOMPARE(fim, (std::vector<int>{26, 94, 124, 24}));
}

void JanelaPonteTest::aviso_quando_nao_grava() {
    JanelaPonte& j = *janela_;
    const fs::path recebe = pasta_ / "recebe.txt";
    QVERIFY(j.lblaviso()->text().isEmpty());
    std::ofstream(estado_, std::ios::app) << "ligada 0 0 0 1 1 1 1\n";
    // The first successful write, with every analog and digital reading at 0.
    QVERIFY(espera([&] { return conteudo(recebe) == "00000000000001010101\r\n"; }));
    // A folder in recebe.txt's place: the window says which file and why, until a write works.
    fs::remove(recebe);
    // The folder gets a subfolder, so recebe.txt's path is a non-empty directory that a plain
    // remove would not clear.
    fs::create_directories(recebe / "dentro");
    QVERIFY(espera([&] { return !j.lblaviso()->text().isEmpty(); }));
    QVERIFY(j.lblaviso()->text().contains(QString::fromStdString(recebe.string())));
    QVERIFY(j.lblaviso()->text().contains(QStringLiteral("É uma pasta, não um arquivo.")));
    fs::remove_all(recebe);
    // Once the path is free again, the next write succeeds and the warning clears.
    QVERIFY(espera([&] { return j.lblaviso()->text().isEmpty(); }));
    // The rewritten line is the same readings line as before the failure.
    QCOMPARE(conteudo(recebe), std::string("00000000000001010101\r\n"));
}

}  // namespace zelvo::monitores

// QTEST_MAIN makes the QApplication the window needs and runs the slots above.
QTEST_MAIN(zelvo::monitores::JanelaPonteTest)
#include "janela_ponte_test.moc"
