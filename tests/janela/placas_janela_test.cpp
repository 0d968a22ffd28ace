// The execution window's boards, offscreen and in real time: the simulated HXP board of
// ZELVO_HID followed from its state file, the board panel, and the PME board through pmevirtual
// over a pseudo-terminal with the real QSerialPort code.
#include <cstdlib>
#include <memory>
#include <optional>

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "interpretador/disposicao_janelas.h"
#include "interpretador/janela/janela_execucao.h"
#include "interpretador/janela/janela_variaveis.h"
#include "interpretador/janela/painel_fim.h"
#include "interpretador/janela/placas_janela.h"
#include "placas/janela/painel_placa_janela.h"
#include "plataforma/codificacao.h"

namespace zelvo {
namespace {

std::unique_ptr<JanelaExecucao> abre(const char* programa, const std::string& porta = {}) {
    ConfiguracaoExecucao configuracao;
    configuracao.porta_serial = porta;
    auto janela = std::make_unique<JanelaExecucao>(plataforma::utf8_para_cp1252(programa), std::filesystem::path{},
                                                   QStringLiteral("placas.alg"), configuracao);
    janela->show();
    QTest::mouseClick(janela->rotulo_inicio(), Qt::LeftButton);
    return janela;
}

void acrescenta(const QString& arquivo, const char* linha) {
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::Append));
    f.write(linha);
}

}  // namespace

class PlacasJanelaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hxp_simulada_e_painel();
    void pme_pela_placa_virtual();
    void pme_perdida_para_a_execucao();
    void passo_a_passo_com_o_painel();
};

void PlacasJanelaTest::hxp_simulada_e_painel() {
    QTemporaryDir pasta;
    const QString estado = pasta.filePath(QStringLiteral("estado.txt"));
    const QString registro = pasta.filePath(QStringLiteral("registro.txt"));
    acrescenta(estado, "ligada 10 20 30 0 1 0 1\n");
    qputenv("ZELVO_HID", "simulada");
    qputenv("ZELVO_HID_ESTADO", estado.toUtf8());
    qputenv("ZELVO_HID_REGISTRO", registro.toUtf8());
    auto janela = abre("ROTINA\nDECLARE A NUMERICO\nMOSTRA_PLACA\nP_SAIDAS 5\nPAUSA\nA = ANALOGICA 2\n"
                       "ESCREVA A\nPAUSA\nFIMROTINA\n");
    qunsetenv("ZELVO_HID");
    qunsetenv("ZELVO_HID_ESTADO");
    qunsetenv("ZELVO_HID_REGISTRO");

    placas::PainelPlacaJanela* painel = janela->placas()->painel();
    QVERIFY(painel);
    QVERIFY(painel->isVisible());
    QCOMPARE(painel->windowTitle(), QStringLiteral("Plataforma Experimental"));
    QVERIFY(painel->x() > janela->x());
    QCOMPARE(painel->estado().leds, (std::array<bool, 8>{true, false, true, false, false, false, false, false}));
    // The board's arrival reaches the window through its event loop.
    QTRY_VERIFY_WITH_TIMEOUT(painel->estado().energia, 3000);
    // Polling every 200 ms brings the readings to the labels.
    QTRY_COMPARE_WITH_TIMEOUT(painel->findChild<QLabel*>(QStringLiteral("lblanalog2"))->text(), QStringLiteral(" 20"), 3000);
    QCOMPARE(painel->findChild<QLabel*>(QStringLiteral("lbldig1"))->text(), QStringLiteral("0"));
    QVERIFY(painel->estado().marcas[0]);
    QVERIFY(!painel->estado().marcas[1]);
    if (const QByteArray png = qgetenv("ZELVO_TESTE_PNG"); !png.isEmpty())
        painel->grab().save(QString::fromUtf8(png) + QStringLiteral("/frmplaca_execucao.png"));

    // Unplugged while the program waits: the panel shows it, the last readings stay.
    acrescenta(estado, "desligada\n");
    QTRY_VERIFY_WITH_TIMEOUT(!painel->estado().energia, 3000);
    QVERIFY(painel->estado().reset);
    QTest::keyClick(janela.get(), Qt::Key_Space);
    QCOMPARE(janela->interpretador()->contexto().variaveis.valores_numericas[static_cast<std::size_t>(
                 janela->interpretador()->contexto().variaveis.procura_numerica("A"))].texto_aparado(),
             std::string("20"));

    // Plugged again, then the run ends: the board gets command 24 as the window closes.
    acrescenta(estado, "ligada 1 2 3 1 1 1 1\n");
    QTRY_VERIFY_WITH_TIMEOUT(painel->estado().energia, 3000);
    QTest::keyClick(janela.get(), Qt::Key_Space);
    QVERIFY(janela->painel_fim()->isVisible());
    QTest::keyClick(janela.get(), Qt::Key_Return);
    QTRY_VERIFY(!janela->isVisible());
    QVERIFY(!painel || !painel->isVisible());
    QFile f(registro);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().trimmed().split('\n');
    QCOMPARE(linhas.first(), QByteArray("0 1 0 0 0 0 0 0 0"));
    QCOMPARE(linhas.last(), QByteArray("0 24 0 0 0 0 0 0 0"));
}

void PlacasJanelaTest::pme_pela_placa_virtual() {
    QProcess placa;
    placa.start(QStringLiteral(PMEVIRTUAL), {QStringLiteral("--periodo"), QStringLiteral("20")});
    QVERIFY(placa.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(placa.canReadLine(), 5000);
    const std::string caminho = placa.readLine().trimmed().toStdString();
    placa.write("A3 77\n");
    auto janela = abre("ROTINA\nABRA_PME\nLIGA_SAIDA 3\nPAUSA\nFIMROTINA\n", caminho);
    // While the program waits, the serial timer reads the frames the board streams.
    QTRY_COMPARE_WITH_TIMEOUT(janela->interpretador()->placas().leitura_pme(7), 77, 5000);
    QByteArray impresso;
    QTRY_VERIFY_WITH_TIMEOUT((impresso += placa.readAllStandardOutput()).contains("Saída 3 ligada"), 3000);
    QTest::keyClick(janela.get(), Qt::Key_Space);
    QTest::keyClick(janela.get(), Qt::Key_Return);
    QTRY_VERIFY(!janela->isVisible());
    placa.write("sair\n");
    QVERIFY(placa.waitForFinished(5000));
}

// A program reading the board in a loop while the board dies: the run stops with error 69
// saying so, instead of going on with readings that no longer change.
void PlacasJanelaTest::pme_perdida_para_a_execucao() {
    QProcess placa;
    placa.start(QStringLiteral(PMEVIRTUAL), {QStringLiteral("--periodo"), QStringLiteral("20")});
    QVERIFY(placa.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(placa.canReadLine(), 5000);
    const std::string caminho = placa.readLine().trimmed().toStdString();
    placa.write("A3 77\n");
    auto janela = abre("ROTINA\nDECLARE X NUMERICO\nABRA_PME\n[LE]\nX = PME_A3\nVAPARA LE\nFIMROTINA\n", caminho);
    std::optional<plataforma::RelatorioErro> relatorio;
    connect(janela.get(), &JanelaExecucao::erro_relatado, this, [&](const plataforma::RelatorioErro& r) { relatorio = r; });
    QTRY_VERIFY_WITH_TIMEOUT(relatorio || janela->interpretador()->placas().pme().leituras()[7] == 77, 5000);
    QVERIFY2(!relatorio, relatorio ? relatorio->mensagem.c_str() : "");
    placa.kill();
    QVERIFY(placa.waitForFinished(3000));
    QTRY_VERIFY_WITH_TIMEOUT(relatorio.has_value(), 5000);
    QCOMPARE(relatorio->codigo, 69);
    QCOMPARE(relatorio->numero_linha, 5);
    QVERIFY(relatorio->mensagem.find("conex\xE3o perdida") != std::string::npos);
    QTRY_VERIFY(!janela->isVisible());
}

void PlacasJanelaTest::passo_a_passo_com_o_painel() {
    // MOSTRA_PLACA in step mode: the panel, the variables window and the execution window side
    // by side on the (1920 x 1080) offscreen screen, none over another.
    qputenv("ZELVO_HID", "simulada");
    ConfiguracaoExecucao configuracao;
    configuracao.passo_a_passo = true;
    auto janela = std::make_unique<JanelaExecucao>(plataforma::utf8_para_cp1252("ROTINA\nDECLARE A NUMERICO\nMOSTRA_PLACA\n"
                                                                                 "A = 1\nFIMROTINA\n"),
                                                   std::filesystem::path{}, QStringLiteral("passo.alg"), configuracao);
    janela->show();
    QTest::mouseClick(janela->rotulo_inicio(), Qt::LeftButton);
    qunsetenv("ZELVO_HID");
    QTRY_VERIFY(janela->janela_variaveis() && janela->janela_variaveis()->isVisible());
    QTest::keyClick(janela.get(), Qt::Key_A);  // DECLARE
    QTest::keyClick(janela.get(), Qt::Key_A);  // MOSTRA_PLACA
    placas::PainelPlacaJanela* painel = janela->placas()->painel();
    QVERIFY(painel && painel->isVisible());
    QTRY_VERIFY(janela->isActiveWindow());

    QWidget* const janelas[] = {janela.get(), painel, janela->janela_variaveis()};
    const QRect tela = janela->screen()->availableGeometry();
    for (QWidget* a : janelas) {
        QVERIFY(tela.contains(a->frameGeometry()));
        for (QWidget* b : janelas)
            if (a != b) QVERIFY2(!a->frameGeometry().intersects(b->frameGeometry()), qPrintable(a->windowTitle()));
    }
    QCOMPARE(painel->frameGeometry().top(), janela->frameGeometry().top());
    QCOMPARE(painel->frameGeometry().left(), janela->frameGeometry().right() + 1 + distancia_painel);
    if (const QByteArray png = qgetenv("ZELVO_TESTE_PNG"); !png.isEmpty()) {
        // The screen as the student would see it, at half size.
        QImage imagem(tela.size() / 2, QImage::Format_RGB32);
        imagem.fill(QColor(60, 80, 110));
        QPainter p(&imagem);
        p.scale(0.5, 0.5);
        for (QWidget* w : janelas) p.drawPixmap(w->pos(), w->grab());
        p.end();
        imagem.save(QString::fromUtf8(png) + QStringLiteral("/passo_com_painel.png"));
    }
    QTest::keyClick(janela.get(), Qt::Key_A);  // A = 1
    QTest::keyClick(janela.get(), Qt::Key_A);  // FIMROTINA
    QTest::keyClick(janela.get(), Qt::Key_Return);
    QTRY_VERIFY(!janela->isVisible());
}

}  // namespace zelvo

QTEST_MAIN(zelvo::PlacasJanelaTest)
#include "placas_janela_test.moc"
