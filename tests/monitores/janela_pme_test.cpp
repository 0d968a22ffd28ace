// pmemonitor's window offscreen against pmevirtual on a pseudo-terminal: the virtual board is
// listed and chosen, frames connect the window and update the readings, the buttons and bars
// send their messages, and closing lets the port go.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "monitores/comum_qt/partes.h"
#include "monitores/pmemonitor/janela_pme.h"
#include "placas/ligacao_pme.h"
#include "placas/protocolo_pme.h"
#include "plataforma/qt/lista_portas_qt.h"

#include "tests/apoio/espera_qt.h"

namespace zelvo::monitores {

using teste::espera;

namespace fs = std::filesystem;

// Qt Test runs initTestCase once, then init, one test slot and cleanup for each slot in the order
// declared here. Each test therefore gets a fresh pmevirtual process, while the folder and the
// XDG_RUNTIME_DIR made in initTestCase last for the whole run.
class JanelaPmeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void escolhe_conecta_comanda_e_desconecta();
    void porta_que_nao_abre_mostra_a_falha();
    void porta_em_uso_diz_por_que();
    void placa_que_morre_mostra_a_falha_e_desconecta();

private:
    // The messages the board received since the last call, as its log writes them.
    std::vector<std::string> novas_mensagens();
    // Waits until the board received `n` more messages; those it received.
    std::vector<std::string> mensagens(std::size_t n);
    // Returns the combo index of the virtual board's entry, or a negative index when no entry
    // matches, in which case nothing is chosen.
    int escolhe_placa_virtual(JanelaPme& j);

    // The process id in the folder name keeps two runs of this test at once from sharing files.
    fs::path pasta_ = fs::temp_directory_path() / ("zelvo_pmemonitor_" + std::to_string(::getpid()));
    fs::path registro_ = pasta_ / "registro.txt";
    // How many log lines novas_mensagens has already handed out; init sets it back to 0 for each
    // new board.
    std::size_t lidas_ = 0;
    // The pmevirtual process. init starts it and cleanup asks it to quit;
    // placa_que_morre_mostra_a_falha_e_desconecta kills it itself.
    QProcess placa_;
    // The pseudo-terminal path that pmevirtual prints as its first line. The chosen port's symlink
    // must point to it, and porta_em_uso_diz_por_que opens it directly.
    std::string terminal_;
};

void JanelaPmeTest::initTestCase() {
    // The virtual boards are published in a folder of this test's own.
    fs::remove_all(pasta_);
    fs::create_directories(pasta_ / "run");
    // Owner-only access, as the XDG base directory rules require of a runtime folder.
    fs::permissions(pasta_ / "run", fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", (pasta_ / "run").c_str(), 1);
}

void JanelaPmeTest::init() {
    lidas_ = 0;
    // Each test gets its own board with period 40, logging every message it receives to registro_.
    placa_.start(QStringLiteral(PMEVIRTUAL), {QStringLiteral("--periodo"), QStringLiteral("40"), QStringLiteral("--registro"),
                                             QString::fromStdString(registro_.string())});
    QVERIFY(placa_.waitForStarted());
    // Waits for a whole line, so readLine does not return half of the path.
    QVERIFY(espera([&] { return placa_.canReadLine(); }));
    terminal_ = placa_.readLine().trimmed().toStdString();
    // The board's entry shows up in the port list some time after start. Windows built before that
    // would list nothing.
    QVERIFY(espera([&] { return !plataforma::portas_seriais().empty(); }));
}

void JanelaPmeTest::cleanup() {
    // The board may already be dead, as after placa_que_morre_mostra_a_falha_e_desconecta. In that
    // case there is nothing to stop.
    if (placa_.state() == QProcess::NotRunning) return;
    placa_.write("sair\n");
    // It gets three seconds to leave on "sair" before it is killed.
    if (!placa_.waitForFinished(3000)) placa_.kill();
}

// Rereads the whole log and keeps only the lines past lidas_, so each line comes back once. If the
// file cannot be opened, the result is empty and lidas_ drops to 0.
std::vector<std::string> JanelaPmeTest::novas_mensagens() {
    std::ifstream f(registro_, std::ios::binary);
    std::vector<std::string> r;
    std::size_t i = 0;
    for (std::string l; std::getline(f, l); ++i)
        if (i >= lidas_) r.push_back(l);
    lidas_ = i;
    return r;
}

// Polls until at least n messages have come in. It can return more than n if one poll brings
// extras. On timeout it returns fewer, so the caller's QCOMPARE fails and shows what did arrive.
std::vector<std::string> JanelaPmeTest::mensagens(std::size_t n) {
    std::vector<std::string> r;
    espera([&] {
        for (std::string& m : novas_mensagens()) r.push_back(std::move(m));
        return r.size() >= n;
    });
    return r;
}

int JanelaPmeTest::escolhe_placa_virtual(JanelaPme& j) {
    // MatchContains finds the entry by the label anywhere in its text.
    const int indice = j.cmbporta()->findText(QStringLiteral("Placa PME virtual"), Qt::MatchContains);
    if (indice < 0) return indice;
    j.cmbporta()->setCurrentIndex(indice);
    // setCurrentIndex does not emit activated, which Qt emits only for a user's choice, so it is
    // emitted here to run the window's handler.
    emit j.cmbporta()->activated(indice);
    return indice;
}

void JanelaPmeTest::escolhe_conecta_comanda_e_desconecta() {
    // The window is built from the port list as it stands now, and that list includes the virtual
    // board because init waited for it.
    auto janela = std::make_unique<JanelaPme>(plataforma::portas_seriais());
    JanelaPme& j = *janela;
    j.show();
    QCOMPARE(j.windowTitle(), QStringLiteral("PME - Plataforma Microcontrolada Experimental - Bluetooth"));
    QCOMPARE(j.cmdok9()->text(), QStringLiteral("Conectar"));
    QCOMPARE(j.estado()->texto()->text(), QStringLiteral(" Plataforma desconectada"));

    // Before a port is open a click does nothing.
    QTest::mouseClick(j.saidas()->botao(3), Qt::LeftButton);
    QCOMPARE(cor_do_botao(j.saidas()->botao(3)), cor::cinza);
    QVERIFY(!j.painel().leds[3]);

    QVERIFY(escolhe_placa_virtual(j) >= 0);
    const std::string link = j.portas().escolha().porta_serial;
    // The entry's port is a symlink, and following it must lead to the terminal pmevirtual
    // announced.
    QCOMPARE(fs::read_symlink(link).string(), terminal_);
    QCOMPARE(j.lblporta_selecionada()->text(),
             QString::fromStdString("Porta serial: (" + link + ") Placa PME virtual"));

    // Opened; the caption changes with the first frame.
    QTest::mouseClick(j.cmdok9(), Qt::LeftButton);
    // The port counts as open right after the click. The caption only changes once a frame
    // arrives.
    QVERIFY(j.porta_aberta());
    QVERIFY(espera([&] { return j.cmdok9()->text() == QStringLiteral("Desconectar"); }));
    QVERIFY(!j.cmbporta()->isEnabled());
    QCOMPARE(j.estado()->texto()->text(), QStringLiteral(" Plataforma conectada"));
    QCOMPARE(j.estado()->cor(), cor::laranja);
    QVERIFY(j.painel().energia);
    QVERIFY(!j.sequencia().ocioso());  // the animation
    QVERIFY(espera([&] { return j.sequencia().ocioso(); }));
    QCOMPARE(j.painel().leds, LedsAcesos{});

    // The board's inputs as its frames bring them.
    placa_.write("D3 0\nA0 512\nA5 1023\n");
    QVERIFY(espera([&] { return j.analogicas()->valor(5)->text() == QStringLiteral("1023"); }));
    QCOMPARE(j.analogicas()->valor(0)->text(), QStringLiteral("512"));
    QCOMPARE(j.digitais()->valor(2)->text(), QStringLiteral("0"));
    // marcas[i] follows input D(i+1). All four start at 0; after D1, D2 and D4 go to 1, only
    // marcas[2] stays set, for D3.
    QCOMPARE(j.painel().marcas, (std::array<bool, 4>{true, true, true, true}));  // all inputs start at 0
    placa_.write("D1 1\nD2 1\nD4 1\n");
    QVERIFY(espera([&] { return j.painel().marcas == std::array<bool, 4>{false, false, true, false}; }));

    // Outputs: 0 to 4 green, 5 to 7 yellow; servos: the box's angle, or the bar's.
    QTest::mouseClick(j.saidas()->botao(5), Qt::LeftButton);
    QCOMPARE(cor_do_botao(j.saidas()->botao(5)), cor::amarelo);
    QTest::mouseClick(j.saidas()->botao(4), Qt::LeftButton);
    QCOMPARE(cor_do_botao(j.saidas()->botao(4)), cor::verde);
    QVERIFY(j.painel().leds[4]);
    QTest::mouseClick(j.saidas()->botao(5), Qt::LeftButton);
    QCOMPARE(cor_do_botao(j.saidas()->botao(5)), cor::cinza);
    j.caixa(2)->setText(QStringLiteral("135"));
    QTest::mouseClick(j.botao_servo(2), Qt::LeftButton);
    QCOMPARE(j.barra(2)->value(), 135);
    // Sending a servo lights output 1 until the sequence is idle again, as checked below.
    QVERIFY(j.painel().leds[1]);
    // The two clicks on servo 1, with 181 and then 0, account for a single "@B1" message in the
    // expected list.
    j.caixa(1)->setText(QStringLiteral("181"));
    QTest::mouseClick(j.botao_servo(1), Qt::LeftButton);
    j.caixa(1)->setText(QStringLiteral("0"));
    QTest::mouseClick(j.botao_servo(1), Qt::LeftButton);
    // The box of servo 5 changes without a click, so no message is sent for it.
    j.caixa(5)->setText(QStringLiteral("90"));
    // Moving the bar writes its value to the box, here without a leading space, and sends the
    // servo message on its own.
    j.barra(3)->setValue(60);
    QCOMPARE(j.caixa(3)->text(), QStringLiteral("60"));
    QVERIFY(espera([&] { return j.sequencia().ocioso(); }));
    QVERIFY(!j.painel().leds[1]);
    j.grab().save(QString::fromStdString((fs::temp_directory_path() / "pmemonitor.png").string()));
    // The expected messages follow the order of the clicks. The bar's message is built with
    // mensagem_servo and escapa_registro, in the escaped form the log writes.
    const std::vector<std::string> esperadas{"@S5L *", "@S4L *", "@S5D *", "@B2zM*", "@B1  *",
                                             placas::escapa_registro(placas::mensagem_servo(3, 60, false))};
    QCOMPARE(mensagens(esperadas.size()), esperadas);

    // Disconnected: every output off, readings cleared, the port closed and the list back.
    QTest::mouseClick(j.cmdok9(), Qt::LeftButton);
    QVERIFY(espera([&] { return j.cmdok9()->text() == QStringLiteral("Conectar"); }));
    QVERIFY(!j.porta_aberta());
    QVERIFY(j.cmbporta()->isEnabled());
    QCOMPARE(j.estado()->texto()->text(), QStringLiteral(" Plataforma desconectada"));
    QCOMPARE(j.estado()->cor(), cor::vermelho_escuro);
    QCOMPARE(j.analogicas()->valor(5)->text(), QString());
    QCOMPARE(cor_do_botao(j.saidas()->botao(4)), cor::cinza);
    QVERIFY(!j.painel().energia);
    // Disconnecting switches outputs 0 to 7 off, one "D" message each, in that order.
    QCOMPARE(mensagens(8), (std::vector<std::string>{"@S0D *", "@S1D *", "@S2D *", "@S3D *", "@S4D *", "@S5D *",
                                                          "@S6D *", "@S7D *"}));
    QTest::mouseClick(j.saidas()->botao(5), Qt::LeftButton);
    // Neither click may send anything while disconnected; the empty log at the end checks this.
    QTest::mouseClick(j.botao_servo(2), Qt::LeftButton);
    QCOMPARE(cor_do_botao(j.saidas()->botao(5)), cor::cinza);

    // Connected again, then the window closed: the port is let go, the reset marker shows.
    QTest::mouseClick(j.cmdok9(), Qt::LeftButton);
    QVERIFY(espera([&] { return j.cmdok9()->text() == QStringLiteral("Desconectar"); }));
    j.close();
    // The port is already closed while the reset marker shows, and the window is still visible.
    QVERIFY(espera([&] { return j.painel().reset; }));
    QVERIFY(!j.porta_aberta());
    QVERIFY(j.isVisible());
    QVERIFY(espera([&] { return !j.isVisible(); }));
    // Leaves time for any late message to reach the log before checking that none came.
    QTest::qWait(200);
    // This is empty since the read at the disconnection. So the clicks while disconnected, the
    // reconnection and the closing put no message in the log.
    QVERIFY(novas_mensagens().empty());
}

void JanelaPmeTest::porta_que_nao_abre_mostra_a_falha() {
    // Two entries: the second one is shown and chosen when the window opens.
    JanelaPme j({{"ttyS0", "Porta serial"}, {"/nao/existe/tty", "Sumiu"}});
    j.show();
    QCOMPARE(j.cmbporta()->currentIndex(), 1);
    QCOMPARE(j.portas().escolha().porta_serial, std::string("/nao/existe/tty"));
    // Opening a path that does not exist fails: a message box appears and the caption stays
    // "Conectar".
    QTest::mouseClick(j.cmdok9(), Qt::LeftButton);
    // The box is a child of the window, so it is found while still showing.
    QVERIFY(espera([&] { return j.findChild<QMessageBox*>() != nullptr; }));
    QCOMPARE(j.findChild<QMessageBox*>()->text(), QStringLiteral("Falha na conexão.\nReinicie a placa PME e tente novamente."));
    QCOMPARE(j.cmdok9()->text(), QStringLiteral("Conectar"));
    QVERIFY(!j.porta_aberta());
    // After the failed open the outputs stay inert, as before any connection.
    QTest::mouseClick(j.saidas()->botao(0), Qt::LeftButton);
    QCOMPARE(cor_do_botao(j.saidas()->botao(0)), cor::cinza);
}

void JanelaPmeTest::porta_em_uso_diz_por_que() {
    // Another program (here a run's link) holds the board, by the terminal's own path.
    plataforma::PortaSerialQt outra;
    // This link opens the terminal's own path, not the symlink, and holds it.
    placas::LigacaoPme dona(outra);
    dona.abre(terminal_);
    JanelaPme j(plataforma::portas_seriais());
    j.show();
    QVERIFY(escolhe_placa_virtual(j) >= 0);
    const std::string entrada = j.portas().escolha().porta_serial;
    QTest::mouseClick(j.cmdok9(), Qt::LeftButton);
    QVERIFY(espera([&] { return j.findChild<QMessageBox*>() != nullptr; }));
    // The message names the entry the window tried, the symlink path, not the terminal the other
    // link holds.
    QCOMPARE(j.findChild<QMessageBox*>()->text(),
             QStringLiteral("Falha na conexão.\nReinicie a placa PME e tente novamente.\n\nA porta serial ") +
                 QString::fromStdString(entrada) +
                 QStringLiteral(" está em uso por outro programa. Feche-o (ou encerre a outra execução) e tente de novo."));
    QVERIFY(!j.porta_aberta());
    // After a pause the caption is still "Conectar", so no late connection happened.
    QTest::qWait(200);
    QCOMPARE(j.cmdok9()->text(), QStringLiteral("Conectar"));
}

void JanelaPmeTest::placa_que_morre_mostra_a_falha_e_desconecta() {
    JanelaPme j(plataforma::portas_seriais());
    j.show();
    QVERIFY(escolhe_placa_virtual(j) >= 0);
    QTest::mouseClick(j.cmdok9(), Qt::LeftButton);
    QVERIFY(espera([&] { return j.cmdok9()->text() == QStringLiteral("Desconectar"); }));
    QTest::mouseClick(j.saidas()->botao(2), Qt::LeftButton);
    // The output click starts a step in the sequence; it has to finish before the board is killed.
    QVERIFY(espera([&] { return j.sequencia().ocioso(); }));

    // The board dies: the next frame tick finds it gone.
    placa_.kill();
    QVERIFY(placa_.waitForFinished(3000));
    QVERIFY(espera([&] { return j.findChild<QMessageBox*>() != nullptr; }));
    QCOMPARE(j.findChild<QMessageBox*>()->text(), QStringLiteral("Falha na conexão.\nReinicie a placa PME e tente novamente."));
    QVERIFY(espera([&] { return j.cmdok9()->text() == QStringLiteral("Conectar"); }));
    QVERIFY(!j.porta_aberta());
    QVERIFY(j.cmbporta()->isEnabled());
    QCOMPARE(j.estado()->texto()->text(), QStringLiteral(" Plataforma desconectada"));
    QCOMPARE(j.estado()->cor(), cor::vermelho_escuro);
    QCOMPARE(cor_do_botao(j.saidas()->botao(2)), cor::cinza);
    QCOMPARE(j.analogicas()->valor(0)->text(), QString());
    QVERIFY(!j.painel().energia);

    // One box; clicks while not connected do nothing.
    QTest::mouseClick(j.saidas()->botao(2), Qt::LeftButton);
    QTest::qWait(100);
    // A second failure while disconnected opens no second box.
    QCOMPARE(j.findChildren<QMessageBox*>().size(), 1);
    QCOMPARE(cor_do_botao(j.saidas()->botao(2)), cor::cinza);
}

}  // namespace zelvo::monitores

// QTEST_MAIN makes the QApplication the windows need and runs the slots above.
QTEST_MAIN(zelvo::monitores::JanelaPmeTest)
#include "janela_pme_test.moc"
