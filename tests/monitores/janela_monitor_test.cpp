// hidmonitor's window offscreen on the simulated board: plug-in and unplug displays, the
// output buttons, the servo boxes and bars with their rounding, readings, and the closing.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "monitores/comum_qt/partes.h"
#include "monitores/hidmonitor/janela_monitor_hxp.h"

#include "tests/apoio/espera_qt.h"

namespace zelvo::monitores {

using teste::espera;

namespace fs = std::filesystem;

class JanelaMonitorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void sequencia_e_animacao();
    void conecta_e_desconecta();
    void saidas_e_servos();
    void fechar_envia_24_e_mostra_o_reset();

private:
    // The commands the board received since the last call, request 25 left out.
    std::vector<int> novos_comandos();
    void conecta();

    fs::path pasta_ = fs::temp_directory_path() / ("zelvo_hidmonitor_" + std::to_string(::getpid()));
    fs::path estado_ = pasta_ / "estado.txt";
    fs::path registro_ = pasta_ / "registro.txt";
    std::size_t lidos_ = 0;
    std::unique_ptr<JanelaMonitorHxp> janela_;
};

std::vector<int> JanelaMonitorTest::novos_comandos() {
    std::ifstream f(registro_);
    std::vector<int> r;
    std::size_t i = 0;
    for (std::string l; std::getline(f, l); ++i) {
        if (i < lidos_) continue;
        std::istringstream bytes(l);
        int zero = -1, c = -1;
        bytes >> zero >> c;
        if (c != 25) r.push_back(c);
    }
    lidos_ = i;
    return r;
}

void JanelaMonitorTest::init() {
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    std::ofstream(estado_) << "desligada\n";
    lidos_ = 0;
    ::setenv("ZELVO_HID", "simulada", 1);
    ::setenv("ZELVO_HID_ESTADO", estado_.c_str(), 1);
    ::setenv("ZELVO_HID_REGISTRO", registro_.c_str(), 1);
    janela_ = std::make_unique<JanelaMonitorHxp>();
    janela_->show();
}

void JanelaMonitorTest::cleanup() {
    janela_.reset();
    fs::remove_all(pasta_);
}

void JanelaMonitorTest::conecta() {
    std::ofstream(estado_, std::ios::app) << "ligada 40 50 60 1 0 1 1\n";
    QVERIFY(espera([&] { return janela_->conectada() && janela_->sequencia().ocioso(); }));
    novos_comandos();
}

void JanelaMonitorTest::sequencia_e_animacao() {
    Sequenciador s;
    std::vector<LedsAcesos> quadros;
    QElapsedTimer relogio;
    relogio.start();
    agenda_animacao(s, [&](const LedsAcesos& l) { quadros.push_back(l); });
    QCOMPARE(quadros.size(), std::size_t{1});  // the first step at once, the rest after pauses
    // What is asked meanwhile waits behind the animation; the event loop goes on.
    bool depois = false, tique = false;
    s.faz([&] { depois = quadros.size() == 9; });
    QTimer::singleShot(20, [&] { tique = true; });
    QVERIFY(espera([&] { return s.ocioso(); }));
    QVERIFY(relogio.elapsed() >= 800);
    QVERIFY(tique);
    QVERIFY(depois);
    QCOMPARE(quadros.size(), std::size_t{9});
    for (std::size_t i = 0; i < quadros.size(); ++i) QCOMPARE(quadros[i], animacao_conexao()[i]);
    // With nothing waiting, a step runs at once.
    bool ja = false;
    s.faz([&] { ja = true; });
    QVERIFY(ja);
}

void JanelaMonitorTest::conecta_e_desconecta() {
    JanelaMonitorHxp& j = *janela_;
    QCOMPARE(j.estado()->texto()->text(), QStringLiteral(" Plataforma desconectada"));
    QVERIFY(!j.painel().energia && !j.painel().reset && j.painel().leds == LedsAcesos{});
    QCOMPARE(j.caixa(1)->text(), QStringLiteral("0"));

    std::ofstream(estado_, std::ios::app) << "ligada 40 50 60 1 0 1 1\n";
    QVERIFY(espera([&] { return j.conectada(); }));
    QCOMPARE(j.estado()->texto()->text(), QStringLiteral("Plataforma conectada"));
    QCOMPARE(j.estado()->cor(), cor::laranja);
    QVERIFY(j.painel().energia);
    QVERIFY(!j.sequencia().ocioso());  // the animation runs (its steps: sequencia_e_animacao)
    QVERIFY(espera([&] { return j.sequencia().ocioso(); }));
    QCOMPARE(j.painel().leds, LedsAcesos{});

    // Readings as they arrive; the marker of the input that reads 0.
    QVERIFY(espera([&] { return j.analogicas()->valor(0)->text() == QStringLiteral("40"); }));
    QCOMPARE(j.analogicas()->valor(2)->text(), QStringLiteral("60"));
    QCOMPARE(j.digitais()->valor(1)->text(), QStringLiteral("0"));
    QCOMPARE(j.painel().marcas, (std::array<bool, 4>{false, true, false, false}));
    std::ofstream(estado_, std::ios::app) << "ligada 40 50 61 1 1 1 0\n";
    QVERIFY(espera([&] { return j.painel().marcas == std::array<bool, 4>{false, false, false, true}; }));
    QTest::mouseClick(j.saidas()->botao(6), Qt::LeftButton);
    j.grab().save(QString::fromStdString((fs::temp_directory_path() / "hidmonitor.png").string()));

    // Unplugged: dark red, the reset marker for a second, then the LEDs and outputs off.
    std::ofstream(estado_, std::ios::app) << "desligada\n";
    QVERIFY(espera([&] { return j.painel().reset; }));
    j.grab().save(QString::fromStdString((fs::temp_directory_path() / "hidmonitor_desligada.png").string()));
    QCOMPARE(j.estado()->texto()->text(), QStringLiteral(" Plataforma desconectada"));
    QCOMPARE(j.estado()->cor(), cor::vermelho_escuro);
    QVERIFY(!j.painel().energia);
    QVERIFY(j.painel().leds[6]);
    QVERIFY(espera([&] { return !j.painel().reset; }));
    QVERIFY(!j.painel().leds[6]);
    QCOMPARE(cor_do_botao(j.saidas()->botao(6)), cor::cinza);

    // Plugged again: the animation once more.
    std::ofstream(estado_, std::ios::app) << "ligada 1 2 3 1 1 1 1\n";
    QVERIFY(espera([&] { return j.conectada(); }));
    QVERIFY(!j.sequencia().ocioso());
    QVERIFY(espera([&] { return j.analogicas()->valor(0)->text() == QStringLiteral("1"); }));
}

void JanelaMonitorTest::saidas_e_servos() {
    conecta();
    JanelaMonitorHxp& j = *janela_;
    QPushButton* b5 = j.saidas()->botao(5);
    QTest::mouseClick(b5, Qt::LeftButton);
    QCOMPARE(cor_do_botao(b5), cor::amarelo);
    QVERIFY(j.painel().leds[5]);
    QTest::mouseClick(b5, Qt::LeftButton);
    QCOMPARE(cor_do_botao(b5), cor::cinza);
    QVERIFY(!j.painel().leds[5]);
    QTest::mouseClick(j.saidas()->botao(0), Qt::LeftButton);
    QCOMPARE(cor_do_botao(j.saidas()->botao(0)), cor::verde);
    QCOMPARE(novos_comandos(), (std::vector<int>{11, 12, 1}));

    // Enter in the box: rounded to the step, written back, the bar follows; output 0 flashes
    // and ends off, without the window waiting for it.
    auto digita = [&](int servo, const QString& texto) {
        j.caixa(servo)->setText(texto);
        QTest::keyClick(j.caixa(servo), Qt::Key_Return);
    };
    digita(1, QStringLiteral("91"));
    QCOMPARE(j.caixa(1)->text(), QStringLiteral(" 90"));
    QCOMPARE(j.barra(1)->value(), 90);
    QVERIFY(j.painel().leds[0]);
    QVERIFY(!j.sequencia().ocioso());
    QVERIFY(espera([&] { return j.sequencia().ocioso(); }));
    QVERIFY(!j.painel().leds[0]);
    QCOMPARE(cor_do_botao(j.saidas()->botao(0)), cor::cinza);
    digita(1, QStringLiteral("92"));
    QCOMPARE(j.caixa(1)->text(), QStringLiteral(" 93"));
    // What is asked while a flash runs waits behind it.
    QVERIFY(espera([&] { return j.sequencia().ocioso(); }));
    digita(1, QStringLiteral("181"));
    digita(1, QStringLiteral("-1"));
    digita(1, QStringLiteral("abc"));
    QCOMPARE(j.caixa(1)->text(), QStringLiteral("abc"));
    j.caixa(4)->setText(QStringLiteral("100"));
    QTest::mouseClick(j.botao_servo(4), Qt::LeftButton);
    QCOMPARE(j.caixa(4)->text(), QStringLiteral(" 102"));
    j.barra(3)->setValue(61);
    QCOMPARE(j.caixa(3)->text(), QStringLiteral("0"));
    QVERIFY(espera([&] { return j.sequencia().ocioso(); }));
    QCOMPARE(j.barra(4)->value(), 102);
    // The bar: the box takes its value on the step; the servo is sent it once.
    QCOMPARE(j.caixa(3)->text(), QStringLiteral(" 60"));
    QCOMPARE(j.barra(3)->value(), 60);
    j.barra(2)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(j.caixa(2)->text(), QStringLiteral(" 3"));
    QVERIFY(espera([&] { return j.sequencia().ocioso(); }));
    QCOMPARE(novos_comandos(), (std::vector<int>{94, 95, 49, 212, 129}));
}

void JanelaMonitorTest::fechar_envia_24_e_mostra_o_reset() {
    conecta();
    JanelaMonitorHxp& j = *janela_;
    j.caixa(2)->setText(QStringLiteral("90"));
    QTest::keyClick(j.caixa(2), Qt::Key_Return);
    j.close();
    // The servo's flash ends first; then 24, the reset marker, and a second later the window goes.
    QVERIFY(j.isVisible());
    QVERIFY(espera([&] { return j.painel().reset; }));
    QCOMPARE(novos_comandos(), (std::vector<int>{158, 24}));
    QVERIFY(espera([&] { return !j.isVisible(); }));
    QVERIFY(novos_comandos().empty());
}

}  // namespace zelvo::monitores

QTEST_MAIN(zelvo::monitores::JanelaMonitorTest)
#include "janela_monitor_test.moc"
