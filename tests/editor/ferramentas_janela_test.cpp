// The editor tools' windows, offscreen: the screen template, the colour table, the printed
// listing and the editor font.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinterInfo>
#include <QProcess>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "editor/janela/area_texto.h"
#include "editor/janela/barra_ferramentas.h"
#include "editor/janela/item_barra.h"
#include "editor/janela/dialogos.h"
#include "editor/janela/janela_cores.h"
#include "editor/janela/janela_editor.h"
#include "editor/janela/janela_gabarito.h"
#include "placas/janela/janela_hxp_simulada.h"
#include "placas/janela/janela_placa_virtual.h"
#include "placas/janela/janela_portas.h"
#include "placas/placas_virtuais.h"
#include "plataforma/memoria/placa_hxp_simulada.h"
#include "servicos/cores.h"

using namespace zelvo::editor;

namespace {

// Scripted answers; every question and message is recorded.
class DialogosRoteiro : public Dialogos {
public:
    // One recorded dialog; pergunta records its questions as Informacao, since a question carries
    // no type of its own.
    struct Mensagem {
        Tipo tipo;
        QString titulo, texto;
    };
    // Answers handed to pergunta, front first; once the queue is empty, every further question is
    // answered false.
    std::deque<bool> respostas;
    // Paths returned by arquivo_para_abrir in order; when the queue is exhausted, an empty QString
    // is returned.
    std::deque<QString> abrir;
    // Returned unchanged by fonte; nullopt plays the part of a cancelled font dialog.
    std::optional<QFont> fonte_escolhida;
    // Every question and message in call order; tests count and index this list, so clearing it
    // before a step isolates that step's dialogs.
    QList<Mensagem> mensagens;

    // Questions are logged before they are answered, so a test counting mensagens sees each
    // question as one entry even when no answer was queued.
    bool pergunta(QWidget*, const QString& titulo, const QString& texto) override {
        mensagens.append({Tipo::Informacao, titulo, texto});
        if (respostas.empty()) return false;
        const bool r = respostas.front();
        respostas.pop_front();
        return r;
    }
    QString arquivo_para_abrir(QWidget*, const QString&) override {
        if (abrir.empty()) return {};
        QString r = abrir.front();
        abrir.pop_front();
        return r;
    }
    // Always empty, so any save dialog raised during these tests yields no path.
    QString arquivo_para_salvar(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QFont> fonte(QWidget*, const QFont&) override { return fonte_escolhida; }
    void mensagem(QWidget*, Tipo tipo, const QString& titulo, const QString& texto) override {
        mensagens.append({tipo, titulo, texto});
    }
    // The notices of written files, apart from the other messages: the file each one offers to open.
    struct Gravado {
        QString texto, arquivo;
    };
    // Kept apart from mensagens, so the PDF notices can be counted and checked without the
    // questions mixed in.
    QList<Gravado> gravados;
    void arquivo_gravado(QWidget*, const QString&, const QString& texto, const QString& arquivo) override {
        gravados.append({texto, arquivo});
    }
};

// Gives an empty array when the file cannot be opened, so a missing file compares unequal to any
// expected non-empty contents.
QByteArray le(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Sends a left press at de, one move with the left button held for each point in por, and a
// release at the last point (or at de when por is empty); sendEvent delivers each event
// synchronously, so the widget's handlers have run by the time this returns.
void arrasta(QWidget* w, QPoint de, const QList<QPoint>& por) {
    QMouseEvent press(QEvent::MouseButtonPress, de, w->mapToGlobal(de), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    for (const QPoint& p : por) {
        QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    const QPoint fim = por.isEmpty() ? de : por.last();
    QMouseEvent solta(QEvent::MouseButtonRelease, fim, w->mapToGlobal(fim), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &solta);
}

// The date in the same day/month/year form the printed listing header is compared against.
QString hoje() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

// QtTest runs the private slots in declaration order; cleanup runs after each one and removes
// ZELVO_IMPRESSORA, so one test's printer target does not reach the next test.
class FerramentasTest : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;
    // Non-owning pointer to the scripted dialogs of the window most recently made by cria; it is
    // valid only while that window lives.
    DialogosRoteiro* roteiro_ = nullptr;

    // The pointer is taken before the dialogs are moved into the window, which then owns them; the
    // window is shown so that visibility, activation and grabs work in the tests.
    std::unique_ptr<JanelaEditor> cria() {
        auto dialogos = std::make_unique<DialogosRoteiro>();
        roteiro_ = dialogos.get();
        auto janela = std::make_unique<JanelaEditor>(QString(), std::move(dialogos));
        janela->show();
        return janela;
    }
    // A path inside the temporary directory, which is removed together with the test object.
    QString arquivo(const QString& nome) const { return pasta_.filePath(nome); }
    // Finds the menu action by its object name and triggers it synchronously, as a menu click
    // would.
    static void aciona(JanelaEditor* janela, const char* nome) {
        auto* a = janela->findChild<QAction*>(QString::fromLatin1(nome));
        QVERIFY(a);
        a->trigger();
    }
    // Screenshots go into the ZELVO_IMAGENS directory, which is created first; grab renders the
    // widget even when it is offscreen.
    static void guarda(QWidget* w, const char* nome) {
        QDir().mkpath(QStringLiteral(ZELVO_IMAGENS));
        QVERIFY(w->grab().save(QStringLiteral(ZELVO_IMAGENS "/") + QString::fromLatin1(nome)));
    }

private slots:
    // Windows are closed and destroyed between tests, and the QTRY waits need the event loop, so
    // closing the last window must not make the application quit.
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(pasta_.isValid());
    }
    void cleanup() { qunsetenv("ZELVO_IMPRESSORA"); }

    // Ferramentas → the serial port window: it lists the published virtual boards beside the
    // system's ports; the choice reaches the menu caption and the runs, and stays for a reopening.
    void portas_escolha_chega_ao_menu() {
        // The previous XDG_RUNTIME_DIR is saved and then pointed into the temporary directory, so
        // the board's published entry lands in run/zelvo, as the comparison below requires.
        const QByteArray xdg_antes = qgetenv("XDG_RUNTIME_DIR");
        const QString run = arquivo(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(run));
        qputenv("XDG_RUNTIME_DIR", run.toUtf8());
        // A board published as pmevirtual publishes its terminal, for as long as this test runs.
        const zelvo::placas::PlacaPublicada publicada("/dev/null");
        const QString placa = QString::fromStdString(publicada.entrada().string());
        QCOMPARE(placa, run + QStringLiteral("/zelvo/pme-virtual-1"));
        auto janela = cria();
        aciona(janela.get(), "mnportas");
        // JanelaPortas has no meta-object of its own: found by its object name.
        auto janela_portas = [&] {
            return dynamic_cast<zelvo::placas::JanelaPortas*>(janela->findChild<QWidget*>(QStringLiteral("frmportas")));
        };
        // A QPointer becomes null when the window is destroyed, which is what the wait after OK
        // relies on.
        QPointer<zelvo::placas::JanelaPortas> portas = janela_portas();
        QVERIFY(portas);
        QVERIFY(portas->isVisible());
        QCOMPARE(portas->windowTitle(), QStringLiteral("Portas Seriais"));
        // Asked again while it is open: the same window, no second one.
        aciona(janela.get(), "mnportas");
        // Triggering the action while the window is open adds no second frmportas child and
        // returns the same object.
        QCOMPARE(janela->findChildren<QWidget*>(QStringLiteral("frmportas")).size(), 1);
        QCOMPARE(janela_portas(), portas.data());
        // The list text carries the description after the path, so the path is matched as a
        // prefix.
        const int indice = portas->lista()->findText(placa, Qt::MatchStartsWith);
        QVERIFY(indice >= 0);
        QCOMPARE(portas->lista()->itemText(indice), placa + QStringLiteral(" Placa PME virtual"));
        // Emitting activated stands in for the user picking the entry; the label then shows the
        // path in parentheses followed by the description.
        Q_EMIT portas->lista()->activated(indice);
        const QString legenda = QStringLiteral("Porta serial: (") + placa + QStringLiteral(") Placa PME virtual");
        QCOMPARE(portas->rotulo()->text(), legenda);
        // After OK, the menu caption takes the label's text, while escolha_porta keeps only the
        // bare path.
        QTest::mouseClick(portas->botao_ok(), Qt::LeftButton);
        QCOMPARE(janela->findChild<QAction*>(QStringLiteral("mnportas"))->text(), legenda);
        QCOMPARE(QString::fromStdString(janela->escolha_porta().porta_serial), placa);

        // Reopened: the earlier choice stays and shows.
        QTRY_VERIFY(!portas);
        aciona(janela.get(), "mnportas");
        portas = janela_portas();
        QVERIFY(portas);
        QCOMPARE(portas->rotulo()->text(), legenda);
        QTest::mouseClick(portas->botao_ok(), Qt::LeftButton);
        // qgetenv gives empty both for an unset variable and for an empty value; either case is
        // restored by unsetting it.
        if (xdg_antes.isEmpty()) qunsetenv("XDG_RUNTIME_DIR");
        else qputenv("XDG_RUNTIME_DIR", xdg_antes);
    }

    // Ferramentas → Placa PME virtual: pmevirtual beside the program, its entry chosen as the
    // serial port, its lines shown, its inputs set from the window; it ends with the editor.
    void placa_pme_virtual_pelo_menu() {
        const QByteArray xdg_antes = qgetenv("XDG_RUNTIME_DIR");
        const QString run = arquivo(QStringLiteral("run_virtual"));
        QVERIFY(QDir().mkpath(run));
        // The runtime directory is restricted to its owner before it is used.
        QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", run.toUtf8());
        auto janela = cria();
        aciona(janela.get(), "mnportas");  // a port window left open is closed, not left to undo the choice
        aciona(janela.get(), "mnpmevirtual");
        zelvo::placas::JanelaPlacaVirtual* placa = janela->janela_pme_virtual();
        QVERIFY(placa && placa->isVisible());
        QCOMPARE(placa->windowTitle(), QStringLiteral("Placa PME virtual"));
        // The board window has no parent, so it is a top-level window separate from the editor.
        QVERIFY(!placa->parentWidget());
        // The choice arrives asynchronously once the board has published its entry, so the test
        // polls for up to 5 seconds; the port window is closed by then.
        QTRY_COMPARE_WITH_TIMEOUT(janela->escolha_porta().descricao_porta, std::string("Placa PME virtual"), 5000);
        QVERIFY(!janela->findChild<QWidget*>(QStringLiteral("frmportas")));
        const std::string porta = janela->escolha_porta().porta_serial;
        // porta_serial is a path whose canonical target is the terminal the window reports.
        QCOMPARE(QString::fromStdString(std::filesystem::canonical(porta).string()), placa->terminal());
        QCOMPARE(janela->findChild<QAction*>(QStringLiteral("mnportas"))->text(),
                 QStringLiteral("Porta serial: (%1) Placa PME virtual").arg(QString::fromStdString(porta)));
        // Asked again: the same board.
        aciona(janela.get(), "mnpmevirtual");
        QCOMPARE(janela->janela_pme_virtual(), placa);

        // A program's side of the line: a message shows in the window, an input set there reaches the frames.
        const int fd = ::open(porta.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        // All 6 bytes of the command must be written in one call; the window then shows the
        // matching text in its messages.
        QCOMPARE(::write(fd, "@S3L *", 6), 6);
        QTRY_VERIFY_WITH_TIMEOUT(placa->mensagens()->toPlainText().contains(QStringLiteral("Saída 3 ligada")), 5000);
        placa->findChild<QCheckBox*>(QStringLiteral("D2"))->setChecked(true);
        placa->findChild<QSpinBox*>(QStringLiteral("A3"))->setValue(512);
        QByteArray recebido;
        // Each retry reads whatever is available and appends it; a read returning zero or less, as
        // a non-blocking read with nothing pending does, is ignored, so a frame split across reads
        // is still found.
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     char dados[512];
                                     const ssize_t n = ::read(fd, dados, sizeof dados);
                                     if (n > 0) recebido.append(dados, n);
                                     return recebido.contains("E0*1*0*0*0*0*0*512*0*0*");
                                 }()),
                                 5000);
        ::close(fd);
        guarda(placa, "placa_pme_virtual.png");

        // A board that stopped is replaced by a new one when asked for again.
        ::kill(static_cast<pid_t>(placa->findChild<QProcess*>()->processId()), SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(!placa->ligada(), 5000);
        QVERIFY(placa->situacao()->text().contains(QStringLiteral("parou")));
        // Asking again replaces the stopped board with a new running window; its terminal and the
        // port choice are filled in later, hence the waits.
        aciona(janela.get(), "mnpmevirtual");
        placa = janela->janela_pme_virtual();
        QVERIFY(placa->ligada());
        QTRY_VERIFY_WITH_TIMEOUT(!placa->terminal().isEmpty(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(std::filesystem::canonical(janela->escolha_porta().porta_serial).string()),
                                  placa->terminal(), 5000);

        // Destroying the editor must remove the published link and leave no virtual board listed.
        const QString link = QString::fromStdString(janela->escolha_porta().porta_serial);
        janela.reset();
        QVERIFY(!QFileInfo::exists(link));
        QVERIFY(zelvo::placas::placas_virtuais_publicadas().empty());
        if (xdg_antes.isEmpty()) qunsetenv("XDG_RUNTIME_DIR");
        else qputenv("XDG_RUNTIME_DIR", xdg_antes);
    }

    // Ferramentas → Placa HXP simulada: this process and what it starts use the simulated board,
    // whose inputs and plugging the window writes into the state file they follow.
    void placa_hxp_simulada_pelo_menu() {
        auto janela = cria();
        // The Ferramentas menu has the object name mnajuda; it is popped up and waited on until
        // exposed, so the grab captures it drawn.
        auto* ferramentas = janela->findChild<QMenu*>(QStringLiteral("mnajuda"));
        ferramentas->popup({0, 0});
        QVERIFY(QTest::qWaitForWindowExposed(ferramentas));
        guarda(ferramentas, "menu_ferramentas.png");
        ferramentas->hide();
        aciona(janela.get(), "mnhxpsimulada");
        zelvo::placas::JanelaHxpSimulada* hxp = janela->janela_hxp_simulada();
        QVERIFY(hxp && hxp->isVisible());
        QCOMPARE(hxp->windowTitle(), QStringLiteral("Placa HXP simulada"));
        // The variables are set in this process, so child processes started from it inherit the
        // simulated board.
        QCOMPARE(qgetenv("ZELVO_HID"), QByteArray("simulada"));
        QCOMPARE(qEnvironmentVariable("ZELVO_HID_ESTADO"), hxp->arquivo_estado());
        // Reads the state file afresh on each call, trimmed, so each comparison sees what the
        // window last wrote.
        const auto estado = [&] { return zelvo::plataforma::le_estado_hxp(le(hxp->arquivo_estado()).trimmed().toStdString()); };
        QCOMPARE(estado(), (zelvo::plataforma::EstadoHxpSimulada{true, {0, 0, 0}, {1, 1, 1, 1}}));
        hxp->findChild<QSpinBox*>(QStringLiteral("A2"))->setValue(200);
        hxp->findChild<QCheckBox*>(QStringLiteral("D3"))->setChecked(false);
        // Setting A2 to 200 changes the middle value of the first group, and unchecking D3 turns
        // the third value of the second group to 0; each change is written at once.
        QCOMPARE(estado(), (zelvo::plataforma::EstadoHxpSimulada{true, {0, 200, 0}, {1, 1, 0, 1}}));
        hxp->findChild<QCheckBox*>(QStringLiteral("chkligada"))->setChecked(false);
        QCOMPARE(estado()->ligada, false);
        guarda(hxp, "placa_hxp_simulada.png");
        // Both variables are removed so that later tests do not run against the simulated board.
        qunsetenv("ZELVO_HID");
        qunsetenv("ZELVO_HID_ESTADO");
    }

    void gabarito_desenha_limpa_e_fecha() {
        auto janela = cria();
        // Toolbar item 7 opens the template: a frameless window of fixed size 855 by 495 that
        // starts as an exact copy of JanelaGabarito::modelo.
        QTest::mouseClick(janela->barra()->item(7), Qt::LeftButton);
        auto* gab = janela->findChild<JanelaGabarito*>();
        QVERIFY(gab);
        QVERIFY(gab->isVisible());
        QVERIFY(gab->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(gab->size(), QSize(855, 495));
        const QImage modelo = JanelaGabarito::modelo();
        QCOMPARE(gab->imagem(), modelo);

        // A drag out and back leaves one rectangle from the anchor to where the button went up.
        arrasta(gab, {100, 100}, {{400, 300}, {500, 200}, {300, 250}});
        const QImage uma = gab->imagem();
        QCOMPARE(uma.pixel(200, 100), modelo.pixel(200, 100) ^ 0x00ffffffu);  // top side
        QCOMPARE(uma.pixel(300, 180), modelo.pixel(300, 180) ^ 0x00ffffffu);  // right side
        QCOMPARE(uma.pixel(450, 100), modelo.pixel(450, 100));                // where an old outline was
        QCOMPARE(uma.pixel(200, 200), modelo.pixel(200, 200));                // inside
        // A second, overlapping one: where the outlines cross, the pixel is as before.
        arrasta(gab, {250, 150}, {{500, 400}});
        const QImage duas = gab->imagem();
        QCOMPARE(duas.pixel(300, 150), modelo.pixel(300, 150));
        QCOMPARE(duas.pixel(250, 250), modelo.pixel(250, 250));
        QCOMPARE(duas.pixel(400, 400), modelo.pixel(400, 400) ^ 0x00ffffffu);
        guarda(gab, "gabarito.png");

        // Limpar restores the template exactly, removing the outlines only.
        QTest::mouseClick(gab->cmdlimpar(), Qt::LeftButton);
        QCOMPARE(gab->imagem(), modelo);  // the grid and its numbers stay

        // The drawing made here is not carried into the reopened window, which must again equal
        // the template.
        arrasta(gab, {50, 50}, {{90, 90}});
        QTest::mouseClick(gab->cmdsair(), Qt::LeftButton);
        QTRY_VERIFY(!janela->findChild<JanelaGabarito*>());
        // Opened again: a fresh template.
        aciona(janela.get(), "mngab");
        gab = janela->findChild<JanelaGabarito*>();
        QVERIFY(gab);
        QCOMPARE(gab->imagem(), modelo);
    }

    void gabarito_imprime_em_paisagem_sem_os_botoes() {
        auto janela = cria();
        aciona(janela.get(), "mngab");
        auto* gab = janela->findChild<JanelaGabarito*>();
        QVERIFY(gab);
        arrasta(gab, {100, 100}, {{300, 200}});

        // A .txt target gives a text rendition with bracketed escape markers: landscape, then an
        // image the size of the window.
        const QString txt = arquivo("gabarito.txt");
        qputenv("ZELVO_IMPRESSORA", txt.toLocal8Bit());
        QTest::mouseClick(gab->cmdimprimir(), Qt::LeftButton);
        QCOMPARE(le(txt), QByteArray("\x1b[paisagem]\x1b[imagem 855 495]\n"));
        // The buttons are visible again once printing returns.
        for (QPushButton* b : {gab->cmdsair(), gab->cmdlimpar(), gab->cmdimprimir()}) QVERIFY(b->isVisible());

        // A .pdf target writes a PDF file; success adds nothing to mensagens.
        const QString pdf = arquivo("gabarito.pdf");
        qputenv("ZELVO_IMPRESSORA", pdf.toLocal8Bit());
        QTest::mouseClick(gab->cmdimprimir(), Qt::LeftButton);
        QVERIFY(QFile::exists(pdf));
        QVERIFY(roteiro_->mensagens.isEmpty());
#ifdef ZELVO_PDFTOPPM
        // The printed page: landscape, the template on it, no buttons.
        QProcess p;
        // The page is rendered at 48 dpi with pdftoppm; being wider than tall confirms landscape.
        p.start(QStringLiteral(ZELVO_PDFTOPPM), {QStringLiteral("-r"), QStringLiteral("48"), QStringLiteral("-png"),
                                                 QStringLiteral("-singlefile"), pdf, arquivo("pagina")});
        QVERIFY(p.waitForFinished(30000));
        QImage pagina(arquivo("pagina.png"));
        QVERIFY(!pagina.isNull());
        QVERIFY(pagina.width() > pagina.height());
        QDir().mkpath(QStringLiteral(ZELVO_IMAGENS));
        pagina.save(QStringLiteral(ZELVO_IMAGENS "/gabarito_impresso.png"));
#endif

        // A printer that fails: told, and the window goes on.
        qputenv("ZELVO_IMPRESSORA", "/nao/existe/gabarito.txt");
        QTest::mouseClick(gab->cmdimprimir(), Qt::LeftButton);
        QCOMPARE(roteiro_->mensagens.size(), 1);
        QCOMPARE(roteiro_->mensagens[0].tipo, Dialogos::Tipo::Erro);
        QVERIFY(gab->cmdimprimir()->isVisible());
    }

    // Sobre shows the version the package carries, the project's version of the build.
    void sobre_mostra_a_versao() {
        auto janela = cria();
        aciona(janela.get(), "mnsobre");
        auto* sobre = janela->findChild<QDialog*>(QStringLiteral("frmsobre"));
        QVERIFY(sobre);
        auto* versao = sobre->findChild<QLabel*>(QStringLiteral("lblversao"));
        QVERIFY(versao);
        // The expected text is built at compile time from the ZELVO_VERSAO_PROJETO macro.
        QCOMPARE(versao->text(), QStringLiteral("Versão " ZELVO_VERSAO_PROJETO));
        QVERIFY(versao->isVisible());
        guarda(sobre, "sobre.png");
        sobre->close();
    }

    // The template, then the listing, then the template again: each document in a file of its
    // own, none overwritten, each one told with its file; pages keep a margin.
    void cada_documento_no_seu_pdf() {
        auto janela = cria();
        // The listing needs some text so that its page has something to print.
        janela->area_texto()->setPlainText(QStringLiteral("ROTINA\nESCREVA \"margem\"\nFIMROTINA"));
        aciona(janela.get(), "mngab");
        auto* gab = janela->findChild<JanelaGabarito*>();
        QVERIFY(gab);
        // Template, listing, template: the answer true is queued just before the listing, because
        // Imprimir first asks whether to print and pergunta consumes one answer.
        const auto imprime_tres = [&] {
            QTest::mouseClick(gab->cmdimprimir(), Qt::LeftButton);
            roteiro_->respostas = {true};
            aciona(janela.get(), "mnimprimir");
            QTest::mouseClick(gab->cmdimprimir(), Qt::LeftButton);
        };
        // Expects three notices in print order, naming nome.pdf, nome-2.pdf and nome-3.pdf; each
        // notice's text is the message, CR LF and the full path, and each file is non-empty;
        // gravados is cleared for the next round.
        const auto confere = [&](const QString& pasta, const QString& nome, const QString& aviso) {
            QCOMPARE(roteiro_->gravados.size(), 3);
            const QStringList esperados{nome + QStringLiteral(".pdf"), nome + QStringLiteral("-2.pdf"),
                                        nome + QStringLiteral("-3.pdf")};
            for (int i = 0; i < 3; ++i) {
                const QString caminho = QDir(pasta).filePath(esperados[i]);
                QCOMPARE(roteiro_->gravados[i].arquivo, caminho);
                QCOMPARE(roteiro_->gravados[i].texto, aviso + QStringLiteral("\r\n") + caminho);
                QVERIFY2(QFileInfo(caminho).size() > 0, qPrintable(caminho));
            }
            roteiro_->gravados.clear();
        };

        // ZELVO_IMPRESSORA's PDF: the first document under its name, the next ones numbered.
        qputenv("ZELVO_IMPRESSORA", arquivo(QStringLiteral("turma.pdf")).toLocal8Bit());
        imprime_tres();
        confere(pasta_.path(), QStringLiteral("turma"), QStringLiteral("A impressão foi gravada no arquivo PDF"));
        qunsetenv("ZELVO_IMPRESSORA");
        // The single message is the Imprimir question logged by pergunta; no error was reported.
        QCOMPARE(roteiro_->mensagens.size(), 1);  // Imprimir's question, and no failure
#ifdef ZELVO_PDFTOPPM
        // The listing's page: the text stands at least the margin away from the left and top edges.
        QProcess p;
        // The listing, turma-2.pdf, is rendered at 72 dpi so one pixel is one point.
        p.start(QStringLiteral(ZELVO_PDFTOPPM), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                                 QStringLiteral("-singlefile"), arquivo(QStringLiteral("turma-2.pdf")),
                                                 arquivo(QStringLiteral("margem"))});
        QVERIFY(p.waitForFinished(30000));
        const QImage pagina(arquivo(QStringLiteral("margem.png")));
        QVERIFY(!pagina.isNull());
        int esquerda = pagina.width(), topo = pagina.height();
        // Finds the leftmost and topmost dark pixel (gray below 128) on the page.
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x)
                if (qGray(pagina.pixel(x, y)) < 128) {
                    esquerda = std::min(esquerda, x);
                    topo = std::min(topo, y);
                }
        // 15 / 25.4 × 72 ≈ 42.5, truncated to 42 pixels; the text must also begin within the left
        // quarter of the page.
        const int margem = static_cast<int>(15 / 25.4 * 72);  // 15 mm at 72 pixels an inch
        QVERIFY2(esquerda >= margem && topo >= margem && esquerda < pagina.width() / 4,
                 qPrintable(QStringLiteral("texto a %1, %2 pixels da borda").arg(esquerda).arg(topo)));
        pagina.save(QStringLiteral(ZELVO_IMAGENS "/listagem_margem.png"));
#endif

        // No printer: impressao.pdf in the data folder, then impressao-2.pdf, ...
        if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("esta máquina tem impressora: as páginas iriam para ela");
        const QString dados = arquivo(QStringLiteral("dados"));
        // Without ZELVO_IMPRESSORA and without a printer, the PDFs go into the folder given by
        // ZELVO_DADOS.
        qputenv("ZELVO_DADOS", dados.toLocal8Bit());
        imprime_tres();
        qunsetenv("ZELVO_DADOS");
        confere(dados, QStringLiteral("impressao"),
                QStringLiteral("Não há impressora instalada: a impressão foi gravada no arquivo PDF"));
    }

    void tabela_de_cores() {
        auto janela = cria();
        // The window must be active for the F7 keystroke to reach the text area and open the
        // colour table.
        janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        QTest::keyClick(janela->area_texto(), Qt::Key_F7);
        auto* cores = janela->findChild<JanelaCores*>();
        QVERIFY(cores);
        QVERIFY(cores->isVisible());
        QCOMPARE(cores->windowTitle(), QStringLiteral("Tabela de cores"));
        QVERIFY(!(cores->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        auto* cabecalho = cores->findChild<QLabel*>(QStringLiteral("lblcabecalho"));
        QVERIFY(cabecalho);
        QCOMPARE(cabecalho->text(), QStringLiteral("Tabela de cores aplicável nas instruções CorTexto, CorFundo, "
                                                   "Moldura, MolduraDupla, ImpCor e CorPonto."));
        // A single grab is sampled; each swatch centre is mapped into the window's coordinates and
        // scaled by devicePixelRatio, since the image is in device pixels.
        const QImage figura = cores->grab().toImage();
        // Names in palette index order, 0 to 15, matched against cor_da_paleta for the same index.
        const char* nomes[] = {"Preto", "Azul",   "Verde",     "Ciano",    "Vermelho", "Violeta", "Oliva",  "Prata",
                               "Cinza", "Azul+",  "Verde+",    "Ciano+",   "Vermelho+", "Violeta+", "Amarelo", "Branco"};
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(cores->amostra_nome(i)->text(), QString::fromLatin1(nomes[i]));
            // What is painted in the middle of the swatch is the palette colour.
            const auto c = zelvo::cor_da_paleta(i);
            const QPoint meio = cores->amostra(i)->mapTo(cores, cores->amostra(i)->rect().center());
            QCOMPARE(figura.pixelColor(meio * figura.devicePixelRatio()), QColor(c.r, c.g, c.b));
        }
        // Two groups; in each, the second column of four to the right of the first.
        const auto x = [&](int i) { return cores->amostra(i)->mapTo(cores, QPoint()).x(); };
        const auto y = [&](int i) { return cores->amostra(i)->mapTo(cores, QPoint()).y(); };
        // Indices 0, 4, 8 and 12 start four columns left to right, each going down four entries;
        // all column tops are level, and the bottom rows of the last two columns line up.
        QVERIFY(x(0) < x(4) && x(4) < x(8) && x(8) < x(12));
        QCOMPARE(x(0), x(3));
        QCOMPARE(y(0), y(4));
        QCOMPARE(y(0), y(12));
        QVERIFY(y(0) < y(1) && y(1) < y(2) && y(2) < y(3));
        QCOMPARE(y(11), y(15));
        guarda(cores, "tabela_cores.png");
        // The same object is visible again after toolbar item 8, so closing the table hides it
        // rather than deleting it.
        cores->close();
        QTest::mouseClick(janela->barra()->item(8), Qt::LeftButton);
        QVERIFY(cores->isVisible());
    }

    void listagem_impressa() {
        const QString programa = arquivo("prova.alg");
        {
            QFile f(programa);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file is written as raw bytes with a non-ASCII byte, which the PDF text check
            // expects to read back as olá.
            f.write("rotina\r\ndeclare a numerico\r\nescreva \"ol\xe1\" // sauda\r\nfimrotina\r\n");
        }
        auto janela = cria();
        // Opened through the scripted path; the messages are then cleared so that only printing's
        // dialogs are counted.
        roteiro_->abrir = {programa};
        aciona(janela.get(), "mnabrir");
        roteiro_->mensagens.clear();

        const QString txt = arquivo("listagem.txt");
        qputenv("ZELVO_IMPRESSORA", txt.toLocal8Bit());
        roteiro_->respostas = {false};
        janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        QTest::keyClick(janela->area_texto(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(roteiro_->mensagens.size(), 1);
        QCOMPARE(roteiro_->mensagens[0].titulo, QStringLiteral("Impressão"));
        QCOMPARE(roteiro_->mensagens[0].texto, QStringLiteral("Deseja imprimir este algoritmo?"));
        QVERIFY(!QFile::exists(txt));

        roteiro_->respostas = {true};
        QTest::mouseClick(janela->barra()->item(9), Qt::LeftButton);
        // The header holds the program path upper-cased and today's date between the bold and
        // underline markers, followed by a blank line and the editor's current text, which is the
        // structured version rather than the file's bytes.
        QCOMPARE(QString::fromUtf8(le(txt)),
                 QStringLiteral("\x1b[negrito 1]   \x1b[sublinhado 1]%1  (Impresso em %2)\n\n"
                                "\x1b[negrito 0]\x1b[sublinhado 0]%3\n")
                     .arg(programa.toUpper(), hoje(), janela->area_texto()->toPlainText()));

        const QString pdf = arquivo("listagem.pdf");
        qputenv("ZELVO_IMPRESSORA", pdf.toLocal8Bit());
        roteiro_->respostas = {true};
        aciona(janela.get(), "mnimprimir");
        QVERIFY(QFile::exists(pdf));
#ifdef ZELVO_PDFTOTEXT
        QProcess p;
        // pdftotext writes the page text to standard output; simplified collapses whitespace so
        // that glyph-width spacing does not matter.
        p.start(QStringLiteral(ZELVO_PDFTOTEXT), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        // pdftotext's spacing follows the glyphs' widths: compare with single blanks.
        const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        QVERIFY2(texto.startsWith(QStringLiteral("%1 (Impresso em %2) ").arg(programa.toUpper(), hoje())),
                 qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Escreva \"olá\"")), qPrintable(texto));
#endif
#ifdef ZELVO_PDFTOPPM
        // A picture of the page, to look at.
        QDir().mkpath(QStringLiteral(ZELVO_IMAGENS));
        QProcess::execute(QStringLiteral(ZELVO_PDFTOPPM),
                          {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                           pdf, QStringLiteral(ZELVO_IMAGENS "/listagem_impressa")});
#endif

        // No printer to be had: the failure is told, nothing else happens.
        roteiro_->mensagens.clear();
        qputenv("ZELVO_IMPRESSORA", "/nao/existe/listagem.txt");
        roteiro_->respostas = {true};
        aciona(janela.get(), "mnimprimir");
        // Two messages: the question, then the Erro message for the failure.
        QCOMPARE(roteiro_->mensagens.size(), 2);
        QCOMPARE(roteiro_->mensagens[1].tipo, Dialogos::Tipo::Erro);
        QVERIFY(roteiro_->mensagens[1].texto.startsWith(QStringLiteral("Não foi possível imprimir o algoritmo.")));
    }

    void fonte_do_editor_toma_nome_e_tamanho() {
        auto janela = cria();
        // Only the family and size are taken from the chosen font; underline and strike-out are
        // dropped.
        QFont escolhida(QStringLiteral("DejaVu Serif"), 17);
        escolhida.setUnderline(true);
        escolhida.setStrikeOut(true);
        roteiro_->fonte_escolhida = escolhida;
        aciona(janela.get(), "mntamanho");
        const QFont f = janela->area_texto()->font();
        QCOMPARE(f.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(f.pointSize(), 17);
        QVERIFY(!f.underline());
        QVERIFY(!f.strikeOut());
        // Cancelled: nothing changes.
        roteiro_->fonte_escolhida.reset();
        aciona(janela.get(), "mntamanho");
        QCOMPARE(janela->area_texto()->font().pointSize(), 17);
    }
};

// QTEST_MAIN creates the QApplication and runs the slots; the moc include is needed because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(FerramentasTest)
#include "ferramentas_janela_test.moc"
