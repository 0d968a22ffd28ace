// The editor window's flows, offscreen: files, questions, structuring, find and replace, the
// error panel and the run commands.
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <csignal>
#include <deque>
#include <functional>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>

#include "editor/janela/area_texto.h"
#include "editor/janela/barra_ferramentas.h"
#include "editor/janela/coloracao.h"
#include "editor/janela/dialogos.h"
#include "editor/janela/dialogos_qt.h"
#include "editor/janela/janela_editor.h"
#include "editor/janela/janela_exemplos.h"
#include "editor/janela/janela_localizar.h"
#include "editor/janela/janela_substituir.h"
#include "editor/janela/painel_erro.h"
#include "editor/janela/item_barra.h"
#include "plataforma/qt/traducoes.h"

using namespace zelvo::editor;

namespace {

// Scripted answers; every question and message is recorded.
class DialogosRoteiro : public Dialogos {
public:
    // One recorded dialog. Questions are stored as Informacao too, so a test can check their title
    // and text.
    struct Mensagem {
        Tipo tipo;
        QString titulo, texto;
    };
    // Answers to pergunta, taken in order; once the queue runs dry, every answer is false.
    std::deque<bool> respostas;
    // Paths returned by the open and save dialogs, in order; an empty queue yields an empty
    // string, which the window treats as a cancelled dialog.
    std::deque<QString> abrir, salvar;
    QList<Mensagem> mensagens;
    int perguntas = 0;
    // Rewritten at each question: true when the text area was disabled while that question was up.
    bool menus_desligados_na_pergunta = false;
    // Set by cria to the window's text area, and read by pergunta.
    QWidget* area = nullptr;

    bool pergunta(QWidget*, const QString& titulo, const QString& texto) override {
        ++perguntas;
        // Records the area's state at the moment of the question; a later question overwrites it.
        menus_desligados_na_pergunta = area && !area->isEnabled();
        mensagens.append({Tipo::Informacao, titulo, texto});
        if (respostas.empty()) return false;
        const bool r = respostas.front();
        respostas.pop_front();
        return r;
    }
    int dialogos_abrir = 0;
    // Counted even when the queue is empty, so a test can tell that a shortcut reached Abrir
    // although the dialog came back cancelled.
    QString arquivo_para_abrir(QWidget*, const QString&) override {
        ++dialogos_abrir;
        return tira(abrir);
    }
    QString pasta_salvar;
    // Shown and activated while the save dialog is "open", as a window manager may leave the
    // keyboard with another window when a dialog closes.
    QWidget* outra_janela = nullptr;
    // Keeps the folder the save dialog was given, so tests can check where Salvar starts.
    QString arquivo_para_salvar(QWidget*, const QString& pasta, const QString&) override {
        pasta_salvar = pasta;
        if (outra_janela) {
            outra_janela->show();
            outra_janela->activateWindow();
            // The result is ignored: the wait only gives the other window time to take the
            // activation before the dialog "closes".
            [[maybe_unused]] const bool ativa = QTest::qWaitForWindowActive(outra_janela);
        }
        return tira(salvar);
    }
    // The font dialog is always cancelled.
    std::optional<QFont> fonte(QWidget*, const QFont&) override { return std::nullopt; }
    void mensagem(QWidget*, Tipo tipo, const QString& titulo, const QString& texto) override {
        mensagens.append({tipo, titulo, texto});
    }
    // Stored like a plain message; the last argument is not recorded.
    void arquivo_gravado(QWidget*, const QString& titulo, const QString& texto, const QString&) override {
        mensagens.append({Tipo::Informacao, titulo, texto});
    }

private:
    // Pops the front entry, or returns an empty string when the queue is empty.
    static QString tira(std::deque<QString>& fila) {
        if (fila.empty()) return {};
        QString r = fila.front();
        fila.pop_front();
        return r;
    }
};

// A file that cannot be opened reads as empty, so a missing file compares equal to an empty
// QByteArray.
QByteArray le(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// If the open fails, QVERIFY records the failure and returns from this helper only; the calling
// test goes on.
void escreve(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The colour the student sees at `posicao` of the text.
QColor cor_em(AreaTexto* area, int posicao) {
    // Converts the document position into an offset inside its block, which is what
    // Coloracao::cor_em takes.
    const QTextBlock bloco = area->document()->findBlock(posicao);
    return Coloracao::cor_em(bloco, posicao - bloco.position());
}

}  // namespace

class JanelaEditorTest : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;
    // Points into the DialogosRoteiro owned by the window made last; each cria replaces it, and it
    // is valid only while that window lives.
    DialogosRoteiro* roteiro_ = nullptr;

    // The window takes ownership of the scripted dialogs; a raw pointer stays in roteiro_. `linha`
    // is passed as a command line and may be quoted.
    std::unique_ptr<JanelaEditor> cria(const QString& linha = {}) {
        auto dialogos = std::make_unique<DialogosRoteiro>();
        roteiro_ = dialogos.get();
        auto janela = std::make_unique<JanelaEditor>(linha, std::move(dialogos));
        roteiro_->area = janela->area_texto();
        janela->show();
        return janela;
    }
    // Every test uses the same temporary folder, so files written by earlier tests are still
    // there.
    QString arquivo(const QString& nome) const { return pasta_.filePath(nome); }

private slots:
    void initTestCase() {
        // Without this, a test that closes its window would quit the application.
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(pasta_.isValid());
        // The student's data folder, for new programs and the copies of read-only ones.
        qputenv("ZELVO_DADOS", dados().toUtf8());
    }

    // Not created here; the tests check that the window uses this path for new and copied
    // programs.
    QString dados() const { return pasta_.filePath(QStringLiteral("Zelvo_Dados")); }

    void abre_da_linha_de_comando_estruturado_e_colorido() {
        escreve(arquivo("a.alg"), "rotina\r\nescreva \"ol\xE1\" // diz\r\nfimrotina");
        // The command line carries the path in quotes, and the title shows it without them.
        auto janela = cria(QStringLiteral("\"%1\"").arg(arquivo("a.alg")));
        QCOMPARE(janela->windowTitle(), QStringLiteral("Zelvo (%1)").arg(arquivo("a.alg")));
        // Opening structures the text: keywords are capitalised, the body is indented by three
        // spaces, CRLF becomes LF and a final newline is added. The window still counts as saved.
        QCOMPARE(janela->area_texto()->toPlainText(),
                 QStringLiteral("Rotina\n   Escreva \"olá\" // diz\nFimRotina\n"));
        QVERIFY(janela->arquivo_salvo());
        QCOMPARE(cor_em(janela->area_texto(), 0), JanelaEditor::cor(Cor::Palavra));
        QCOMPARE(cor_em(janela->area_texto(), 10), JanelaEditor::cor(Cor::Palavra));  // "Escreva "
        QCOMPARE(cor_em(janela->area_texto(), 18), QColor(0, 0, 0));                 // the literal
        QCOMPARE(cor_em(janela->area_texto(), 25), JanelaEditor::cor(Cor::Comentario));
    }

    void arquivo_ilegivel_nao_vira_programa_vazio() {
        auto janela = cria(arquivo("nao_existe.alg"));
        // A missing file gives one error naming its path and leaves an empty SemNome.ALG, not a
        // program named after the missing file.
        QCOMPARE(roteiro_->mensagens.size(), 1);
        QCOMPARE(roteiro_->mensagens[0].tipo, Dialogos::Tipo::Erro);
        QVERIFY(roteiro_->mensagens[0].texto.contains(arquivo("nao_existe.alg")));
        QVERIFY(janela->windowTitle().endsWith(QStringLiteral("SemNome.ALG)")));
        QVERIFY(!janela->windowTitle().contains(QStringLiteral("nao_existe")));
        // A folder opened from the dialog: reported, the text and the name stay.
        QTest::keyClicks(janela->area_texto(), QStringLiteral("x=1"));
        // No to the save question lets Abrir go on. Reading a folder fails, and "x=1" is kept, so
        // the text is replaced only after a read succeeds.
        roteiro_->respostas = {false};
        roteiro_->abrir.push_back(pasta_.path());
        janela->abrir();
        QCOMPARE(roteiro_->mensagens.last().tipo, Dialogos::Tipo::Erro);
        QCOMPARE(janela->area_texto()->toPlainText(), QStringLiteral("x=1"));
        QVERIFY(janela->windowTitle().endsWith(QStringLiteral("SemNome.ALG)")));
    }

    void editar_salvar_e_reabrir_sem_crescer() {
        auto janela = cria();
        auto* area = janela->area_texto();
        QVERIFY(janela->windowTitle().endsWith(QStringLiteral("SemNome.ALG)")));
        QTest::keyClicks(area, QStringLiteral("rotina"));
        QTest::keyClick(area, Qt::Key_Return);
        QTest::keyClicks(area, QStringLiteral("escreva \"a"));
        area->insertPlainText(QStringLiteral("ção\""));  // typed keys carry ASCII only
        QVERIFY(!janela->arquivo_salvo());
        roteiro_->salvar.push_back(arquivo("b.alg"));
        QVERIFY(janela->salvar());
        QVERIFY(janela->arquivo_salvo());
        QCOMPARE(janela->windowTitle(), QStringLiteral("Zelvo (%1)").arg(arquivo("b.alg")));
        // Saved structured, with CRLF endings, and "ção" as the one-byte values E7 E3 6F.
        const QByteArray esperado = "Rotina\r\n   Escreva \"a\xE7\xE3o\"\r\n";
        QCOMPARE(le(arquivo("b.alg")), esperado);
        // Each pass reopens and saves the same file; equal bytes every time show that structuring
        // and line endings do not pile up.
        for (int i = 0; i < 3; ++i) {
            roteiro_->abrir.push_back(arquivo("b.alg"));
            janela->abrir();
            roteiro_->salvar.push_back(arquivo("b.alg"));
            QVERIFY(janela->salvar());
            QCOMPARE(le(arquivo("b.alg")), esperado);
        }
    }

    void gravacao_que_falha_deixa_o_arquivo_antigo() {
        const QByteArray antigo = "Rotina\r\nFimRotina\r\n";
        escreve(arquivo("c.alg"), antigo);
        auto janela = cria(arquivo("c.alg"));
        QTest::keyClicks(janela->area_texto(), QString(200, QLatin1Char('x')));
        QVERIFY(!janela->arquivo_salvo());
        // Files may not grow past 100 bytes: the write of the new text fails half-way.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit antes{};
        getrlimit(RLIMIT_FSIZE, &antes);
        rlimit limite = antes;
        // 100 bytes is less than the 200 typed characters alone, so the new text cannot be written
        // whole.
        limite.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &limite);
        roteiro_->salvar.push_back(arquivo("c.alg"));
        const bool salvou = janela->salvar();
        // Restored at once, so later reads and writes in this test run without the limit.
        setrlimit(RLIMIT_FSIZE, &antes);
        QVERIFY(!salvou);
        // The old bytes survive, so the file is not overwritten in place before the new content
        // has been written in full.
        QCOMPARE(le(arquivo("c.alg")), antigo);
        QVERIFY(!janela->arquivo_salvo());
        QCOMPARE(roteiro_->mensagens.last().tipo, Dialogos::Tipo::Erro);
        QVERIFY(roteiro_->mensagens.last().texto.startsWith(QStringLiteral("Erro ")));
        QVERIFY(roteiro_->mensagens.last().texto.contains(QStringLiteral(" - O arquivo não pode ser salvo.\r\n")));
        // Only one name in the folder contains "c.alg": the failed save leaves no extra file with
        // that name in it.
        QVERIFY(QDir(pasta_.path()).entryList(QDir::Files).filter(QStringLiteral("c.alg")).size() == 1);
        // Sair after a failed save does not end the program.
        roteiro_->respostas = {true};
        setrlimit(RLIMIT_FSIZE, &limite);
        roteiro_->salvar.push_back(arquivo("c.alg"));
        janela->sair();
        setrlimit(RLIMIT_FSIZE, &antes);
        QVERIFY(janela->isVisible());
        QCOMPARE(le(arquivo("c.alg")), antigo);
    }

    void abrir_comeca_na_primeira_linha() {
        escreve(arquivo("tres.alg"), "rotina\r\nescreva 1\r\nescreva 2\r\nfimrotina\r\n");
        auto janela = cria(arquivo("tres.alg"));
        auto* area = janela->area_texto();
        QTextCursor caret(area->document()->findBlockByNumber(3));
        caret.movePosition(QTextCursor::EndOfBlock);
        area->setTextCursor(caret);
        QTest::keyClick(area, Qt::Key_Down);  // a key release updates the status
        QCOMPARE(janela->status()->text(), QStringLiteral(" Linha:  5 / Coluna: 1"));
        roteiro_->abrir.push_back(arquivo("tres.alg"));
        janela->abrir();
        QCOMPARE(area->textCursor().position(), 0);
        QCOMPARE(janela->status()->text(), QStringLiteral(" Linha:  1 / Coluna: 1"));
    }

    void programa_novo_e_da_pasta_do_estudante() {
        // Its Salvar starts in the student's data folder and its data files go there, not
        // into an examples folder the student may not write.
        auto janela = cria();
        // The title joins the data folder with SemNome.ALG, and that folder is also where its data
        // files go.
        QCOMPARE(janela->windowTitle(), QStringLiteral("Zelvo (%1/SemNome.ALG)").arg(dados()));
        QCOMPARE(janela->pasta_programa(), dados());
        QTest::keyClicks(janela->area_texto(), QStringLiteral("rotina"));
        roteiro_->salvar.push_back(QString());  // cancelled
        // A cancelled save dialog makes salvar return false.
        QVERIFY(!janela->salvar());
        QCOMPARE(roteiro_->pasta_salvar, dados());
        // Also after Novo, once a file of another folder was open.
        escreve(arquivo("outro.alg"), "rotina\r\n");
        // No to the save question about "rotina" lets Abrir go on to outro.alg.
        roteiro_->respostas = {false};
        roteiro_->abrir.push_back(arquivo("outro.alg"));
        janela->abrir();
        // Opening a file moves the program folder to the file's folder; Novo brings it back to the
        // data folder.
        QCOMPARE(janela->pasta_programa(), pasta_.path());
        janela->novo();
        QCOMPARE(janela->pasta_programa(), dados());
        QTest::keyClicks(janela->area_texto(), QStringLiteral("rotina"));
        roteiro_->salvar.push_back(QString());
        QVERIFY(!janela->salvar());
        QCOMPARE(roteiro_->pasta_salvar, dados());
    }

    void programa_de_pasta_sem_escrita_aberto_como_copia() {
        // From the command line (a double click) as from Abrir: the student's own copy.
        const QString instalados = pasta_.filePath(QStringLiteral("instalado/exemplos"));
        QVERIFY(QDir().mkpath(instalados));
        escreve(instalados + QStringLiteral("/agenda.alg"), "rotina\r\nfimrotina\r\n");
        // The folder is made read-only for its owner, so neither it nor the program inside can be
        // written.
        QFile::setPermissions(instalados, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const QString copia = dados() + QStringLiteral("/exemplos/agenda.alg");
        auto janela = cria(instalados + QStringLiteral("/agenda.alg"));
        // The copy goes under exemplos in the data folder, and the window works on the copy, not
        // on the installed file.
        QCOMPARE(janela->nome_arquivo(), copia);
        QCOMPARE(janela->windowTitle(), QStringLiteral("Zelvo (%1)").arg(copia));
        QCOMPARE(janela->pasta_programa(), dados() + QStringLiteral("/exemplos"));
        QVERIFY(QFileInfo(copia).isWritable());
        // The copy is removed so that Abrir must make it again, as the exists check below shows.
        QFile::remove(copia);
        janela->novo();
        roteiro_->abrir.push_back(instalados + QStringLiteral("/agenda.alg"));
        janela->abrir();
        QCOMPARE(janela->nome_arquivo(), copia);
        QVERIFY(QFile::exists(copia));
        // Write permission is given back so the temporary folder can be deleted at the end.
        QFile::setPermissions(instalados, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void arquivo_utf8_e_de_um_byte_lidos_inteiros() {
        // Made on Linux, with a character Windows-1252 cannot hold: shown as it is, and reported.
        escreve(arquivo("g.alg"), "escreva \"\xE2\x86\x92 a\xC3\xA7\xC3\xA3o\"\n");
        auto janela = cria(arquivo("g.alg"));
        // UTF-8 bytes are read as UTF-8, the arrow included; the text stays as read, lower case
        // and without indentation, and one warning reports the character.
        QCOMPARE(janela->area_texto()->toPlainText(), QStringLiteral("escreva \"→ ação\"\n"));
        QCOMPARE(roteiro_->mensagens.size(), 1);
        QCOMPARE(roteiro_->mensagens[0].tipo, Dialogos::Tipo::Aviso);
        // A file of one character is a program of one character, not an empty one.
        escreve(arquivo("h.alg"), "X");
        roteiro_->abrir.push_back(arquivo("h.alg"));
        janela->abrir();
        // A one-byte file yields that byte plus the added final newline.
        QCOMPARE(janela->area_texto()->toPlainText(), QStringLiteral("X\n"));
    }

    void caractere_fora_do_windows_1252_e_relatado_antes_de_salvar() {
        auto janela = cria();
        janela->area_texto()->insertPlainText(QStringLiteral("escreva \"→\""));
        roteiro_->salvar.push_back(arquivo("d.alg"));
        // Saving is refused before the dialog's file is written: no d.alg exists, the warning
        // names the character, and the text is left as it was.
        QVERIFY(!janela->salvar());
        QVERIFY(!QFile::exists(arquivo("d.alg")));
        QCOMPARE(roteiro_->mensagens.last().tipo, Dialogos::Tipo::Aviso);
        QVERIFY(roteiro_->mensagens.last().texto.contains(QStringLiteral("→")));
        QCOMPARE(janela->area_texto()->toPlainText(), QStringLiteral("escreva \"→\""));
    }

    void perguntas_sobre_texto_nao_salvo() {
        auto janela = cria();
        auto* area = janela->area_texto();
        // Arrow keys change nothing: Novo does not ask.
        QTest::keyClick(area, Qt::Key_Left);
        QTest::keyClick(area, Qt::Key_Down);
        janela->novo();
        QCOMPARE(roteiro_->perguntas, 0);

        // Typing marks the text as changed. The question comes up with the area disabled, No
        // throws the text away, and the area is enabled again afterwards.
        QTest::keyClicks(area, QStringLiteral("x=1"));
        roteiro_->respostas = {false};
        janela->novo();
        QCOMPARE(roteiro_->perguntas, 1);
        QVERIFY(roteiro_->menus_desligados_na_pergunta);
        QCOMPARE(roteiro_->mensagens.last().titulo, QStringLiteral("Salvar arquivo"));
        QCOMPARE(roteiro_->mensagens.last().texto, QStringLiteral("Este arquivo foi alterado!\r\nDeseja salvá-lo?"));
        QVERIFY(area->toPlainText().isEmpty());
        QVERIFY(area->isEnabled());

        // Abrir, Yes, the save dialog cancelled: straight on to the open dialog.
        escreve(arquivo("e.alg"), "fimrotina\r\n");
        QTest::keyClicks(area, QStringLiteral("y=2"));
        // Yes, then an empty save queue cancels the save dialog; the open dialog still runs and
        // uses up the queued e.alg.
        roteiro_->respostas = {true};
        roteiro_->abrir.push_back(arquivo("e.alg"));
        janela->abrir();
        QCOMPARE(roteiro_->perguntas, 2);
        QVERIFY(roteiro_->abrir.empty());
        // The opened file is structured like any other: "fimrotina" becomes "FimRotina".
        QCOMPARE(area->toPlainText(), QStringLiteral("FimRotina\n"));
        QCOMPARE(janela->windowTitle(), QStringLiteral("Zelvo (%1)").arg(arquivo("e.alg")));

        // The close button asks too; No ends the program.
        QTest::keyClicks(area, QStringLiteral("z"));
        roteiro_->respostas = {false};
        // Right after close() the window is still visible, since it closes later; QTRY_VERIFY
        // waits for the event loop to hide it.
        janela->close();
        QVERIFY(janela->isVisible());
        QTRY_VERIFY(!janela->isVisible());
        QCOMPARE(roteiro_->perguntas, 3);
    }

    void passo_a_passo_recusa_texto_nao_salvo() {
        auto janela = cria();
        // Each emission carries the text at index 0 and the step-by-step flag at index 1.
        QSignalSpy execucoes(janela.get(), &JanelaEditor::executar);
        acao(janela.get(), "mnpasso")->trigger();  // empty text: nothing
        QCOMPARE(execucoes.size(), 0);
        QCOMPARE(roteiro_->mensagens.size(), 0);
        QTest::keyClicks(janela->area_texto(), QStringLiteral("rotina"));
        acao(janela.get(), "mnpasso")->trigger();
        QCOMPARE(execucoes.size(), 0);
        QCOMPARE(roteiro_->mensagens.last().titulo, QStringLiteral("Execução abortada"));
        QCOMPARE(roteiro_->mensagens.last().texto,
                 QStringLiteral("Este arquivo ainda não foi salvo. Não posso executá-lo!\r\n"
                                "Grave-o através do comando Arquivo/Salvar."));
        acao(janela.get(), "mnexecutar")->trigger();  // Executar needs no save
        QCOMPARE(execucoes.size(), 1);
        // Executar runs unsaved text, with the step flag false.
        QCOMPARE(execucoes[0][1].toBool(), false);
        roteiro_->salvar.push_back(arquivo("f.alg"));
        QVERIFY(janela->salvar());
        acao(janela.get(), "mnpasso")->trigger();
        QCOMPARE(execucoes.size(), 2);
        // After the save, step-by-step sends the saved, structured text with the flag true.
        QCOMPARE(execucoes[1][0].toString(), QStringLiteral("Rotina\n"));
        QCOMPARE(execucoes[1][1].toBool(), true);
    }

    void estruturar_num_passo_de_desfazer() {
        auto janela = cria();
        auto* area = janela->area_texto();
        area->setPlainText(QStringLiteral("rotina\nse x=1 entao\nescreva x\nfimse\nfimrotina"));
        QTextCursor c(area->document()->findBlockByNumber(2));
        c.movePosition(QTextCursor::EndOfBlock);
        area->setTextCursor(c);
        QVERIFY(janela->estruturar());
        QCOMPARE(area->toPlainText(),
                 QStringLiteral("Rotina\n   Se x = 1 Entao\n      Escreva x\n   FimSe\nFimRotina\n"));
        QCOMPARE(area->textCursor().blockNumber(), 2);
        // "      Escreva x" is 6 + 9 = 15 characters, so the caret stays after "x" once the line
        // is re-indented and capitalised.
        QCOMPARE(area->textCursor().positionInBlock(), 15);  // still after "x"
        // One undo brings back the whole lower-case text, so structuring is a single undo step.
        area->undo();
        QCOMPARE(area->toPlainText(), QStringLiteral("rotina\nse x=1 entao\nescreva x\nfimse\nfimrotina"));
    }

    void desfazer_edicao_por_edicao_com_o_cursor_mudando_de_linha() {
        // Colouring the line the caret leaves is no edit: each Ctrl+Z takes back one edit of the
        // text, wherever the caret went in between, and Ctrl+Shift+Z brings them back; a line
        // that stayed gets its colours back with its text.
        auto janela = cria();
        // The window must be active for the key clicks to reach the area.
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        auto* area = janela->area_texto();
        area->setFocus();
        QTest::keyClicks(area, QStringLiteral("se x = 1 entao"));
        QTest::keyClick(area, Qt::Key_Return);
        QTest::keyClicks(area, QStringLiteral("escreva x"));
        QTest::keyClick(area, Qt::Key_Up);  // colours line 2
        QTest::keyClick(area, Qt::Key_Down);
        const QString completo = QStringLiteral("se x = 1 entao\nescreva x");
        QCOMPARE(area->texto(), completo);
        QCOMPARE(cor_em(area, 15), JanelaEditor::cor(Cor::Palavra));
        // Nothing is on the redo stack before the undos start.
        QVERIFY(!area->document()->isRedoAvailable());
        QStringList textos{completo};
        // At most 40 undos; each must change the text, which shows that colouring adds no empty
        // undo steps. Every state is recorded.
        for (int i = 0; i < 40 && !area->texto().isEmpty(); ++i) {
            QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(area->texto() != textos.last(), qPrintable(QStringLiteral("Ctrl+Z %1 mudou nada").arg(i + 1)));
            textos.append(area->texto());
            QTest::keyClick(area, Qt::Key_Up);  // the caret wanders between the undos
        }
        QCOMPARE(area->texto(), QString());
        // The redos walk the recorded states backwards, and each must match the state before its
        // undo exactly.
        for (qsizetype i = textos.size() - 2; i >= 0; --i) {
            QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(area->texto(), textos.at(i));
        }
        // With the text back, "se" at 0 has its keyword colour again.
        QCOMPARE(cor_em(area, 0), JanelaEditor::cor(Cor::Palavra));
    }

    void espaco_rigido_chega_ao_disco_byte_a_byte() {
        // 0xA0 (no-break space) on a line structuring leaves alone, and in a comment.
        const QByteArray bytes = "Rotina\r\n   Escreva \"a\xA0" "b\" // x\xA0y\r\nFimRotina\r\n";
        escreve(arquivo("nbsp.alg"), bytes);
        auto janela = cria(arquivo("nbsp.alg"));
        auto* area = janela->area_texto();
        // The 0xA0 byte is read as U+00A0, not as a plain space.
        QVERIFY(area->texto().contains(QStringLiteral("a\u00A0b")));
        // Structuring, Executar and Find see it too.
        QVERIFY(janela->estruturar());
        QSignalSpy execucoes(janela.get(), &JanelaEditor::executar);
        // The run signal's text still holds the no-break space after structuring.
        janela->executar_programa();
        QVERIFY(execucoes.at(0).at(0).toString().contains(QStringLiteral("a\u00A0b")));
        janela->localizar();
        janela->janela_localizar()->txtloca()->setText(QStringLiteral("a\u00A0b"));
        janela->janela_localizar()->cmdok()->click();
        QCOMPARE(area->textCursor().selectedText(), QStringLiteral("a\u00A0b"));
        // The find dialog is closed before the save.
        janela->janela_localizar()->reject();
        roteiro_->salvar.push_back(arquivo("nbsp2.alg"));
        QVERIFY(janela->salvar());
        // Written back as the single byte A0 with CRLF endings, equal to the original.
        QCOMPARE(le(arquivo("nbsp2.alg")), bytes);
    }

    void arquivo_com_marca_utf8_lido_como_utf8() {
        escreve(arquivo("bom.alg"), "\xEF\xBB\xBFrotina\nescreva \"\xC3\xA9\"\nfimrotina\n");
        auto janela = cria(arquivo("bom.alg"));
        // The byte-order mark selects UTF-8: no warning, and "é" is read as one character.
        QCOMPARE(janela->area_texto()->texto(), QStringLiteral("Rotina\n   Escreva \"é\"\nFimRotina\n"));
        QCOMPARE(roteiro_->mensagens.size(), 0);
        roteiro_->salvar.push_back(arquivo("bom2.alg"));
        QVERIFY(janela->salvar());
        // Saved in the one-byte encoding without the mark: "é" becomes E9, and lines end in CRLF.
        QCOMPARE(le(arquivo("bom2.alg")), QByteArray("Rotina\r\n   Escreva \"\xE9\"\r\nFimRotina\r\n"));
    }

    void pipe_nao_prende_o_editor() {
        const QString fifo = arquivo("fifo.alg");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        auto janela = cria(fifo);  // a blocking open would never return
        QCOMPARE(roteiro_->mensagens.size(), 1);
        QVERIFY(roteiro_->mensagens[0].texto.contains(QStringLiteral("Não é um arquivo comum")));
        QVERIFY(janela->windowTitle().endsWith(QStringLiteral("SemNome.ALG)")));
        // A character device is refused with the same message, without reading it.
        roteiro_->abrir.push_back(QStringLiteral("/dev/zero"));
        janela->abrir();
        QVERIFY(roteiro_->mensagens.last().texto.contains(QStringLiteral("Não é um arquivo comum")));
    }

    void caractere_sem_byte_recusado_por_todos_os_comandos() {
        // F9, F8, Estruturar and Salvar refuse alike: a run would see each one as "?".
        auto janela = cria();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        auto* area = janela->area_texto();
        QSignalSpy execucoes(janela.get(), &JanelaEditor::executar);
        // "≥" and a zero-width space (U+200B) have no byte in the file's encoding.
        const QString texto = QStringLiteral("rotina\nse idade_1 ≥ 18 entao\nescreva\u200B x\nfimse\nfimrotina");
        area->setPlainText(texto);
        const QString aviso = QStringLiteral(
            "O caractere ≥ na linha 2, coluna 12 não pode ser usado; troque-o por >= (código U+2265).\r\n"
            "Um caractere invisível na linha 3, coluna 8 não pode ser usado; apague-o (código U+200B).");
        const int depois_do_sinal = area->document()->findBlockByNumber(1).position() + 11;
        const std::pair<const char*, std::function<void()>> comandos[] = {
            {"F9", [&] { QTest::keyClick(area, Qt::Key_F9); }},
            {"F8", [&] { QTest::keyClick(area, Qt::Key_F8); }},
            {"Estruturar", [&] { QVERIFY(!janela->estruturar()); }},
            {"Salvar", [&] { roteiro_->salvar = {arquivo("sinal.alg")}; QVERIFY(!janela->salvar()); }},
        };
        for (const auto& [nome, comando] : comandos) {
            // The caret starts at the end each time, so the check below shows that the command
            // itself moved it.
            area->moveCursor(QTextCursor::End);
            roteiro_->mensagens.clear();
            comando();
            QCOMPARE(roteiro_->mensagens.size(), 1);
            QCOMPARE(roteiro_->mensagens[0].tipo, Dialogos::Tipo::Aviso);
            QVERIFY2(roteiro_->mensagens[0].texto == aviso, nome);
            QVERIFY2(area->textCursor().position() == depois_do_sinal, nome);
            QCOMPARE(janela->status()->text(), QStringLiteral(" Linha:  2 / Coluna: 12"));
        }
        // No run was started, the text is unchanged and no file was written.
        QCOMPARE(execucoes.size(), 0);
        QCOMPARE(area->texto(), texto);
        QVERIFY(!QFile::exists(arquivo("sinal.alg")));
    }

    void pontos_de_parada_na_coluna_dos_numeros() {
        escreve(arquivo("p.alg"), "ROTINA\r\nDECLARE X NUMERICO\r\nX = 1\r\nESCREVA X\r\nFIMROTINA\r\n");
        auto janela = cria(arquivo("p.alg"));
        auto* area = janela->area_texto();
        auto* numeros = area->findChild<QWidget*>(QStringLiteral("numeros"));
        QVERIFY(numeros);
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        // Clicks the middle of the number column at the height of the line's caret.
        const auto clica = [&](int linha) {
            const QTextBlock bloco = area->document()->findBlockByNumber(linha - 1);
            QTest::mouseClick(numeros, Qt::LeftButton, {}, QPoint(numeros->width() / 2, area->cursorRect(QTextCursor(bloco)).center().y()));
        };
        using Linhas = std::vector<int>;
        clica(3);
        QCOMPARE(janela->pontos_parada(), Linhas{3});
        // The red dot beside the number.
        const QImage imagem = numeros->grab().toImage();
        const int y = area->cursorRect(QTextCursor(area->document()->findBlockByNumber(2))).center().y();
        bool vermelho = false;
        for (int x = 0; x < numeros->width() / 2 && !vermelho; ++x) {
            const QColor c = imagem.pixelColor(x * imagem.width() / numeros->width(), y * imagem.height() / numeros->height());
            vermelho = c.red() > 150 && c.green() < 60 && c.blue() < 60;
        }
        QVERIFY(vermelho);
        clica(3);
        QCOMPARE(janela->pontos_parada(), Linhas{});
        clica(2);
        clica(4);
        QCOMPARE(janela->pontos_parada(), (Linhas{2, 4}));
        // Marks are not edits: the program stays saved.
        QVERIFY(janela->arquivo_salvo());
        // A line inserted above takes them along; structuring keeps them on their lines.
        QTextCursor inicio(area->document());
        inicio.movePosition(QTextCursor::EndOfBlock);
        inicio.insertText(QStringLiteral("\n// nova"));
        QCOMPARE(janela->pontos_parada(), (Linhas{3, 5}));
        QVERIFY(janela->estruturar());
        QCOMPARE(janela->pontos_parada(), (Linhas{3, 5}));
        // Undoing and redoing the structuring keep them too, and so does a save that structures.
        const QString estruturado = area->texto();
        area->undo();
        QVERIFY(area->texto() != estruturado);
        QCOMPARE(janela->pontos_parada(), (Linhas{3, 5}));
        area->redo();
        QCOMPARE(area->texto(), estruturado);
        QCOMPARE(janela->pontos_parada(), (Linhas{3, 5}));
        // The structuring is undone, then Salvar structures the text again; undoing and redoing
        // after that leaves the marks on 3 and 5.
        area->undo();
        roteiro_->salvar.push_back(arquivo("p2.alg"));
        QVERIFY(janela->salvar());
        area->undo();
        QCOMPARE(janela->pontos_parada(), (Linhas{3, 5}));
        area->redo();
        QCOMPARE(janela->pontos_parada(), (Linhas{3, 5}));
        // Enter at the start of a marked line opens a line above it: the mark stays on its text.
        QTextCursor no_inicio(area->document()->findBlockByNumber(2));
        area->setTextCursor(no_inicio);
        QTest::keyClick(area, Qt::Key_Return);
        QCOMPARE(janela->pontos_parada(), (Linhas{4, 6}));
        // A click below the last line marks nothing.
        QTest::mouseClick(numeros, Qt::LeftButton, {}, QPoint(numeros->width() / 2, numeros->height() - 2));
        QCOMPARE(janela->pontos_parada(), (Linhas{4, 6}));
        // A new text starts without them.
        area->setPlainText(QStringLiteral("ROTINA\nFIMROTINA"));
        QCOMPARE(janela->pontos_parada(), Linhas{});
    }

    void linha_colorida_quando_o_cursor_a_deixa() {
        auto janela = cria();
        auto* area = janela->area_texto();
        QTest::keyClicks(area, QStringLiteral("se x = 1 entao // ok"));
        // The line being typed stays black until the caret leaves it.
        QCOMPARE(cor_em(area, 0), QColor(0, 0, 0));
        QTest::keyClick(area, Qt::Key_Return);
        QCOMPARE(janela->status()->text(), QStringLiteral(" Linha:  2 / Coluna: 1"));
        QCOMPARE(cor_em(area, 0), JanelaEditor::cor(Cor::Palavra));
        QCOMPARE(cor_em(area, 10), JanelaEditor::cor(Cor::Palavra));
        // "se x = 1 entao // ok": 10 falls inside "entao" and 16 is the second "/".
        QCOMPARE(cor_em(area, 16), JanelaEditor::cor(Cor::Comentario));
    }

    void localizar_passo_a_passo() {
        auto janela = cria();
        auto* area = janela->area_texto();
        area->setPlainText(QStringLiteral("Escreva a\nescreva b"));
        janela->localizar();
        auto* loc = janela->janela_localizar();
        QVERIFY(loc->isVisible());
        // The screenshots go to the ZELVO_IMAGENS folder, made here so the save can succeed.
        QDir().mkpath(QStringLiteral(ZELVO_IMAGENS));
        loc->txtloca()->setText(QStringLiteral("zz"));
        loc->cmdok()->click();
        // A search with no match reports it and leaves the button as Localizar.
        QCOMPARE(loc->label2()->text(), QStringLiteral("Nenhuma ocorrência encontrada"));
        QCOMPARE(loc->cmdok()->text(), QStringLiteral("Localizar"));
        loc->txtloca()->setText(QStringLiteral("ESCREVA"));
        QTest::keyClick(loc->txtloca(), Qt::Key_Return);  // Enter = the button
        // The search ignores case: "ESCREVA" selects "Escreva" at 0, and the button becomes
        // Próximo.
        QCOMPARE(area->textCursor().selectionStart(), 0);
        QCOMPARE(area->textCursor().selectedText(), QStringLiteral("Escreva"));
        QCOMPARE(loc->cmdok()->text(), QStringLiteral("Próximo"));
        QVERIFY(loc->label2()->text().isEmpty());
        QVERIFY(loc->grab().save(QStringLiteral(ZELVO_IMAGENS "/localizar.png")));
        // The focus is on the button now: Enter again goes on to the next match.
        QCOMPARE(loc->focusWidget(), loc->cmdok());
        QTest::keyClick(loc->cmdok(), Qt::Key_Return);
        // "Escreva a\n" is 10 characters, so the second match starts at 10.
        QCOMPARE(area->textCursor().selectionStart(), 10);
        QTest::keyClick(loc->cmdok(), Qt::Key_Enter);  // past the last, as a click
        QCOMPARE(loc->cmdok()->text(), QStringLiteral("Próximo"));
        loc->cmdok()->click();
        // The press past the last match wrapped silently, and this click selects the first match
        // again.
        QCOMPARE(area->textCursor().selectionStart(), 0);
        loc->cmdok()->click();
        QCOMPARE(area->textCursor().selectionStart(), 10);
        loc->cmdok()->click();  // past the last: silently back to the top
        QCOMPARE(loc->cmdok()->text(), QStringLiteral("Próximo"));
        QVERIFY(loc->label2()->text().isEmpty());
        loc->cmdok()->click();
        QCOMPARE(area->textCursor().selectionStart(), 0);
        // Closed and opened again with a word selected: that word is the search text.
        loc->reject();
        // Selecting 10 to 17 ("escreva") before reopening makes it the search text and resets the
        // button to Localizar.
        QTextCursor c(area->document());
        c.setPosition(10);
        c.setPosition(17, QTextCursor::KeepAnchor);
        area->setTextCursor(c);
        janela->localizar();
        QCOMPARE(loc->txtloca()->text(), QStringLiteral("escreva"));
        QCOMPARE(loc->cmdok()->text(), QStringLiteral("Localizar"));
    }

    void substituir_um_por_vez() {
        auto janela = cria();
        auto* area = janela->area_texto();
        area->setPlainText(QStringLiteral("x = 1\ny = x"));
        // setPlainText is not an edit, so the window still counts as saved.
        QVERIFY(janela->arquivo_salvo());
        janela->substituir();
        auto* sub = janela->janela_substituir();
        // Substituir stays hidden until a match is selected.
        QVERIFY(!sub->cmdsubst()->isVisible());
        sub->txtloca()->setText(QStringLiteral("X"));
        sub->txtsubst()->setText(QStringLiteral("total"));
        sub->cmdok()->click();
        QVERIFY(sub->cmdsubst()->isVisible());
        QDir().mkpath(QStringLiteral(ZELVO_IMAGENS));
        QVERIFY(sub->grab().save(QStringLiteral(ZELVO_IMAGENS "/substituir.png")));
        sub->cmdsubst()->click();
        QVERIFY(!sub->cmdsubst()->isVisible());
        QCOMPARE(area->toPlainText(), QStringLiteral("total = 1\ny = x"));
        QVERIFY(!janela->arquivo_salvo());
        sub->cmdok()->click();
        // "total = 1\n" is 10 characters, and "y = " puts the next "x" at 14.
        QCOMPARE(area->textCursor().selectionStart(), 14);
        // The student moved the selection: the replacement does not touch other text.
        QTextCursor c(area->document());
        c.setPosition(0);
        c.setPosition(5, QTextCursor::KeepAnchor);
        area->setTextCursor(c);
        // The selection 0–5 is "total", not the found match, so Substituir changes nothing.
        sub->cmdsubst()->click();
        QCOMPARE(area->toPlainText(), QStringLiteral("total = 1\ny = x"));
        sub->cmdok()->click();  // past the last: back to "Localizar", no message
        QCOMPARE(sub->cmdok()->text(), QStringLiteral("Localizar"));
        QVERIFY(sub->label2()->text().isEmpty());
        QVERIFY(!sub->cmdsubst()->isVisible());
    }

    void erro_mostra_painel_e_linha_vermelha() {
        auto janela = cria();
        auto* area = janela->area_texto();
        area->setPlainText(QStringLiteral("Rotina\n   y = x + 1\n   Escreva y\n   y = x + 1\nFimRotina\n"));
        zelvo::plataforma::RelatorioErro relatorio;
        relatorio.codigo = 32;
        relatorio.mensagem = "Vari\xE1vel n\xE3o declarada: Y";
        relatorio.numero_linha = 4;
        relatorio.texto_linha = "y = x + 1";
        janela->mostra_erro(relatorio);
        auto* painel = janela->painel_erro();
        QVERIFY(painel->isVisible());
        // The one-byte message is shown decoded, after "ERRO : ".
        QCOMPARE(painel->lbl1()->text(), QStringLiteral("LINHA:  4"));
        QCOMPARE(painel->lbl2()->text(), QStringLiteral("ERRO : Variável não declarada: Y"));
        QCOMPARE(painel->lbl3()->text(), QStringLiteral("y = x + 1"));
        // The reported line (the 4th) is red, not the earlier line with the same text.
        const int quarta = area->document()->findBlockByNumber(3).position();
        const int segunda = area->document()->findBlockByNumber(1).position();
        QCOMPARE(cor_em(area, quarta + 3), JanelaEditor::cor_erro());
        // "   y = x + 1" is 12 characters, so index 11 is the final "1": the line is red to its
        // end.
        QCOMPARE(cor_em(area, quarta + 11), JanelaEditor::cor_erro());
        QVERIFY(cor_em(area, segunda + 3) != JanelaEditor::cor_erro());
        QCOMPARE(area->textCursor().position(), quarta + 3);
        QCOMPARE(janela->status()->text(), QStringLiteral(" Linha:  4 / Coluna: 4"));
        QVERIFY(area->textCursor().selectedText().isEmpty());

        QDir().mkpath(QStringLiteral(ZELVO_IMAGENS));
        janela->resize(900, 560);
        QVERIFY(janela->grab().save(QStringLiteral(ZELVO_IMAGENS "/editor_erro.png")));

        // A click in the text hides the panel.
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(80, 10));
        QVERIFY(!painel->isVisible());
    }

    // A message longer than the window is wide (a board's error 69 says what to do) is shown
    // whole, over several lines, and does not widen the window.
    void erro_longo_cabe_no_painel() {
        auto janela = cria();
        janela->area_texto()->setPlainText(QStringLiteral("Rotina\n   Abra_Pme\nFimRotina\n"));
        zelvo::plataforma::RelatorioErro relatorio;
        relatorio.codigo = 69;
        // The message is far wider than the 640-pixel window.
        relatorio.mensagem = "Erro de Run-Time. A porta serial /run/user/1000/zelvo/pme-virtual-1 est\xE1 em uso por outro "
                             "programa. Feche-o (ou encerre a outra execu\xE7\xE3o) e tente de novo.";
        relatorio.numero_linha = 2;
        relatorio.texto_linha = "Abra_Pme";
        janela->mostra_erro(relatorio);
        // Taken out of any maximised state, so the resize takes effect.
        janela->showNormal();
        janela->resize(640, 480);
        // Lets the layout settle before the geometries are read.
        QApplication::processEvents();
        auto* lbl2 = janela->painel_erro()->lbl2();
        QVERIFY(lbl2->text().endsWith(QStringLiteral("e tente de novo.")));
        QCOMPARE(janela->width(), 640);
        // The label wraps inside the panel over at least two lines, and the window keeps its
        // width.
        QVERIFY(lbl2->geometry().right() < janela->painel_erro()->width());
        QVERIFY(lbl2->height() >= 2 * lbl2->fontMetrics().lineSpacing());
    }

    void atalhos_de_teclado() {
        auto janela = cria();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        auto* area = janela->area_texto();
        area->setFocus();
        QTest::keyClicks(area, QStringLiteral("rotina"));
        QSignalSpy execucoes(janela.get(), &JanelaEditor::executar);
        // F9 runs with the step flag false.
        QTest::keyClick(area, Qt::Key_F9);
        QCOMPARE(execucoes.size(), 1);
        QCOMPARE(execucoes[0][1].toBool(), false);
        // Ctrl+A is Abrir here, not select-all.
        roteiro_->respostas = {false};
        QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(roteiro_->dialogos_abrir, 1);
        QVERIFY(area->textCursor().selectedText().isEmpty());
    }

    void teclado_volta_ao_texto_depois_do_dialogo() {
        escreve(arquivo("existe.alg"), "rotina\r\nfimrotina\r\n");
        auto janela = cria(arquivo("existe.alg"));
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        // A plain widget that takes the activation while the save dialog is "open".
        QWidget outra;
        roteiro_->outra_janela = &outra;
        roteiro_->salvar.push_back(arquivo("existe.alg"));
        QVERIFY(janela->salvar());
        // The window comes back to the front and the keyboard goes to the text; QTRY waits because
        // activation arrives through events.
        QTRY_COMPARE(QApplication::activeWindow(), janela.get());
        QCOMPARE(QApplication::focusWidget(), janela->area_texto());
        // After a message box too.
        outra.show();
        outra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&outra));
        // Cleared, so the next dialog does not show the other window again.
        roteiro_->outra_janela = nullptr;
        QTest::keyClicks(janela->area_texto(), QStringLiteral("x"));
        // The refusal shows a message, and afterwards the window must be active again.
        janela->executar_passo_a_passo();  // refused: not saved
        QCOMPARE(roteiro_->mensagens.last().titulo, QStringLiteral("Execução abortada"));
        QTRY_COMPARE(QApplication::activeWindow(), janela.get());
    }

    void comandos_de_edicao_no_menu() {
        auto janela = cria();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        auto* area = janela->area_texto();
        area->setFocus();
        const struct {
            const char* nome;
            const char* legenda;
            // For each item: its object name, its caption and its shortcuts in order. All must
            // belong to the mnestru menu.
            QList<QKeySequence> atalhos;
        } itens[] = {
            {"mndesfazer", "Desfazer", {QKeySequence(QStringLiteral("Ctrl+Z"))}},
            {"mnrefazer", "Refazer", {QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}},
            {"mnrecortar", "Recortar", {QKeySequence(QStringLiteral("Ctrl+X"))}},
            {"mncopiar", "Copiar", {QKeySequence(QStringLiteral("Ctrl+C"))}},
            {"mncolar", "Colar", {QKeySequence(QStringLiteral("Ctrl+V"))}},
            {"mnselecionar", "Selecionar tudo", {QKeySequence(QStringLiteral("Ctrl+Shift+A"))}},
        };
        for (const auto& item : itens) {
            QAction* a = acao(janela.get(), item.nome);
            QVERIFY2(a, item.nome);
            QCOMPARE(a->text(), QString::fromUtf8(item.legenda));
            QCOMPARE(a->shortcuts(), item.atalhos);
            QCOMPARE(a->parent()->objectName(), QStringLiteral("mnestru"));
        }
        // With empty text and no selection, Desfazer and Copiar are disabled.
        QVERIFY(!acao(janela.get(), "mndesfazer")->isEnabled());
        QVERIFY(!acao(janela.get(), "mncopiar")->isEnabled());
        QTest::keyClicks(area, QStringLiteral("abc"));
        QVERIFY(acao(janela.get(), "mndesfazer")->isEnabled());
        // Ctrl+Shift+A selects all (Ctrl+A stays Abrir); cut and paste it back twice.
        QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(area->textCursor().selectedText(), QStringLiteral("abc"));
        QVERIFY(acao(janela.get(), "mncopiar")->isEnabled());
        // Cut empties the text, two pastes give "abcabc", and one undo takes back only the second
        // paste.
        acao(janela.get(), "mnrecortar")->trigger();
        QCOMPARE(area->toPlainText(), QString());
        acao(janela.get(), "mncolar")->trigger();
        acao(janela.get(), "mncolar")->trigger();
        QCOMPARE(area->toPlainText(), QStringLiteral("abcabc"));
        acao(janela.get(), "mndesfazer")->trigger();
        QCOMPARE(area->toPlainText(), QStringLiteral("abc"));
        QVERIFY(acao(janela.get(), "mnrefazer")->isEnabled());
        // Ctrl+Y redoes; then a Ctrl+Z and Ctrl+Shift+Z pair ends back at "abcabc".
        QTest::keyClick(area, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(area->toPlainText(), QStringLiteral("abcabc"));
        QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(area->toPlainText(), QStringLiteral("abcabc"));
        // Changes made through the menu count as changes.
        roteiro_->respostas = {false};
        janela->novo();
        QCOMPARE(roteiro_->perguntas, 1);
        // The menu, drawn for a look.
        auto* menu = janela->findChild<QMenu*>(QStringLiteral("mnestru"));
        // Popped up near the window's top left for the screenshot, then closed.
        menu->popup(janela->mapToGlobal(QPoint(60, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QDir().mkpath(QStringLiteral(ZELVO_IMAGENS));
        QVERIFY(menu->grab().save(QStringLiteral(ZELVO_IMAGENS "/menu_editar.png")));
        menu->close();
    }

    void barra_e_menus() {
        auto janela = cria();
        auto* barra = janela->barra();
        // No item is highlighted at first.
        QCOMPARE(barra->destacado(), BarraFerramentas::nenhum);
        barra->destaca(3);
        QVERIFY(barra->item(3)->destacado());
        QCOMPARE(barra->item(3)->cor_legenda(), QColor(0, 0, 0));
        QCOMPARE(barra->item(0)->cor_legenda(), QColor(64, 64, 64));
        // The border reaches its colour over time, so QTRY waits for it.
        QTRY_COMPARE(barra->item(3)->cor_borda(), QColor(150, 150, 255));
        barra->repouso();
        QVERIFY(!barra->item(3)->destacado());
        // A toolbar item runs its menu command.
        QSignalSpy execucoes(janela.get(), &JanelaEditor::executar);
        QTest::keyClicks(janela->area_texto(), QStringLiteral("rotina"));
        // Item 4 starts a run; the typed "rotina" needs no save for it.
        QTest::mouseClick(barra->item(4), Qt::LeftButton);
        QCOMPARE(execucoes.size(), 1);
        QCOMPARE(acao(janela.get(), "mnabrir")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
        // The defaults are margin 3 and the large font. mnmargem0 sets the margin to 0, and
        // mnmedia sets the run font size to 12.
        QVERIFY(acao(janela.get(), "mnmargem3")->isChecked());
        QVERIFY(acao(janela.get(), "mngrande")->isChecked());
        acao(janela.get(), "mnmargem0")->trigger();
        QCOMPARE(janela->margem(), 0);
        acao(janela.get(), "mnmedia")->trigger();
        QCOMPARE(janela->tamanho_fonte_execucao(), 12);
        acao(janela.get(), "mnexemplos")->trigger();
        QVERIFY(janela->janela_exemplos() && janela->janela_exemplos()->isVisible());

        janela->area_texto()->setPlainText(QStringLiteral(
            "rotina\nse x=1 entao\nescreva \"ol\u00e1\"   // sauda\nsenao\nescreva \"tchau\"\nfimse\nfimrotina"));
        // Margin 3 is chosen again before structuring for the screenshot.
        acao(janela.get(), "mnmargem3")->trigger();
        QVERIFY(janela->estruturar());
        janela->resize(900, 560);
        QVERIFY(janela->grab().save(QStringLiteral(ZELVO_IMAGENS "/editor.png")));
    }

    void arquivo_grande_colorido_onde_se_ve() {
        // Large files get their colours as their lines come into view; a line never seen
        // before is coloured once it is scrolled to, and typing there colours as usual.
        QByteArray programa = "rotina\r\n";
        // 6000 identical lines between rotina and fimrotina, 6002 lines in all.
        for (int i = 0; i < 6000; ++i) programa += "escreva \"x\" // linha\r\n";
        programa += "fimrotina\r\n";
        escreve(arquivo("grande.alg"), programa);
        auto janela = cria(arquivo("grande.alg"));
        auto* area = janela->area_texto();
        janela->resize(800, 600);
        QCoreApplication::processEvents();
        // Turns a 1-based line number into the position where that line starts.
        const auto inicio_da_linha = [area](int numero) { return area->document()->findBlockByNumber(numero - 1).position(); };
        QCOMPARE(cor_em(area, inicio_da_linha(3) + 3), JanelaEditor::cor(Cor::Palavra));
        QCOMPARE(cor_em(area, inicio_da_linha(3) + 15), JanelaEditor::cor(Cor::Comentario));
        QTextCursor fim(area->document()->findBlockByNumber(5990));
        area->setTextCursor(fim);
        area->ensureCursorVisible();
        QCoreApplication::processEvents();
        QCOMPARE(cor_em(area, inicio_da_linha(5991) + 3), JanelaEditor::cor(Cor::Palavra));
        QCOMPARE(cor_em(area, inicio_da_linha(5991) + 15), JanelaEditor::cor(Cor::Comentario));
        QVERIFY(janela->arquivo_salvo());
        // Undo has nothing to take back: opening and colouring are no edits.
        QVERIFY(!area->document()->isUndoAvailable());
    }

    void dialogos_do_qt_em_portugues() {
        // Qt's own dialogs speak Portuguese once its translations are loaded (last: they stay).
        QVERIFY(zelvo::plataforma::instala_traducoes());
        QString titulo;
        // Fires once the modal dialog's own event loop runs; it reads the title and rejects the
        // dialog so that the blocking call returns.
        QTimer::singleShot(0, [&titulo] {
            if (auto* dialogo = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
                titulo = dialogo->windowTitle();
                dialogo->reject();
            }
        });
        // A rejected font dialog gives no font.
        QVERIFY(!DialogosQt().fonte(nullptr, QFont()).has_value());
        QCOMPARE(titulo, QCoreApplication::translate("QFontDialog", "Select Font"));
        // The title is translated: not empty and not the English source text.
        QVERIFY(!titulo.isEmpty() && titulo != QStringLiteral("Select Font"));
        // The question before a file is replaced, and the buttons of a message box.
        const QString pergunta =
            QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
        // The translation keeps the %1 placeholder for the file name.
        QVERIFY(pergunta.contains(QStringLiteral("%1")) && !pergunta.contains(QStringLiteral("already exists")));
        QMessageBox caixa(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"),
                          QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(caixa.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sim"));
        QCOMPARE(caixa.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Não"));

        // The file dialog's dates and types follow Portuguese, whatever the system's locale is.
        const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
        // After instala_traducoes, the default locale is Brazilian Portuguese.
        QCOMPARE(QLocale().name(), portugues.name());
        // The MIME type's description is localised too.
        QVERIFY(QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment() != QStringLiteral("plain text document"));
        escreve(arquivo("data.alg"), "rotina\r\n");
        QString data, esperada;
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogo) return;
            auto* arquivos = dialogo->findChild<QFileSystemModel*>();
            // Waits up to 100 × 50 ms for the model to list the file; column 3 of QFileSystemModel
            // is the modification date.
            for (int i = 0; i < 100 && arquivos && !arquivos->index(arquivo("data.alg")).isValid(); ++i) QTest::qWait(50);
            const QModelIndex origem = arquivos->index(arquivo("data.alg"), 3);
            esperada = portugues.toString(arquivos->lastModified(origem), QLocale::ShortFormat);
            // What the dialog shows through its proxy must equal the Portuguese short-format date.
            data = dialogo->proxyModel()->mapFromSource(origem).data().toString();
            dialogo->reject();
        });
        // A rejected open dialog returns an empty path.
        QVERIFY(DialogosQt().arquivo_para_abrir(nullptr, pasta_.path()).isEmpty());
        QVERIFY(!esperada.isEmpty());
        QCOMPARE(data, esperada);
    }

private:
    // Finds an action among the window's descendants by its object name; returns null when none
    // has that name.
    static QAction* acao(QObject* janela, const char* nome) {
        return janela->findChild<QAction*>(QString::fromLatin1(nome));
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, initTestCase first.
QTEST_MAIN(JanelaEditorTest)
#include "janela_editor_test.moc"
