// The execution window driven by real key and mouse events on the offscreen platform.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QTableView>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "expressoes/contexto.h"
#include "interpretador/janela/area_grafica_janela.h"
#include "interpretador/janela/camada_grafica.h"
#include "interpretador/janela/janela_execucao.h"
#include "interpretador/janela/janela_variaveis.h"
#include "interpretador/lista_variaveis.h"
#include "interpretador/janela/painel_fim.h"
#include "interpretador/janela/superficie_execucao.h"
#include "plataforma/qt/teclas.h"
#include "plataforma/codificacao.h"
#include "tests/apoio/execucao_teste.h"

// Drives the execution window on Qt's offscreen platform with simulated key and mouse events, one
// QTest slot per behaviour. Each test opens its own JanelaExecucao on a program written in UTF-8
// and converted to Windows-1252, clicks the start label (nothing runs before that click), then
// feeds events and checks the interpreter's Espera state, its variables, the widgets and the
// painted pixels. confere_tinta compares a painted text row with the same row of a headless
// ExecucaoTeste run stopped at the same wait. RelatorioErro is declared here and registered in
// initTestCase so that QSignalSpy can store the report carried by erro_relatado.
Q_DECLARE_METATYPE(zelvo::plataforma::RelatorioErro)

namespace zelvo {
namespace {

// Builds a ConfiguracaoExecucao from the step flag and breakpoints, converts the program to
// Windows-1252 and opens a window titled "teste.alg" with an empty folder, so CHAME has nowhere to
// look. The window is shown before it is returned because the visibility, geometry and focus
// checks need a shown window. The unique_ptr owns it, so each window is destroyed when the test
// that opened it ends.
std::unique_ptr<JanelaExecucao> abre(const std::string& programa_utf8, bool passo = false,
                                     std::vector<int> pontos_parada = {}) {
    ConfiguracaoExecucao configuracao;
    configuracao.passo_a_passo = passo;
    configuracao.pontos_parada = std::move(pontos_parada);
    auto janela = std::make_unique<JanelaExecucao>(plataforma::utf8_para_cp1252(programa_utf8),
                                                   std::filesystem::path{}, QStringLiteral("teste.alg"), configuracao);
    janela->show();
    return janela;
}

// The value of numeric variable `nome` as trimmed text, for example "12.5" or "0.333333333333333".
// The index that procura_numerica returns selects the entry in valores_numericas, so callers pass
// only names the program declares.
QString numero(JanelaExecucao& janela, const char* nome) {
    const TabelaVariaveis& t = janela.interpretador()->contexto().variaveis;
    return QString::fromStdString(t.valores_numericas[static_cast<std::size_t>(t.procura_numerica(nome))].texto_aparado());
}

// The raw Windows-1252 bytes of a character variable. That is why tests compare them against
// utf8_para_cp1252 of the expected text, and not against UTF-8.
std::string texto(JanelaExecucao& janela, const char* nome) {
    const TabelaVariaveis& t = janela.interpretador()->contexto().variaveis;
    return t.valores_caracteres[static_cast<std::size_t>(t.procura_caractere(nome))];
}

// Row `linha` of the text screen model for `programa_utf8` run headless to its first wait (step
// by step with `passo`, stopping at `pontos_parada`), in Windows-1252.
std::string linha_do_modelo(const std::string& programa_utf8, int linha, bool passo = false,
                            std::vector<int> pontos_parada = {}) {
    // The headless run gets the same converted bytes as the window, so any difference between the
    // two comes from painting and not from the program.
    teste::ExecucaoTeste x(plataforma::utf8_para_cp1252(programa_utf8));
    x.interpretador.define_passo_a_passo(passo);
    x.interpretador.define_pontos_parada(std::move(pontos_parada));
    // inicia runs up to the first wait. This is the same point a window reaches after
    // clica_inicio, so the model row and the painted row describe the same moment.
    x.interpretador.inicia();
    return x.linha(linha);
}

// Text row `linha` (1-based) of the window has ink exactly where the screen model has a
// character: some in each such cell, none inside the others.
void confere_tinta(JanelaExecucao& janela, int linha, const std::string& modelo) {
    // Cells can have fractional pixel sizes. Rounding each cell's start up and its end down keeps
    // only the pixels that lie wholly inside it, so the antialiased edge of a neighbouring glyph
    // is not counted. Example: with a column width of 9.6, column 2 covers x = ceil(9.6) = 10 up
    // to floor(19.2) = 19, exclusive.
    const SuperficieExecucao& s = janela.superficie();
    const QImage& imagem = s.imagem_texto();
    const double largura = s.largura_coluna(), altura = s.altura_linha();
    const int y0 = static_cast<int>(std::ceil((linha - 1) * altura));
    // Clamped to the image, in case the last row's computed end falls past the image's height.
    const int y1 = std::min(imagem.height(), static_cast<int>(std::floor(linha * altura)));
    for (int c = 1; c <= 80; ++c) {
        // A position past the end of the model string, or a space, must stay blank. The model
        // strings come without trailing spaces.
        const bool caractere = c <= static_cast<int>(modelo.size()) && modelo[static_cast<std::size_t>(c - 1)] != ' ';
        const int x0 = static_cast<int>(std::ceil((c - 1) * largura));
        const int x1 = std::min(imagem.width(), static_cast<int>(std::floor(c * largura)));
        int tinta = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (imagem.pixel(x, y) != qRgb(255, 255, 255)) ++tinta;
        // The failure message names the row, the column and the whole model row, so a failing cell
        // can be found directly.
        const QByteArray onde = QStringLiteral("linha %1, coluna %2, modelo \"%3\"")
                                    .arg(linha).arg(c).arg(QString::fromStdString(modelo)).toUtf8();
        // A failing QVERIFY2 returns from this helper and marks the current test as failed. The
        // columns after the first bad one are not checked.
        if (caractere) QVERIFY2(tinta > 0, onde.constData());
        else QVERIFY2(tinta == 0, onde.constData());
    }
}

// Typed text, one key press per character (QTest::keyClicks knows only ASCII).
void digita(QWidget* alvo, const QString& texto) {
    // Each character becomes one key press carrying its own text. This is how the euro and cedilla
    // rows of teclas_data reach the window.
    for (const QChar c : texto) {
        // ASCII goes through keyClick, which fills in the key code. Anything else is sent with
        // Key_unknown and the character as the event text, which is what caractere_tecla reads.
        if (c.unicode() < 128) QTest::keyClick(alvo, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, alvo, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Starts the run. Every test that expects output calls this first.
void clica_inicio(JanelaExecucao& janela) { QTest::mouseClick(janela.rotulo_inicio(), Qt::LeftButton); }

}  // namespace

// Each private slot is one test, and QTest runs them in the order they are declared. The teclas
// slot runs once for each row that teclas_data adds. Q_OBJECT here needs the moc output included
// at the end of the file.
class JanelaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The type must also be registered at run time before a QSignalSpy on erro_relatado can hold
    // its argument as a QVariant.
    void initTestCase() { qRegisterMetaType<plataforma::RelatorioErro>(); }

    void teclas_data();
    void teclas();
    void janela_pronta_e_inicio();
    void titulo_vazio_tambem_depois_de_chame();
    void receba_com_backspace_e_enter();
    void pausa_espera_uma_tecla();
    void passo_a_passo_uma_linha_por_tecla();
    void variaveis_so_as_linhas_que_mudaram();
    void ftecla();
    void painel_fim_ok_fecha();
    void painel_fim_enter_ou_esc_com_o_foco_em_outro_lugar();
    void erro_fecha_e_emite_relatorio();
    void fechar_no_meio_de_um_laco();
    void teclas_durante_atrase_chegam_depois();
    void cliques_durante_atrase_valem_na_linha_seguinte();
    void imagem_da_janela();
    void apagar_escrevendo_no_fundo_nao_deixa_fantasma();
    void ativacaixa_tres_caixas();
    void ativabotao_segundo_de_tres();
    void grafico_coordenada_e_grade();
    void informe_breve_e_janela_de_volta();
    void lista_de_variaveis();
    void som_espera_a_duracao();
    void ponto_de_parada_abre_o_passo_a_passo();
    void ponto_de_parada_poe_as_janelas_como_f8();
    void imprime_e_entrega_ao_fechar();
};

// Each row gives a Qt key, the text the event carries, the expected codigo_tecla_windows result
// and the expected caractere_tecla result.
void JanelaTest::teclas_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("caractere");  // -1: none
    // 'a' and 'A' share code 65, the key's code. Only the character column keeps the case.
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
    // For a character that Windows-1252 has, both the code and the character are its Windows-1252
    // byte, for example ç gives 0xE7 and € gives 0x80.
    QTest::newRow("cedilha") << int(Qt::Key_Ccedilla) << QString::fromUtf8("ç") << 0xE7 << 0xE7;
    QTest::newRow("euro") << int(Qt::Key_unknown) << QString::fromUtf8("€") << 0x80 << 0x80;
    // Text that Windows-1252 cannot hold becomes '?' in both columns.
    QTest::newRow("fora do cp1252") << int(Qt::Key_unknown) << QString::fromUtf8("ω") << int('?') << int('?');
    // Keys that type nothing (or a control character) have their virtual-key codes too.
    QTest::newRow("tab") << int(Qt::Key_Tab) << "\t" << 9 << -1;
    // Tab and Delete carry control-character text but give no character; only their codes (9 and
    // 46) come through.
    QTest::newRow("delete") << int(Qt::Key_Delete) << "\x7f" << 46 << -1;
    QTest::newRow("home") << int(Qt::Key_Home) << "" << 36 << -1;
    QTest::newRow("end") << int(Qt::Key_End) << "" << 35 << -1;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << "" << 33 << -1;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << "" << 34 << -1;
    QTest::newRow("insert") << int(Qt::Key_Insert) << "" << 45 << -1;
    QTest::newRow("shift") << int(Qt::Key_Shift) << "" << 16 << -1;
    QTest::newRow("ctrl") << int(Qt::Key_Control) << "" << 17 << -1;
    QTest::newRow("alt") << int(Qt::Key_Alt) << "" << 18 << -1;
    QTest::newRow("caps lock") << int(Qt::Key_CapsLock) << "" << 20 << -1;
    QTest::newRow("F13") << int(Qt::Key_F13) << "" << 124 << -1;
    // Punctuation keeps its character's code: its virtual key depends on the layout.
    QTest::newRow("virgula") << int(Qt::Key_Comma) << "," << 44 << int(',');
    // A key with no mapping gives code 0 and no character.
    QTest::newRow("sem codigo") << int(Qt::Key_VolumeUp) << "" << 0 << -1;
}

// Both mapping functions are checked straight, with no window involved.
void JanelaTest::teclas() {
    QFETCH(int, tecla);
    QFETCH(QString, texto);
    QFETCH(int, codigo);
    QFETCH(int, caractere);
    QCOMPARE(plataforma::codigo_tecla_windows(tecla, texto), codigo);
    const auto c = plataforma::caractere_tecla(tecla, texto);
    // An empty optional is turned into -1 so that it can be compared with the table's "none"
    // value.
    QCOMPARE(c ? int(*c) : -1, caractere);
}

void JanelaTest::janela_pronta_e_inicio() {
    auto janela = abre("ROTINA\nESCREVA \"Ola\"\nPAUSA\nFIMROTINA\n");
    QCOMPARE(janela->windowTitle(), QStringLiteral("teste.alg"));
    // 81 "X" by 29 rows of the font.
    const QFontMetricsF m(janela->superficie().font());
    // The width is 81 advances of "X", rounded up once over the whole string. For example, 81 ×
    // 9.6 = 777.6 gives 778.
    QCOMPARE(janela->width(), int(std::ceil(m.horizontalAdvance(QString(81, QLatin1Char('X'))))));
    QCOMPARE(janela->height(), int(std::ceil(29 * m.height())));
    QVERIFY(janela->rotulo_inicio()->isVisible());
    QCOMPARE(janela->rotulo_inicio()->text(), QStringLiteral("Clique aqui para iniciar"));
    // The hover look: over the label the highlighted picture, over the window the plain one.
    QTest::mouseMove(janela->rotulo_inicio());
    // Hover changes arrive through enter and leave events after the move, so the check is retried
    // until it passes.
    QTRY_VERIFY(janela->imagem_inicio(2)->isVisible());
    QVERIFY(!janela->imagem_inicio(1)->isVisible());
    QTest::mouseMove(janela.get(), QPoint(janela->width() / 2, janela->height() / 2));
    QTRY_VERIFY(janela->imagem_inicio(1)->isVisible());
    // Keys before the start do nothing.
    QTest::keyClick(janela.get(), Qt::Key_A);
    // A key pressed before the start leaves row 1 empty, which shows that the run had not begun.
    confere_tinta(*janela, 1, "");

    clica_inicio(*janela);
    QVERIFY(!janela->rotulo_inicio()->isVisible());
    QVERIFY(!janela->imagem_inicio(1)->isVisible() && !janela->imagem_inicio(2)->isVisible());
    // Once the run is going, the window title is empty.
    QCOMPARE(janela->windowTitle(), QString());
    // The run stops at PAUSA, and row 1 must hold the same ink as the model's row at that wait.
    confere_tinta(*janela, 1, linha_do_modelo("ROTINA\nESCREVA \"Ola\"\nPAUSA\nFIMROTINA\n", 1));
    QVERIFY(janela->interpretador()->espera() == Espera::Tecla);
    // After the start the pictures stay hidden.
    QTest::mouseMove(janela.get(), QPoint(20, 20));
    QVERIFY(!janela->imagem_inicio(1)->isVisible() && !janela->imagem_inicio(2)->isVisible());
}

// The called program is written already in CRLF ASCII, so it needs no conversion. The window is
// built directly, with the folder path that CHAME searches for b.alg.
void JanelaTest::titulo_vazio_tambem_depois_de_chame() {
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    QFile chamado(pasta.filePath(QStringLiteral("b.alg")));
    QVERIFY(chamado.open(QIODevice::WriteOnly));
    chamado.write("ROTINA\r\nESCREVA \"b\"\r\nPAUSA\r\nFIMROTINA\r\n");
    chamado.close();
    // The constructor here is given no ConfiguracaoExecucao, so the run is neither step by step
    // nor stopped at breakpoints.
    JanelaExecucao janela("ROTINA\r\nCHAME b.alg\r\nFIMROTINA\r\n", pasta.path().toStdString(), QStringLiteral("a.alg"));
    janela.show();
    QCOMPARE(janela.windowTitle(), QStringLiteral("a.alg"));
    clica_inicio(janela);
    // CHAME names the program it loads in the title; its first line empties it again.
    QVERIFY(janela.interpretador()->espera() == Espera::Tecla);
    QCOMPARE(janela.windowTitle(), QString());
    // An empty title would show the application's name: the window system gets a blank.
    QCOMPARE(janela.windowHandle()->title(), QStringLiteral(" "));
}

// Types "Anx", erases the x and then types "ão" through digita, so the erase and the non-ASCII
// input are tested together in one RECEBA.
void JanelaTest::receba_com_backspace_e_enter() {
    const std::string programa =
        "ROTINA\nDECLARE NOME CARACTERE\nDECLARE N NUMERICO\nRECEBA \"Nome: \", NOME\nRECEBA N\nPAUSA\nFIMROTINA\n";
    auto janela = abre(programa);
    clica_inicio(*janela);
    QTest::keyClicks(janela.get(), "Anx");
    QTest::keyClick(janela.get(), Qt::Key_Backspace);
    digita(janela.get(), QString::fromUtf8("ão"));
    QTest::keyClick(janela.get(), Qt::Key_Return);
    // The stored text is the Windows-1252 form of "Anão".
    QCOMPARE(texto(*janela, "NOME"), plataforma::utf8_para_cp1252("Anão"));
    QTest::keyClicks(janela.get(), "12.5");
    QTest::keyClick(janela.get(), Qt::Key_Return);
    QCOMPARE(numero(*janela, "N"), QStringLiteral("12.5"));
    QVERIFY(janela->interpretador()->espera() == Espera::Tecla);

    // The erase leaves nothing behind: the screen is the same as when the text is typed straight.
    auto direta = abre(programa);
    clica_inicio(*direta);
    digita(direta.get(), QString::fromUtf8("Anão"));
    QTest::keyClick(direta.get(), Qt::Key_Return);
    QTest::keyClicks(direta.get(), "12.5");
    QTest::keyClick(direta.get(), Qt::Key_Return);
    // The text images of the corrected run and of the straight run must match pixel for pixel. Any
    // trace left by the erased x would break this.
    QCOMPARE(janela->superficie().imagem_texto(), direta->superficie().imagem_texto());
}

// Each PAUSA holds X at its last value until a key with a character arrives.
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
    // Return ends the wait because its key carries character 13, unlike the arrow before it.
    QTest::keyClick(janela.get(), Qt::Key_Return);
    QCOMPARE(numero(*janela, "X"), QStringLiteral("3"));
}

// In step mode the variables window exists and opens before the start click. It appears
// asynchronously, hence QTRY.
void JanelaTest::passo_a_passo_uma_linha_por_tecla() {
    const char* programa = "ROTINA\nDECLARE X NUMERICO\nX = 5\nX = X + 1\nFIMROTINA\n";
    auto janela = abre(programa, true);
    QVERIFY(janela->janela_variaveis());
    QTRY_VERIFY(janela->janela_variaveis()->isVisible());
    clica_inicio(*janela);
    // The first line waits with the bar on row 25.
    QVERIFY(janela->interpretador()->espera() == Espera::Tecla);
    // The bar row is compared with a headless run that is also in step mode.
    confere_tinta(*janela, 25, linha_do_modelo(programa, 25, true));
    QTest::keyClick(janela.get(), Qt::Key_A);  // runs DECLARE
    // After DECLARE there is one row, X, holding "0".
    const auto& linhas = janela->janela_variaveis()->linhas();
    QCOMPARE(linhas.size(), std::size_t(1));
    QCOMPARE(linhas[0].nome, std::string("X"));
    QCOMPARE(linhas[0].valor, std::string("0"));
    QTest::keyClick(janela.get(), Qt::Key_A);  // X = 5
    QCOMPARE(numero(*janela, "X"), QStringLiteral("5"));
    QCOMPARE(janela->janela_variaveis()->linhas()[0].valor, std::string("5"));
    // mudou marks the row that the last step changed.
    QVERIFY(janela->janela_variaveis()->linhas()[0].mudou);
    // The 150 ms ticks that come while the bar waits are no step: the mark stays.
    QTest::qWait(400);
    QVERIFY(janela->janela_variaveis()->linhas()[0].mudou);
    QTest::keyClick(janela.get(), Qt::Key_A);  // X = X + 1
    QCOMPARE(numero(*janela, "X"), QStringLiteral("6"));
    QTest::keyClick(janela.get(), Qt::Key_A);  // FIMROTINA
    QVERIFY(janela->painel_fim()->isVisible());
    // The FIMROTINA step changes nothing, so it takes away the mark that X = X + 1 left.
    QVERIFY(!janela->janela_variaveis()->linhas()[0].mudou);
}

void JanelaTest::variaveis_so_as_linhas_que_mudaram() {
    // A step tells the view of the rows it changed (and of the marks it took away), not of
    // every row: with arrays, rewriting every cell made each step cost seconds.
    auto janela = abre("ROTINA\nDECLARE X NUMERICO\nDECLARE ARRANJO V[100] NUMERICO\nDECLARE ARRANJO T[100] CARACTERE\n"
                       "V[2] = 7\nX = 1\nPAUSA\nFIMROTINA\n", true);
    clica_inicio(*janela);
    for (int i = 0; i < 3; ++i) QTest::keyClick(janela.get(), Qt::Key_A);  // the declarations
    JanelaVariaveis* variaveis = janela->janela_variaveis();
    QAbstractItemModel* modelo = variaveis->tabela()->model();
    // 201 rows: X, then V[1]..V[100], then T[1]..T[100].
    QCOMPARE(modelo->rowCount(), 201);
    int linhas_avisadas = 0;
    QObject::connect(modelo, &QAbstractItemModel::dataChanged, janela.get(),
                     [&](const QModelIndex& de, const QModelIndex& ate) { linhas_avisadas += ate.row() - de.row() + 1; });
    QSignalSpy refeito(modelo, &QAbstractItemModel::modelReset);
    QTest::keyClick(janela.get(), Qt::Key_A);  // V[2] = 7: T's hundred marks go, V[2] gets one
    QCOMPARE(refeito.count(), 0);
    // 101 = the 100 T rows, marked by their declaration and now unmarked, plus V[2], now marked.
    // V's own marks went at T's declaration step.
    QCOMPARE(linhas_avisadas, 101);
    linhas_avisadas = 0;
    QTest::keyClick(janela.get(), Qt::Key_A);  // X = 1
    // 2 = X gains its mark and V[2] loses its mark.
    QCOMPARE(linhas_avisadas, 2);
    // Column 2 holds the value. Row 0 is X and row 2 is V[2], since V[1] sits at row 1.
    const QModelIndex x = modelo->index(0, 2), v2 = modelo->index(2, 2);
    QCOMPARE(x.data().toString(), QStringLiteral("1"));
    // A row marked as changed shows its value in bold.
    QCOMPARE(x.data(Qt::FontRole).value<QFont>().bold(), true);
    QVERIFY(!v2.data(Qt::BackgroundRole).isValid());
    QCOMPARE(modelo->index(2, 0).data().toString(), QStringLiteral("V[2]"));
    QCOMPARE(modelo->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Valor"));
    // Saves a picture of the variables window only when the environment variable names a file, so
    // an ordinary run writes nothing.
    const QString arquivo = qEnvironmentVariable("ZELVO_IMAGEM_VARIAVEIS");
    if (!arquivo.isEmpty()) QVERIFY(variaveis->grab().save(arquivo));
}

// Each FTECLA waits for a key or a tick: a key gives its code, and a tick with no key gives 0.
void JanelaTest::ftecla() {
    auto janela = abre("ROTINA\nDECLARE K, N, T NUMERICO\nK = FTECLA\nN = FTECLA\nPAUSA\nT = FTECLA\nPAUSA\nFIMROTINA\n");
    clica_inicio(*janela);
    QVERIFY(janela->interpretador()->espera() == Espera::TeclaOuTique);
    // A key before the tick is stored; the next FTECLA with no key stores 0.
    QTest::keyClick(janela.get(), Qt::Key_A);
    // Letter A gives 65. The timeout leaves room for the run to move on from the FTECLA wait.
    QTRY_COMPARE_WITH_TIMEOUT(numero(*janela, "K"), QStringLiteral("65"), 2000);
    QVERIFY(janela->interpretador()->espera() == Espera::TeclaOuTique);
    // The N = FTECLA that follows sees no key, so the tick stores 0, and the run goes on to PAUSA.
    QTRY_VERIFY_WITH_TIMEOUT(janela->interpretador()->espera() == Espera::Tecla, 2000);
    QCOMPARE(numero(*janela, "N"), QStringLiteral("0"));
    // A key that types nothing gives its virtual-key code.
    QTest::keyClick(janela.get(), Qt::Key_Space);
    QVERIFY(janela->interpretador()->espera() == Espera::TeclaOuTique);
    QTest::keyClick(janela.get(), Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(janela->interpretador()->espera() != Espera::TeclaOuTique, 2000);
    // Tab types nothing usable, so T gets its code, 9.
    QCOMPARE(numero(*janela, "T"), QStringLiteral("9"));
}

void JanelaTest::painel_fim_ok_fecha() {
    auto janela = abre("ROTINA\nESCREVA \"fim\"\nFIMROTINA\n");
    QSignalSpy encerrada(janela.get(), &JanelaExecucao::execucao_encerrada);
    clica_inicio(*janela);
    PainelFim* painel = janela->painel_fim();
    QVERIFY(painel->isVisible());
    // The panel's centre must lie within one pixel of the window's centre on each axis.
    QVERIFY(std::abs(painel->geometry().center().x() - janela->width() / 2) <= 1);
    QVERIFY(std::abs(painel->geometry().center().y() - janela->height() / 2) <= 1);
    // Keys and ticks leave the panel where it is.
    QTest::keyClick(janela.get(), Qt::Key_A);
    QTest::qWait(350);
    QVERIFY(painel->isVisible() && janela->isVisible());
    QTest::mouseClick(painel->botao_ok(), Qt::LeftButton);
    QTRY_VERIFY(!janela->isVisible());
    QCOMPARE(encerrada.count(), 1);
    // run_liberado shows that the run was released after the OK click closed the window.
    QVERIFY(janela->run_liberado());
}

// Clicking into the window, a text box or a command button moves focus away from the OK button.
// Enter, keypad Enter and Esc must still close the window.
void JanelaTest::painel_fim_enter_ou_esc_com_o_foco_em_outro_lugar() {
    const std::string programa =
        "ROTINA\nDECLARE NOME CAIXADETEXTO(5,10,5,20) CARACTERE\nDECLARE OK BOTAODECOMANDO(8,10,9,20,\"Ok\")\n"
        "ESCREVA \"fim\"\nFIMROTINA\n";
    struct Caso {
        const char* nome;
        std::function<QWidget*(JanelaExecucao&)> onde_clicar;
        Qt::Key tecla;
    };
    const Caso casos[] = {
        {"janela, Enter", [](JanelaExecucao& j) -> QWidget* { return &j; }, Qt::Key_Return},
        {"caixa, Enter do teclado numerico", [](JanelaExecucao& j) -> QWidget* { return j.superficie().caixa(1); }, Qt::Key_Enter},
        {"botao, Esc", [](JanelaExecucao& j) -> QWidget* { return j.superficie().botao(1); }, Qt::Key_Escape},
    };
    for (const Caso& caso : casos) {
        auto janela = abre(programa);
        janela->activateWindow();
        // Focus is only assigned inside an active window, so the test waits for activation before
        // clicking.
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        QSignalSpy encerrada(janela.get(), &JanelaExecucao::execucao_encerrada);
        clica_inicio(*janela);
        QVERIFY2(janela->painel_fim()->isVisible(), caso.nome);
        QWidget* alvo = caso.onde_clicar(*janela);
        // The point (3, 3) lies inside each target, so the click lands on that widget.
        QTest::mouseClick(alvo, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY2(janela->focusWidget() != janela->painel_fim()->botao_ok(), caso.nome);
        // The key goes to whichever widget now has focus, or to the window if no widget does.
        QTest::keyClick(janela->focusWidget() ? janela->focusWidget() : janela.get(), caso.tecla);
        QTRY_VERIFY2(!janela->isVisible(), caso.nome);
        QCOMPARE(encerrada.count(), 1);
    }
}

void JanelaTest::erro_fecha_e_emite_relatorio() {
    auto janela = abre("ROTINA\nESCREVA \"antes\"\n  ESCREVA NADA  \nFIMROTINA\n");
    QSignalSpy erro(janela.get(), &JanelaExecucao::erro_relatado);
    QSignalSpy encerrada(janela.get(), &JanelaExecucao::execucao_encerrada);
    clica_inicio(*janela);
    QCOMPARE(erro.count(), 1);
    // First emission, first argument. Reading it needs the registered metatype.
    const auto relatorio = erro.at(0).at(0).value<plataforma::RelatorioErro>();
    QCOMPARE(relatorio.codigo, 32);
    QCOMPARE(relatorio.numero_linha, 3);
    // The reported text of the line has its leading and trailing spaces removed.
    QCOMPARE(relatorio.texto_linha, std::string("ESCREVA NADA"));
    QTRY_VERIFY(!janela->isVisible());
    QCOMPARE(encerrada.count(), 1);
}

// An endless loop, with no wait statement, that the user ends by closing the window.
void JanelaTest::fechar_no_meio_de_um_laco() {
    auto janela = abre("ROTINA\nDECLARE X NUMERICO\n[VOLTA]\nX = X + 1\nVAPARA VOLTA\nFIMROTINA\n");
    QSignalSpy encerrada(janela.get(), &JanelaExecucao::execucao_encerrada);
    clica_inicio(*janela);
    // The loop hands the window back: timers run and the screen repaints meanwhile.
    const long quadros = janela->superficie().quadros_pintados();
    // A star is written straight to the surface and an update is requested, so a repaint must
    // happen while the loop runs.
    janela->superficie().escreve(1, 1, "*", {0, 0, 0});
    janela->superficie().atualiza();
    // The frame counter rising proves that painting happens between the loop's slices.
    QTRY_VERIFY(janela->superficie().quadros_pintados() > quadros);
    QVERIFY(janela->interpretador()->espera() == Espera::Cedida);
    QTest::keyClick(janela.get(), Qt::Key_A);  // queued while handed back, harmless
    const QString antes = numero(*janela, "X");
    // X keeps changing across 50 ms, so the loop is still running between the hand-backs to the
    // event loop.
    QTest::qWait(50);
    QVERIFY(numero(*janela, "X") != antes);
    // Closing the window ends the run, emits execucao_encerrada once and releases the run.
    janela->close();
    QCOMPARE(encerrada.count(), 1);
    QVERIFY(janela->run_liberado());
    QTest::qWait(100);  // no continuation runs after the close
    QVERIFY(janela->run_liberado());
}

// Keys typed during ATRASE are held and reach the RECEBA that comes after it.
void JanelaTest::teclas_durante_atrase_chegam_depois() {
    auto janela = abre("ROTINA\nDECLARE N NUMERICO\nATRASE 300\nRECEBA N\nPAUSA\nFIMROTINA\n");
    clica_inicio(*janela);
    QVERIFY(janela->interpretador()->espera() == Espera::Pausa);
    QTest::keyClicks(janela.get(), "42");
    QTest::keyClick(janela.get(), Qt::Key_Return);
    // Return during the pause does not end the pause.
    QVERIFY(janela->interpretador()->espera() == Espera::Pausa);
    // Once the 300 ms have passed, RECEBA takes "42" followed by Return, and the run waits at
    // PAUSA.
    QTRY_VERIFY_WITH_TIMEOUT(janela->interpretador()->espera() == Espera::Tecla, 3000);
    QCOMPARE(numero(*janela, "N"), QStringLiteral("42"));
}

void JanelaTest::cliques_durante_atrase_valem_na_linha_seguinte() {
    // A "Parar" button stops a loop whose every pass waits in ATRASE on the pass it was clicked in.
    // (The pauses are long enough for the clicks to come in them on a busy machine.)
    auto laco = abre(
        "ROTINA\nDECLARE PARAR BOTAODECOMANDO(20,2,21,10,\"Parar\")\nDECLARE N NUMERICO\n"
        "REPITA\nN = N + 1\nATRASE 1000\nATEQUE PARAR = 1\nPAUSA\nFIMROTINA\n");
    clica_inicio(*laco);
    QVERIFY(laco->interpretador()->espera() == Espera::Pausa);
    // The click falls within the first pass's one-second ATRASE, so ATEQUE sees PARAR = 1 and the
    // loop ends after that single pass, with N = 1.
    QTest::mouseClick(laco->superficie().botao(1), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(laco->interpretador()->espera() == Espera::Tecla, 3000);
    QCOMPARE(numero(*laco, "N"), QStringLiteral("1"));

    // The line right after the ATRASE sees the click, and the RECEBA after it leaves it set;
    // keys typed during the pause, before or after the click, reach the RECEBA.
    auto receba = abre(
        "ROTINA\nDECLARE N, X NUMERICO\nDECLARE OK BOTAODECOMANDO(20,2,21,10,\"Ok\")\n"
        "ATRASE 1000\nX = OK\nRECEBA N\nPAUSA\nFIMROTINA\n");
    clica_inicio(*receba);
    QVERIFY(receba->interpretador()->espera() == Espera::Pausa);
    // The digit 4 goes in before the click and 2 after it. Both reach the RECEBA, in order, as
    // "42".
    QTest::keyClick(receba.get(), Qt::Key_4);
    QTest::mouseClick(receba->superficie().botao(1), Qt::LeftButton);
    QTest::keyClick(receba.get(), Qt::Key_2);
    QTest::keyClick(receba.get(), Qt::Key_Return);
    QVERIFY(receba->interpretador()->espera() == Espera::Pausa);
    QTRY_VERIFY_WITH_TIMEOUT(receba->interpretador()->espera() == Espera::Tecla, 3000);
    QCOMPARE(numero(*receba, "X"), QStringLiteral("1"));
    // The click still counts as OK = 1 after RECEBA has run.
    QCOMPARE(numero(*receba, "OK"), QStringLiteral("1"));
    QCOMPARE(numero(*receba, "N"), QStringLiteral("42"));

    // An ATIVABOTAO right after the pause takes the click as its own; one after another
    // statement waits for a click of its own.
    const char* botoes =
        "ROTINA\nDECLARE N NUMERICO\nDECLARE UM BOTAODECOMANDO(20,2,21,10,\"Um\")\n"
        "DECLARE DOIS BOTAODECOMANDO(20,12,21,20,\"Dois\")\nATRASE 1000\n%1ATIVABOTAO\nPAUSA\nFIMROTINA\n";
    // With %1 empty, ATIVABOTAO follows ATRASE directly and takes the click made during the pause.
    auto logo = abre(QString::fromLatin1(botoes).arg(QString()).toStdString());
    clica_inicio(*logo);
    QTest::mouseClick(logo->superficie().botao(2), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(logo->interpretador()->espera() == Espera::Tecla, 3000);
    QCOMPARE(numero(*logo, "UM"), QStringLiteral("0"));
    QCOMPARE(numero(*logo, "DOIS"), QStringLiteral("1"));
    // With RECEBA N between them, the click made during the pause does not count for the
    // ATIVABOTAO. It waits in Botao until a new click on UM ends the wait.
    auto depois = abre(QString::fromLatin1(botoes).arg(QStringLiteral("RECEBA N\n")).toStdString());
    clica_inicio(*depois);
    QTest::keyClicks(depois.get(), "7");
    QTest::keyClick(depois.get(), Qt::Key_Return);
    QTest::mouseClick(depois->superficie().botao(2), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(depois->interpretador()->espera() == Espera::Botao, 3000);
    QCOMPARE(numero(*depois, "N"), QStringLiteral("7"));
    QCOMPARE(numero(*depois, "DOIS"), QStringLiteral("0"));
    QTest::mouseClick(depois->superficie().botao(1), Qt::LeftButton);
    QVERIFY(depois->interpretador()->espera() == Espera::Tecla);
    QCOMPARE(numero(*depois, "UM"), QStringLiteral("1"));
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
    // Column 20, in the middle of row 1, lies on the top edge of the frame, which must be pure
    // yellow.
    QCOMPARE(imagem.pixelColor(int(s.largura_coluna() * 20), int(s.altura_linha() * 0.5)), QColor(255, 255, 0));
    int azul = 0;
    // Counts bluish pixels (blue above 100, red below 100) in the first 30 columns of rows 5 and
    // 6, where the blue text is.
    for (int x = 0; x < int(s.largura_coluna() * 30); ++x)
        for (int y = int(s.altura_linha() * 4); y < int(s.altura_linha() * 6); ++y)
            if (imagem.pixelColor(x, y).blue() > 100 && imagem.pixelColor(x, y).red() < 100) ++azul;
    QVERIFY(azul > 50);
}

void JanelaTest::apagar_escrevendo_no_fundo_nao_deixa_fantasma() {
    // A text written whole and the same text written as three items, at a whole and at a
    // fractional column: the same pixels. Written again in the background colour the other way,
    // nothing is left: each row is as clean as one never written.
    auto janela = abre(
        "ROTINA\nDECLARE N NUMERICO\nESCREVA \"Erros: 0 de 6\"\nESCREVA \"Erros: \", N, \" de 6\"\n"
        "POSICIONE 3, 2.5\nESCREVA \"Erros: 0 de 6\"\nESCREVA \"Erros: \", N, \" de 6\"\nPAUSA\n"
        "CORTEXTO BRANCO\nPOSICIONE 1, 1\nESCREVA \"Erros: \", N, \" de 6\"\nESCREVA \"Erros: 0 de 6\"\n"
        "POSICIONE 3, 2.5\nESCREVA \"Erros: \", N, \" de 6\"\nESCREVA \"Erros: 0 de 6\"\nPAUSA\nFIMROTINA\n");
    clica_inicio(*janela);
    QVERIFY(janela->interpretador()->espera() == Espera::Tecla);
    const SuperficieExecucao& s = janela->superficie();
    // Copies one text row, 80 columns wide, from the text image. The row's top is rounded so that
    // rows at fractional heights line up.
    auto linha = [&](int l) {
        const int topo = int(std::lround((l - 1) * s.altura_linha()));
        return s.imagem_texto().copy(0, topo, int(80 * s.largura_coluna()), int(s.altura_linha()));
    };
    const QString pasta = qEnvironmentVariable("ZELVO_IMAGEM_FANTASMA");
    if (!pasta.isEmpty()) QVERIFY(s.imagem_texto().save(pasta + QStringLiteral("/escrito.png")));
    // Row 10 is never written. Row 1 differing from it shows that the writing left ink.
    QVERIFY(linha(1) != linha(10));
    // The text written whole and written as three items must match, at column 1 and again at
    // column 2.5.
    QCOMPARE(linha(1), linha(2));
    QCOMPARE(linha(3), linha(4));
    QTest::keyClick(janela.get(), Qt::Key_Space);
    QVERIFY(janela->interpretador()->espera() == Espera::Tecla);
    if (!pasta.isEmpty()) QVERIFY(s.imagem_texto().save(pasta + QStringLiteral("/apagado.png")));
    // After the white rewrite in the other order, each of rows 1 to 4 must equal the untouched row
    // 10.
    for (int l = 1; l <= 4; ++l) QVERIFY2(linha(l) == linha(10), qPrintable(QStringLiteral("linha %1").arg(l)));
}

void JanelaTest::ativacaixa_tres_caixas() {
    auto janela = abre(
        "ROTINA\nDECLARE A CAIXADETEXTO(5,10,5,20) NUMERICO\nDECLARE B CAIXADETEXTO(7,10,7,20) CARACTERE\n"
        "DECLARE C CAIXADETEXTO(9,10,9,20) NUMERICO\nDECLARE S NUMERICO\nDECLARE T CARACTERE\nATIVACAIXA\n"
        "S = A + C\nT = B\nPAUSA\nFIMROTINA\n");
    clica_inicio(*janela);
    SuperficieExecucao& s = janela->superficie();
    QLineEdit* caixas[] = {s.caixa(1), s.caixa(2), s.caixa(3)};
    for (QLineEdit* c : caixas) QVERIFY(c && c->isVisible());
    // Box A sits at row 5, column 10, so its top-left corner is (9 × column width, 4 × row
    // height), each rounded.
    QCOMPARE(caixas[0]->geometry().topLeft(), QPoint(int(std::lround(9 * s.largura_coluna())), int(std::lround(4 * s.altura_linha()))));
    // The boxes use 0.8 times the surface font.
    QCOMPARE(caixas[0]->font().pointSizeF(), s.font().pointSizeF() * 0.8);
    // ATIVACAIXA waits in Caixas, with focus on the first box.
    QTRY_VERIFY(janela->interpretador()->espera() == Espera::Caixas);
    QCOMPARE(janela->focusWidget(), caixas[0]);
    QTest::keyClicks(caixas[0], "17");
    QTest::keyClick(caixas[0], Qt::Key_Return);
    // Enter in a box that is not the last moves focus to the next box, and the run keeps waiting.
    QCOMPARE(janela->focusWidget(), caixas[1]);
    QVERIFY(janela->interpretador()->espera() == Espera::Caixas);
    digita(caixas[1], QString::fromUtf8("maçã"));
    QTest::keyClick(caixas[1], Qt::Key_Return);
    QCOMPARE(janela->focusWidget(), caixas[2]);
    QTest::keyClicks(caixas[2], "3");
    QTest::keyClick(caixas[2], Qt::Key_Return);
    // Enter in the last box resumes the run, and the keyboard is the window's again.
    QVERIFY(janela->interpretador()->espera() == Espera::Tecla);
    // S = A + C = 17 + 3.
    QCOMPARE(numero(*janela, "S"), QStringLiteral("20"));
    QCOMPARE(texto(*janela, "T"), plataforma::utf8_para_cp1252("maçã"));
    QTest::keyClick(janela.get(), Qt::Key_Space);
    QVERIFY(janela->painel_fim()->isVisible());
}

void JanelaTest::ativabotao_segundo_de_tres() {
    auto janela = abre(
        "ROTINA\nDECLARE UM BOTAODECOMANDO(20,2,21,10,\"Um\")\nDECLARE DOIS BOTAODECOMANDO(20,12,21,20,\"Dois\")\n"
        "DECLARE TRES BOTAODECOMANDO(20,22,21,30,\"Três\")\nATIVABOTAO\nPAUSA\nFIMROTINA\n");
    clica_inicio(*janela);
    SuperficieExecucao& s = janela->superficie();
    QCOMPARE(s.botao(3)->text(), QString::fromUtf8("Três"));
    // The buttons use a 9-point font.
    QCOMPARE(s.botao(2)->font().pointSize(), 9);
    QTRY_VERIFY(janela->interpretador()->espera() == Espera::Botao);
    QTest::mouseClick(s.botao(2), Qt::LeftButton);
    QVERIFY(janela->interpretador()->espera() == Espera::Tecla);
    QCOMPARE(numero(*janela, "UM"), QStringLiteral("0"));
    // Only the clicked button's variable becomes 1.
    QCOMPARE(numero(*janela, "DOIS"), QStringLiteral("1"));
    QCOMPARE(numero(*janela, "TRES"), QStringLiteral("0"));
    // The keyboard stayed with the window: the PAUSA takes the next key.
    QTest::keyClick(janela.get(), Qt::Key_Space);
    QVERIFY(janela->painel_fim()->isVisible());
}

void JanelaTest::grafico_coordenada_e_grade() {
    auto janela = abre("ROTINA\nGRAFICO\nPONTO 10,10\nPAUSA\nFIMROTINA\n");
    AreaGraficaJanela& area = janela->superficie().area_grafica();
    QVERIFY(!area.caixa_grade()->isVisible());
    clica_inicio(*janela);
    QVERIFY(area.visivel() && area.caixa_grade()->isVisible());
    QCOMPARE(area.caixa_grade()->text(), QStringLiteral("Grade"));
    const CamadaGrafica& simples = area.camada(plataforma::Camada::Simples);
    const CamadaGrafica& grade = area.camada(plataforma::Camada::Grade);
    // Layout: side 0.85 x the window's height, left edge at width - 1.045 x side.
    QCOMPARE(area.lado(), std::lround(0.85 * janela->height()));
    // The layer is one pixel wider than the side, so that both 0 and the side are drawable
    // columns.
    QCOMPARE(simples.width(), int(area.lado()) + 1);  // coordinates 0..side inclusive
    QCOMPARE(simples.x(), int(std::lround(janela->width() - 1.045 * area.lado())));
    QCOMPARE(grade.geometry(), simples.geometry());
    const QPoint centro = simples.geometry().center();
    // Before "Grade" is checked, the plain layer is the one on top.
    QCOMPARE(janela->childAt(centro), &simples);

    const int meio = int(area.lado() / 2);
    QTest::mouseMove(const_cast<CamadaGrafica*>(&simples), QPoint(meio, meio));
    // The centre pixel maps to the origin.
    QTRY_COMPARE(area.rotulo_coordenada()->text(), QStringLiteral("( 0.0 , 0.0 )"));
    QTest::mouseMove(const_cast<CamadaGrafica*>(&simples), QPoint(1, 1));
    // (1, 1) is a pixel in from the corner: -9.96 and 9.96 shown with one decimal.
    QTRY_COMPARE(area.rotulo_coordenada()->text(), QStringLiteral("( -10.0 , 10.0 )"));

    // A click on "Grade" puts the grid layer in front.
    QTest::mouseClick(area.caixa_grade(), Qt::LeftButton, {}, QPoint(5, area.caixa_grade()->height() / 2));
    QVERIFY(area.grade_marcada());
    QCOMPARE(janela->childAt(centro), &grade);
    // The point at (10, 10) is in the top-right corner of both layers.
    for (const CamadaGrafica* c : {&simples, &grade}) {
        const QImage& imagem = c->imagem();
        // A single black pixel sits in the top-right corner, and the pixel diagonally inside it
        // stays white.
        QCOMPARE(imagem.pixelColor(imagem.width() - 1, 0), QColor(Qt::black));
        QCOMPARE(imagem.pixelColor(imagem.width() - 2, 1), QColor(Qt::white));
    }
}

// INFORME takes the window away for a time and then gives it back.
void JanelaTest::informe_breve_e_janela_de_volta() {
    const char* programa = "ROTINA\nESCREVA \"Antes\"\nINFORME\nESCREVA \"Depois\"\nPAUSA\nFIMROTINA\n";
    auto janela = abre(programa);
    const QSize tamanho = janela->size();
    QElapsedTimer relogio;
    relogio.start();
    clica_inicio(*janela);
    // The notice is bounded; afterwards the window and its screen are back and the run goes on.
    QVERIFY(relogio.elapsed() < 3000);
    QVERIFY(janela->interpretador()->espera() == Espera::Tecla);
    QCOMPARE(janela->size(), tamanho);
    confere_tinta(*janela, 1, linha_do_modelo(programa, 1));
    confere_tinta(*janela, 2, linha_do_modelo(programa, 2));
    // A pixel near the bottom-right corner of the text image stays white after the window returns.
    QCOMPARE(janela->superficie().imagem_texto().pixelColor(janela->width() - 5, janela->height() - 5), QColor(Qt::white));
}

// Calls lista_variaveis directly on the interpreter's context, without going through the variables
// window.
void JanelaTest::lista_de_variaveis() {
    auto janela = abre(
        "ROTINA\nDECLARE N NUMERICO\nDECLARE T CARACTERE\nDECLARE ARRANJO V[2] NUMERICO\n"
        "DECLARE ARRANJO R[1] CARACTERE\nDECLARE IDADE CAIXADETEXTO(5,10,5,20) NUMERICO\n"
        "N = -0.25\nT = \"olá\"\nV[1] = 1 / 3\nV[2] = 7\nPAUSA\nFIMROTINA\n");
    clica_inicio(*janela);
    // The box text is set directly, and the IDADE row shows it quoted.
    janela->superficie().define_texto_caixa(1, "17");
    Contexto& contexto = janela->interpretador()->contexto();
    const std::vector<LinhaVariavel> esperado = {
        // Numbers as ESCREVA shows them, with the zero before the point.
        {"N", "numérico", "-0.25", true},
        {"T", "caractere", plataforma::utf8_para_cp1252("\"olá\""), true},
        {"V[1]", "numérico", "0.333333333333333", true},
        {"V[2]", "numérico", "7", true},
        {"R[1]", "caractere", "\"\"", true},
        {"IDADE", "caixa de texto", "\"17\"", true},
    };
    // With an empty previous list, every row counts as changed.
    const auto linhas = lista_variaveis(contexto, {});
    QCOMPARE(linhas.size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i) QVERIFY2(linhas[i] == esperado[i], esperado[i].nome.c_str());
    // Against the previous list only what changed is marked.
    auto anterior = linhas;
    // Only row 3 (V[2]) differs from the current list, so only that row must be marked.
    anterior[3].valor = "6";
    const auto depois = lista_variaveis(contexto, anterior);
    for (std::size_t i = 0; i < depois.size(); ++i) QCOMPARE(depois[i].mudou, i == 3);
}

void JanelaTest::som_espera_a_duracao() {
    // With or without an audio device the run waits the tone's duration, and the window stays
    // responsive meanwhile.
    auto janela = abre("ROTINA\nDECLARE X NUMERICO\nSOM 440, 300\nX = 1\nPAUSA\nFIMROTINA\n");
    QElapsedTimer relogio;
    relogio.start();
    clica_inicio(*janela);
    // While the tone plays the run is in Pausa, and the statement after SOM has not run yet.
    QVERIFY(janela->interpretador()->espera() == Espera::Pausa);
    QCOMPARE(numero(*janela, "X"), QStringLiteral("0"));
    QTRY_VERIFY_WITH_TIMEOUT(janela->interpretador()->espera() == Espera::Tecla, 5000);
    // The lower bound of 290 ms, not 300, allows for timer slack.
    QVERIFY(relogio.elapsed() >= 290);
    QCOMPARE(numero(*janela, "X"), QStringLiteral("1"));
}

void JanelaTest::ponto_de_parada_abre_o_passo_a_passo() {
    const char* programa = "ROTINA\nDECLARE X NUMERICO\nX = 5\nX = X + 1\nFIMROTINA\n";
    auto janela = abre(programa, false, {4});
    // The spy is attached before the start so that it records the request the start makes.
    QSignalSpy minimiza(janela.get(), &JanelaExecucao::editor_deve_minimizar);
    // Without step mode, no variables window exists before the stop.
    QVERIFY(!janela->janela_variaveis());
    clica_inicio(*janela);
    // The pre-pass passed: the editor is asked to step aside, once.
    QCOMPARE(minimiza.count(), 1);
    // Stopped before line 4 with X = 5 done, the bar shown and the variables window open.
    QVERIFY(janela->interpretador()->espera() == Espera::Tecla);
    QCOMPARE(numero(*janela, "X"), QStringLiteral("5"));
    // The bar row is compared with a headless run that has the same breakpoint and no step flag.
    confere_tinta(*janela, 25, linha_do_modelo(programa, 25, false, {4}));
    QVERIFY(janela->janela_variaveis());
    QTRY_VERIFY(janela->janela_variaveis()->isVisible());
    QCOMPARE(janela->janela_variaveis()->linhas().at(0).valor, std::string("5"));
    QTest::keyClick(janela.get(), Qt::Key_A);  // X = X + 1
    QCOMPARE(numero(*janela, "X"), QStringLiteral("6"));
    QCOMPARE(janela->janela_variaveis()->linhas().at(0).valor, std::string("6"));
    QVERIFY(!janela->painel_fim()->isVisible());
    QTest::keyClick(janela.get(), Qt::Key_A);  // FIMROTINA
    QVERIFY(janela->painel_fim()->isVisible());
}

void JanelaTest::ponto_de_parada_poe_as_janelas_como_f8() {
    // A small font, so that both windows fit side by side on the offscreen screen.
    const std::string programa = "ROTINA\nDECLARE X NUMERICO\nX = 5\nX = X + 1\nFIMROTINA\n";
    // Opens a window with an 8-point font, in step mode or with breakpoints as given.
    auto abre_pequena = [&](bool passo, std::vector<int> pontos) {
        ConfiguracaoExecucao configuracao;
        configuracao.tamanho_fonte_execucao = 8;
        configuracao.passo_a_passo = passo;
        configuracao.pontos_parada = std::move(pontos);
        auto janela = std::make_unique<JanelaExecucao>(programa, std::filesystem::path{}, QStringLiteral("t.alg"), configuracao);
        janela->show();
        return janela;
    };
    auto f8 = abre_pequena(true, {});
    QTRY_VERIFY(f8->janela_variaveis()->isVisible());
    const QRect execucao_f8 = f8->frameGeometry(), variaveis_f8 = f8->janela_variaveis()->frameGeometry();
    // In step mode the variables window is placed to the right of the execution window.
    QVERIFY(variaveis_f8.left() > execucao_f8.right());
    f8->close();

    auto parada = abre_pequena(false, {4});
    clica_inicio(*parada);
    QVERIFY(parada->janela_variaveis());
    QTRY_VERIFY(parada->janela_variaveis()->isVisible());
    // Stopping at a breakpoint places both windows exactly where step mode places them.
    QCOMPARE(parada->frameGeometry(), execucao_f8);
    QCOMPARE(parada->janela_variaveis()->frameGeometry(), variaveis_f8);
}

void JanelaTest::imprime_e_entrega_ao_fechar() {
    // The window's own printer: the text printer here. The document is handed over when the run
    // is released, after the interpreter: the printer must still be there then.
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString arquivo = pasta.filePath(QStringLiteral("impresso.txt"));
    // ZELVO_IMPRESSORA names the file the text printer writes to, and the test reads that file
    // once the run is released.
    qputenv("ZELVO_IMPRESSORA", arquivo.toUtf8());
    auto janela = abre("ROTINA\nIMPRIMA \"linha impressa\"\nFIMROTINA\n");
    clica_inicio(*janela);
    QVERIFY(janela->painel_fim()->isVisible());
    QTest::mouseClick(janela->painel_fim()->botao_ok(), Qt::LeftButton);
    // The document is handed over at release, which follows the OK click asynchronously.
    QTRY_VERIFY(janela->run_liberado());
    // The variable is unset so that it does not reach later tests.
    qunsetenv("ZELVO_IMPRESSORA");
    QFile impresso(arquivo);
    QVERIFY(impresso.open(QIODevice::ReadOnly));
    // The file must contain the printed line.
    QVERIFY(impresso.readAll().contains("linha impressa"));
}

}  // namespace zelvo

// QTEST_MAIN creates the application object and runs the slots. The moc include supplies the code
// for the Q_OBJECT class defined in this file.
QTEST_MAIN(zelvo::JanelaTest)
#include "janela_test.moc"
