// The execution window driven by real key and mouse events on the offscreen platform.
#include <memory>
#include <string>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "expressoes/contexto.h"
#include "interpretador/janela/janela_execucao.h"
#include "interpretador/janela/janela_variaveis.h"
#include "interpretador/janela/lista_variaveis.h"
#include "interpretador/janela/painel_fim.h"
#include "interpretador/janela/superficie_execucao.h"
#include "interpretador/janela/teclas.h"
#include "plataforma/codificacao.h"

Q_DECLARE_METATYPE(zelvo::plataforma::RelatorioErro)

namespace zelvo {
namespace {

std::unique_ptr<JanelaExecucao> abre(const std::string& programa_utf8, bool passo = false) {
    ConfiguracaoExecucao configuracao;
    configuracao.passo_a_passo = passo;
    auto janela = std::make_unique<JanelaExecucao>(plataforma::utf8_para_cp1252(programa_utf8),
                                                   std::filesystem::path{}, QStringLiteral("teste.alg"), configuracao);
    janela->show();
    return janela;
}

QString numero(JanelaExecucao& janela, const char* nome) {
    const TabelaVariaveis& t = janela.interpretador()->contexto().variaveis;
    return QString::fromStdString(t.valores_numericas[static_cast<std::size_t>(t.procura_numerica(nome))].texto_aparado());
}

std::string texto(JanelaExecucao& janela, const char* nome) {
    const TabelaVariaveis& t = janela.interpretador()->contexto().variaveis;
    return t.valores_caracteres[static_cast<std::size_t>(t.procura_caractere(nome))];
}

// Pixels of text row `linha` (1-based) that are not the white background.
int tinta_na_linha(JanelaExecucao& janela, int linha, int colunas = 80) {
    const SuperficieExecucao& s = janela.superficie();
    const QImage& imagem = s.imagem_texto();
    int tinta = 0;
    const int y0 = static_cast<int>((linha - 1) * s.altura_linha());
    const int x1 = std::min(imagem.width(), static_cast<int>(colunas * s.largura_coluna()));
    for (int y = y0; y < y0 + static_cast<int>(s.altura_linha()); ++y)
        for (int x = 0; x < x1; ++x)
            if (imagem.pixel(x, y) != qRgb(255, 255, 255)) ++tinta;
    return tinta;
}

// Typed text, one key press per character (QTest::keyClicks knows only ASCII).
void digita(QWidget* alvo, const QString& texto) {
    for (const QChar c : texto) {
        if (c.unicode() < 128) QTest::keyClick(alvo, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, alvo, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void clica_inicio(JanelaExecucao& janela) { QTest::mouseClick(janela.rotulo_inicio(), Qt::LeftButton); }

}  // namespace

class JanelaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<plataforma::RelatorioErro>(); }

    void teclas_data();
    void teclas();
    void janela_pronta_e_inicio();
    void receba_com_backspace_e_enter();
    void pausa_espera_uma_tecla();
    void passo_a_passo_uma_linha_por_tecla();
    void ftecla();
    void painel_fim_ok_fecha();
    void erro_fecha_e_emite_relatorio();
    void fechar_no_meio_de_um_laco();
    void teclas_durante_atrase_chegam_depois();
    void imagem_da_janela();
};

void JanelaTest::teclas_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("caractere");  // -1: none
    QTest::newRow("letra") << int(Qt::Key_A) << "a" << 65 << int('a');
    QTest::newRow("maiuscula") << int(Qt::Key_A) << "A" << 65 << int('A');
    QTest::newRow("digito") << int(Qt::Key_7) << "7" << 55 << int('7');
    QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << 13 << 13;
    QTest::newRow("enter teclado numerico") << int(Qt::Key_Enter) << "\r" << 13 << 13;
    QTest::newRow("esc") << int(Qt::Key_Escape) << "\x1b" << 27 << 27;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << 8 << 8;
    QTest::newRow("espaco") << int(Qt::Key_Space) << " " << 32 << 32;
    QTest::newRow("seta esquerda") << int(Qt::Key_Left) << "" << 37 << -1;
    QTest::newRow("seta abaixo") << int(Qt::Key_Down) << "" << 40 << -1;
    QTest::newRow("F1") << int(Qt::Key_F1) << "" << 112 << -1;
    QTest::newRow("F12") << int(Qt::Key_F12) << "" << 123 << -1;
    QTest::newRow("cedilha") << int(Qt::Key_Ccedilla) << QString::fromUtf8("ç") << 0xE7 << 0xE7;
    QTest::newRow("euro") << int(Qt::Key_unknown) << QString::fromUtf8("€") << 0x80 << 0x80;
    QTest::newRow("fora do cp1252") << int(Qt::Key_unknown) << QString::fromUtf8("ω") << int('?') << int('?');
    QTest::newRow("shift") << int(Qt::Key_Shift) << "" << 0 << -1;
}

void JanelaTest::teclas() {
    QFETCH(int, tecla);
    QFETCH(QString, texto);
    QFETCH(int, codigo);
    QFETCH(int, caractere);
    QCOMPARE(codigo_tecla_windows(tecla, texto), codigo);
    const auto c = caractere_tecla(tecla, texto);
    QCOMPARE(c ? int(*c) : -1, caractere);
}

void JanelaTest::janela_pronta_e_inicio() {
    auto janela = abre("ROTINA\nESCREVA \"Ola\"\nPAUSA\nFIMROTINA\n");
    QCOMPARE(janela->windowTitle(), QStringLiteral("teste.alg"));
    // 81 "X" by 29 rows of the font.
    const QFontMetricsF m(janela->superficie().font());
    QCOMPARE(janela->width(), int(std::ceil(m.horizontalAdvance(QString(81, QLatin1Char('X'))))));
    QCOMPARE(janela->height(), int(std::ceil(29 * m.height())));
    QVERIFY(janela->rotulo_inicio()->isVisible());
    QCOMPARE(janela->rotulo_inicio()->text(), QStringLiteral("Clique aqui para iniciar"));
    // The hover look: over the label the highlighted picture, over the window the plain one.
    QTest::mouseMove(janela->rotulo_inicio());
    QTRY_VERIFY(janela->imagem_inicio(2)->isVisible());
    QVERIFY(!janela->imagem_inicio(1)->isVisible());
    QTest::mouseMove(janela.get(), QPoint(janela->width() / 2, janela->height() / 2));
    QTRY_VERIFY(janela->imagem_inicio(1)->isVisible());
    // Keys before the start do nothing.
    QTest::keyClick(janela.get(), Qt::Key_A);
    QCOMPARE(tinta_na_linha(*janela, 1), 0);

    clica_inicio(*janela);
    QVERIFY(!janela->rotulo_inicio()->isVisible());
    QVERIFY(!janela->imagem_inicio(1)->isVisible() && !janela->imagem_inicio(2)->isVisible());
    QCOMPARE(janela->windowTitle(), QString());
    QVERIFY(tinta_na_linha(*janela, 1) > 0);
    QVERIFY(janela->interpretador()->aguarda_tecla());
    // After the start the pictures stay hidden.
    QTest::mouseMove(janela.get(), QPoint(20, 20));
    QVERIFY(!janela->imagem_inicio(1)->isVisible() && !janela->imagem_inicio(2)->isVisible());
}

void JanelaTest::receba_com_backspace_e_enter() {
    const std::string programa =
        "ROTINA\nDECLARE NOME CARACTERE\nDECLARE N NUMERICO\nRECEBA \"Nome: \", NOME\nRECEBA N\nPAUSA\nFIMROTINA\n";
    auto janela = abre(programa);
    clica_inicio(*janela);
    QTest::keyClicks(janela.get(), "Anx");
    QTest::keyClick(janela.get(), Qt::Key_Backspace);
    digita(janela.get(), QString::fromUtf8("ão"));
    QTest::keyClick(janela.get(), Qt::Key_Return);
    QCOMPARE(texto(*janela, "NOME"), plataforma::utf8_para_cp1252("Anão"));
    QTest::keyClicks(janela.get(), "12.5");
    QTest::keyClick(janela.get(), Qt::Key_Return);
    QCOMPARE(numero(*janela, "N"), QStringLiteral("12.5"));
    QVERIFY(janela->interpretador()->aguarda_tecla());

    // The erase leaves nothing behind: the screen is the same as when the text is typed straight.
    auto direta = abre(programa);
    clica_inicio(*direta);
    digita(direta.get(), QString::fromUtf8("Anão"));
    QTest::keyClick(direta.get(), Qt::Key_Return);
    QTest::keyClicks(direta.get(), "12.5");
    QTest::keyClick(direta.get(), Qt::Key_Return);
    QCOMPARE(janela->superficie().imagem_texto(), direta->superficie().imagem_texto());
}

void JanelaTest::pausa_espera_uma_tecla() {
    auto janela = abre("ROTINA\nDECLARE X NUMERICO\nX = 1\nPAUSA\nX = 2\nPAUSA\nX = 3\nPAUSA\nFIMROTINA\n");
    clica_inicio(*janela);
    QCOMPARE(numero(*janela, "X"), QStringLiteral("1"));
    QTest::qWait(200);  // ticks do not end a key wait
    QCOMPARE(numero(*janela, "X"), QStringLiteral("1"));
    QTest::keyClick(janela.get(), Qt::Key_Space);
    QCOMPARE(numero(*janela, "X"), QStringLiteral("2"));
    // A key without a character (an arrow) is no key press.
    QTest::keyClick(janela.get(), Qt::Key_Left);
    QCOMPARE(numero(*janela, "X"), QStringLiteral("2"));
    QTest::keyClick(janela.get(), Qt::Key_Return);
    QCOMPARE(numero(*janela, "X"), QStringLiteral("3"));
}

void JanelaTest::passo_a_passo_uma_linha_por_tecla() {
    auto janela = abre("ROTINA\nDECLARE X NUMERICO\nX = 5\nX = X + 1\nFIMROTINA\n", true);
    QVERIFY(janela->janela_variaveis());
    QTRY_VERIFY(janela->janela_variaveis()->isVisible());
    clica_inicio(*janela);
    // The first line waits with the bar on row 25.
    QVERIFY(janela->interpretador()->aguarda_tecla());
    QVERIFY(tinta_na_linha(*janela, 25) > 0);
    QTest::keyClick(janela.get(), Qt::Key_A);  // runs DECLARE
    const auto& linhas = janela->janela_variaveis()->linhas();
    QCOMPARE(linhas.size(), std::size_t(1));
    QCOMPARE(linhas[0].nome, std::string("X"));
    QCOMPARE(linhas[0].valor, std::string("0"));
    QTest::keyClick(janela.get(), Qt::Key_A);  // X = 5
    QCOMPARE(numero(*janela, "X"), QStringLiteral("5"));
    QCOMPARE(janela->janela_variaveis()->linhas()[0].valor, std::string("5"));
    QVERIFY(janela->janela_variaveis()->linhas()[0].mudou);
    QTest::keyClick(janela.get(), Qt::Key_A);  // X = X + 1
    QCOMPARE(numero(*janela, "X"), QStringLiteral("6"));
    QTest::keyClick(janela.get(), Qt::Key_A);  // FIMROTINA
    QVERIFY(janela->painel_fim()->isVisible());
    QVERIFY(!janela->janela_variaveis()->linhas()[0].mudou);
}

void JanelaTest::ftecla() {
    auto janela = abre("ROTINA\nDECLARE K, N NUMERICO\nK = FTECLA\nN = FTECLA\nPAUSA\nFIMROTINA\n");
    clica_inicio(*janela);
    QVERIFY(janela->interpretador()->aguarda_ftecla());
    // A key before the tick is stored; the next FTECLA with no key stores 0.
    QTest::keyClick(janela.get(), Qt::Key_A);
    QTRY_COMPARE_WITH_TIMEOUT(numero(*janela, "K"), QStringLiteral("65"), 2000);
    QVERIFY(janela->interpretador()->aguarda_ftecla());
    QTRY_VERIFY_WITH_TIMEOUT(!janela->interpretador()->aguarda_ftecla(), 2000);
    QCOMPARE(numero(*janela, "N"), QStringLiteral("0"));
}

void JanelaTest::painel_fim_ok_fecha() {
    auto janela = abre("ROTINA\nESCREVA \"fim\"\nFIMROTINA\n");
    QSignalSpy encerrada(janela.get(), &JanelaExecucao::execucao_encerrada);
    clica_inicio(*janela);
    PainelFim* painel = janela->painel_fim();
    QVERIFY(painel->isVisible());
    QVERIFY(std::abs(painel->geometry().center().x() - janela->width() / 2) <= 1);
    QVERIFY(std::abs(painel->geometry().center().y() - janela->height() / 2) <= 1);
    // Keys and ticks leave the panel where it is.
    QTest::keyClick(janela.get(), Qt::Key_A);
    QTest::qWait(350);
    QVERIFY(painel->isVisible() && janela->isVisible());
    QTest::mouseClick(painel->botao_ok(), Qt::LeftButton);
    QTRY_VERIFY(!janela->isVisible());
    QCOMPARE(encerrada.count(), 1);
    QVERIFY(janela->run_liberado());
}

void JanelaTest::erro_fecha_e_emite_relatorio() {
    auto janela = abre("ROTINA\nESCREVA \"antes\"\n  ESCREVA NADA  \nFIMROTINA\n");
    QSignalSpy erro(janela.get(), &JanelaExecucao::erro_relatado);
    QSignalSpy encerrada(janela.get(), &JanelaExecucao::execucao_encerrada);
    clica_inicio(*janela);
    QCOMPARE(erro.count(), 1);
    const auto relatorio = erro.at(0).at(0).value<plataforma::RelatorioErro>();
    QCOMPARE(relatorio.codigo, 32);
    QCOMPARE(relatorio.numero_linha, 3);
    QCOMPARE(relatorio.texto_linha, std::string("ESCREVA NADA"));
    QTRY_VERIFY(!janela->isVisible());
    QCOMPARE(encerrada.count(), 1);
}

void JanelaTest::fechar_no_meio_de_um_laco() {
    auto janela = abre("ROTINA\nDECLARE X NUMERICO\n[VOLTA]\nX = X + 1\nVAPARA VOLTA\nFIMROTINA\n");
    QSignalSpy encerrada(janela.get(), &JanelaExecucao::execucao_encerrada);
    clica_inicio(*janela);
    // The loop hands the window back: timers run and the screen repaints meanwhile.
    const long quadros = janela->superficie().quadros_pintados();
    janela->superficie().escreve(1, 1, "*", {0, 0, 0});
    janela->superficie().atualiza();
    QTRY_VERIFY(janela->superficie().quadros_pintados() > quadros);
    QVERIFY(janela->interpretador()->cedido());
    QTest::keyClick(janela.get(), Qt::Key_A);  // queued while handed back, harmless
    const QString antes = numero(*janela, "X");
    QTest::qWait(50);
    QVERIFY(numero(*janela, "X") != antes);
    janela->close();
    QCOMPARE(encerrada.count(), 1);
    QVERIFY(janela->run_liberado());
    QTest::qWait(100);  // no continuation runs after the close
    QVERIFY(janela->run_liberado());
}

void JanelaTest::teclas_durante_atrase_chegam_depois() {
    auto janela = abre("ROTINA\nDECLARE N NUMERICO\nATRASE 300\nRECEBA N\nPAUSA\nFIMROTINA\n");
    clica_inicio(*janela);
    QVERIFY(janela->interpretador()->cedido());
    QTest::keyClicks(janela.get(), "42");
    QTest::keyClick(janela.get(), Qt::Key_Return);
    QVERIFY(janela->interpretador()->cedido());
    QTRY_VERIFY_WITH_TIMEOUT(janela->interpretador()->aguarda_tecla(), 3000);
    QCOMPARE(numero(*janela, "N"), QStringLiteral("42"));
}

void JanelaTest::imagem_da_janela() {
    auto janela = abre(
        "ROTINA\nDECLARE NOME CARACTERE\nMOLDURA 1, 1, 3, 40, AMARELO\nPOSICIONE 2, 3\n"
        "ESCREVA \"Bem-vindo ao Zelvo!\"\nPOSICIONE 5, 1\nCORTEXTO AZUL\nRECEBA \"Qual é o seu nome? \", NOME\n"
        "ESCREVA \"Olá, \", NOME\nFIMROTINA\n");
    clica_inicio(*janela);
    digita(janela.get(), QString::fromUtf8("Conceição"));
    QTest::keyClick(janela.get(), Qt::Key_Return);
    QVERIFY(janela->painel_fim()->isVisible());
    const QImage imagem = janela->grab().toImage();
    QCOMPARE(imagem.size(), janela->size());
    const QString arquivo = qEnvironmentVariable("ZELVO_IMAGEM_TESTE");
    if (!arquivo.isEmpty()) QVERIFY(imagem.save(arquivo));
    // The yellow frame, blue text on rows 5 and 6, the end panel in the middle.
    const SuperficieExecucao& s = janela->superficie();
    QCOMPARE(imagem.pixelColor(int(s.largura_coluna() * 20), int(s.altura_linha() * 0.5)), QColor(255, 255, 0));
    int azul = 0;
    for (int x = 0; x < int(s.largura_coluna() * 30); ++x)
        for (int y = int(s.altura_linha() * 4); y < int(s.altura_linha() * 6); ++y)
            if (imagem.pixelColor(x, y).blue() > 100 && imagem.pixelColor(x, y).red() < 100) ++azul;
    QVERIFY(azul > 50);
}

}  // namespace zelvo

QTEST_MAIN(zelvo::JanelaTest)
#include "janela_test.moc"
