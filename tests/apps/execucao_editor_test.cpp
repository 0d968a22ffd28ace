// Runs started from the editor window: one at a time, with its name, breakpoints and the error
// panel afterwards (offscreen).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "apps/zelvo/execucao_editor.h"
#include "editor/janela/area_texto.h"
#include "editor/janela/dialogos.h"
#include "editor/janela/janela_editor.h"
#include "editor/janela/painel_erro.h"
#include "interpretador/janela/janela_execucao.h"
#include "interpretador/janela/painel_fim.h"

namespace zelvo {

// Qt test object whose slots each build their own JanelaEditor and ExecucaoEditor over programs
// written into pasta_, a temporary folder shared by every slot and removed, with its contents,
// when the object is destroyed.
class ExecucaoEditorTest : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;

    // Writes texto into a file named nome inside pasta_ and returns its full path, or an empty
    // string when the file cannot be opened; WriteOnly truncates, so a second call with the same
    // name replaces the old program.
    QString grava(const QString& nome, const QByteArray& texto) {
        const QString caminho = pasta_.filePath(nome);
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly)) return {};
        arquivo.write(texto);
        return caminho;
    }

private Q_SLOTS:
    // Runs once before the other slots; the tests close run windows themselves, and without this
    // flag the last closed window would end the application.
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(pasta_.isValid());
    }

    void uma_execucao_por_vez_e_o_erro_no_painel() {
        const QString caminho =
            grava(QStringLiteral("erro.alg"), "ROTINA\r\nDECLARE X NUMERICO\r\nX = Y\r\nFIMROTINA\r\n");
        editor::JanelaEditor janela_editor(caminho);
        janela_editor.show();
        // Attaches to the editor; from here executar_programa opens a JanelaExecucao that
        // execucao.janela() returns while it exists.
        ExecucaoEditor execucao(janela_editor);
        janela_editor.executar_programa();
        // A QPointer reads null once the window is deleted, which lets QTRY_VERIFY(!janela) wait
        // for the window to go away.
        QPointer<JanelaExecucao> janela = execucao.janela();
        QVERIFY(janela);
        QCOMPARE(janela->windowTitle(), caminho);
        // F9 again while the window is open: nothing new.
        janela_editor.executar_programa();
        QCOMPARE(execucao.janela(), janela.data());
        // Clicking the start label starts the run; the error makes the window close on its own, so
        // no explicit close is needed here.
        QTest::mouseClick(janela->rotulo_inicio(), Qt::LeftButton);
        QTRY_VERIFY(!janela);
        QVERIFY(!execucao.janela());
        QVERIFY(janela_editor.painel_erro()->isVisible());
        QCOMPARE(janela_editor.painel_erro()->lbl1()->text(), QStringLiteral("LINHA:  3"));
        QCOMPARE(janela_editor.painel_erro()->lbl3()->text(), QStringLiteral("X = Y"));
        // Showing the error also leaves the editor maximized.
        QVERIFY(janela_editor.isMaximized());
        // The next run starts without the old report.
        janela_editor.executar_programa();
        // A fresh run gets a new window and hides the panel left by the previous error.
        janela = execucao.janela();
        QVERIFY(janela);
        QVERIFY(!janela_editor.painel_erro()->isVisible());
        // QTRY_VERIFY keeps running events until the QPointer reads null, so the window is gone
        // before janela_editor and execucao leave scope.
        janela->close();
        QTRY_VERIFY(!janela);
    }

    void nomes_relativos_na_pasta_do_programa() {
        // CHAME names a file beside the program, not in the current folder.
        grava(QStringLiteral("outro.alg"), "ROTINA\r\nFIMROTINA\r\n");
        const QString caminho = grava(QStringLiteral("chame.alg"), "ROTINA\r\nCHAME outro.alg\r\nFIMROTINA\r\n");
        // Without this guard a name looked up in the current folder would also pass, and the test
        // would prove nothing.
        QVERIFY(QDir::currentPath() != pasta_.path());
        editor::JanelaEditor janela_editor(caminho);
        janela_editor.show();
        ExecucaoEditor execucao(janela_editor);
        janela_editor.executar_programa();
        QPointer<JanelaExecucao> janela = execucao.janela();
        QTest::mouseClick(janela->rotulo_inicio(), Qt::LeftButton);
        // The end panel appears only when the run reaches FIMROTINA without an error.
        QVERIFY(janela->painel_fim()->isVisible());
        janela->close();
        QTRY_VERIFY(!janela);
        QVERIFY(!janela_editor.painel_erro()->isVisible());
    }

    void pontos_de_parada_so_com_executar() {
        const QString caminho = grava(QStringLiteral("pontos.alg"),
                                      "ROTINA\r\nDECLARE X NUMERICO\r\nX = 1\r\nX = 2\r\nFIMROTINA\r\n");
        editor::JanelaEditor janela_editor(caminho);
        janela_editor.show();
        ExecucaoEditor execucao(janela_editor);
        janela_editor.area_texto()->alterna_ponto_parada(4);
        for (const bool passo : {false, true}) {
            if (passo) janela_editor.executar_passo_a_passo();
            else janela_editor.executar_programa();
            QPointer<JanelaExecucao> janela = execucao.janela();
            QVERIFY(janela);
            QTest::mouseClick(janela->rotulo_inicio(), Qt::LeftButton);
            Interpretador* interpretador = janela->interpretador();
            // Espera::Tecla means the interpreter is paused, waiting for a key, rather than
            // running or finished.
            QVERIFY(interpretador->espera() == Espera::Tecla);
            // F9 stops before line 4 (line 3 ran); F8 before the first line after ROTINA.
            const auto& t = interpretador->contexto().variaveis;
            QCOMPARE(t.valores_numericas[static_cast<std::size_t>(t.procura_numerica("X"))].texto_aparado(),
                     std::string(passo ? "0" : "1"));
            janela->close();
            QTRY_VERIFY(!janela);
            QVERIFY(!janela_editor.painel_erro()->isVisible());
        }
    }

    void exemplo_instalado_sem_escrita_roda_na_copia_do_estudante() {
        // An installed examples folder the student cannot write to, holding a program that
        // writes a record file beside itself.
        const QString instalados = pasta_.filePath(QStringLiteral("share/exemplos"));
        QVERIFY(QDir().mkpath(instalados));
        const QString programa = instalados + QStringLiteral("/notas.alg");
        QFile arquivo(programa);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(grava_notas);
        arquivo.close();
        // Only read and traverse for the owner, so the run cannot create NOTAS.DAT beside the
        // program and must use the copy under ZELVO_DADOS.
        QFile::setPermissions(instalados, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const QString dados = pasta_.filePath(QStringLiteral("Zelvo_Dados"));
        qputenv("ZELVO_DADOS", dados.toUtf8());
        // Opened with Abrir, and named on the command line (a double click on the file).
        for (const bool linha_de_comando : {false, true}) {
            // Emptied on each pass so the NOTAS.DAT check sees only what this pass wrote.
            QDir(dados).removeRecursively();
            auto dialogos = std::make_unique<Abre>();
            dialogos->caminho = programa;
            // With linha_de_comando the path goes to the constructor, as a double click would;
            // otherwise the editor starts empty and abrir() gets the path from Abre.
            editor::JanelaEditor janela_editor(linha_de_comando ? programa : QString(), std::move(dialogos));
            janela_editor.show();
            if (!linha_de_comando) janela_editor.abrir();
            roda_sem_erro(janela_editor);
            QVERIFY(QFile::exists(dados + QStringLiteral("/exemplos/NOTAS.DAT")));
            QVERIFY(!QFile::exists(instalados + QStringLiteral("/NOTAS.DAT")));
        }
        qunsetenv("ZELVO_DADOS");
        // Write permission comes back so that QTemporaryDir can delete the folder's contents at
        // the end.
        QFile::setPermissions(instalados, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void programa_novo_grava_na_pasta_do_estudante() {
        // Never saved: its data files go to the student's data folder.
        const QString dados = pasta_.filePath(QStringLiteral("Dados_Novo"));
        qputenv("ZELVO_DADOS", dados.toUtf8());
        editor::JanelaEditor janela_editor(QString(), std::make_unique<Abre>());
        janela_editor.show();
        // A text that was never saved has no folder of its own, so NOTAS.DAT is expected directly
        // in dados, not in an exemplos subfolder.
        janela_editor.area_texto()->setPlainText(QString::fromLatin1(grava_notas));
        roda_sem_erro(janela_editor);
        qunsetenv("ZELVO_DADOS");
        QVERIFY(QFile::exists(dados + QStringLiteral("/NOTAS.DAT")));
    }

    // What a run prints into PDF files: each document a file of its own, also across runs, and
    // the editor says where each went once the run's window has closed (a box during the run
    // would hold the run behind it).
    void pdfs_da_execucao_avisados_depois() {
        // Records the path passed to each arquivo_gravado call; the other dialogs answer no, empty
        // or nothing.
        struct Registra : editor::Dialogos {
            QStringList gravados;
            bool pergunta(QWidget*, const QString&, const QString&) override { return false; }
            QString arquivo_para_abrir(QWidget*, const QString&) override { return {}; }
            QString arquivo_para_salvar(QWidget*, const QString&, const QString&) override { return {}; }
            std::optional<QFont> fonte(QWidget*, const QFont&) override { return std::nullopt; }
            void mensagem(QWidget*, Tipo, const QString&, const QString&) override {}
            void arquivo_gravado(QWidget*, const QString&, const QString&, const QString& arquivo) override {
                gravados.append(arquivo);
            }
        };
        const QString caminho =
            grava(QStringLiteral("relatorio.alg"),
                  "ROTINA\r\nIMPRIMA \"um\"\r\nIMPFIM\r\nIMPRIMA \"dois\"\r\nFIMROTINA\r\n");
        const QString pdf = pasta_.filePath(QStringLiteral("relatorio.pdf"));
        // ZELVO_IMPRESSORA sends printing to this PDF path; the documents after the first get
        // numbered names beside it.
        qputenv("ZELVO_IMPRESSORA", pdf.toUtf8());
        auto dialogos = std::make_unique<Registra>();
        Registra* registro = dialogos.get();
        editor::JanelaEditor janela_editor(caminho, std::move(dialogos));
        janela_editor.show();
        ExecucaoEditor execucao(janela_editor);
        QStringList esperados;
        for (int vez = 0; vez < 2; ++vez) {
            janela_editor.executar_programa();
            QPointer<JanelaExecucao> janela = execucao.janela();
            QVERIFY(janela);
            QTest::mouseClick(janela->rotulo_inicio(), Qt::LeftButton);
            QVERIFY(janela->painel_fim()->isVisible());
            // Gives the event loop time, so a notice sent while the window is still open would
            // already be in gravados.
            QTest::qWait(20);
            QCOMPARE(registro->gravados, esperados);  // nothing told while the window is open
            janela->close();
            QTRY_VERIFY(!janela);
            // IMPFIM splits each run into two documents: pass 0 expects n = 1 and 2
            // (relatorio.pdf, relatorio-2.pdf), pass 1 expects n = 3 and 4 (relatorio-3.pdf,
            // relatorio-4.pdf), so the numbering carries over between runs.
            for (int n = 2 * vez + 1; n <= 2 * vez + 2; ++n)
                esperados.append(n == 1 ? pdf : pasta_.filePath(QStringLiteral("relatorio-%1.pdf").arg(n)));
            QTRY_COMPARE(registro->gravados, esperados);
        }
        qunsetenv("ZELVO_IMPRESSORA");
        for (const QString& arquivo : esperados) QVERIFY2(QFileInfo(arquivo).size() > 0, qPrintable(arquivo));
    }

private:
    // Opens the keyed data file NOTAS.DAT, writes one record with N = 7 and closes it; used by
    // both data-folder tests.
    static constexpr const char* grava_notas =
        "ROTINA\r\nDECLARE ARQUIVO(NOTAS.DAT) CHAVE(N)\r\nREGISTRO(N NUMERICO[4])\r\n"
        "ABRA NOTAS.DAT\r\nN = 7\r\nGRAVE ITEM[N] NOTAS.DAT\r\nFECHE NOTAS.DAT\r\nFIMROTINA\r\n";

    // Answers Abrir with `caminho`; nothing else.
    struct Abre : editor::Dialogos {
        QString caminho;
        bool pergunta(QWidget*, const QString&, const QString&) override { return false; }
        // Returns the same caminho on every call, so abrir can be repeated.
        QString arquivo_para_abrir(QWidget*, const QString&) override { return caminho; }
        QString arquivo_para_salvar(QWidget*, const QString&, const QString&) override { return {}; }
        std::optional<QFont> fonte(QWidget*, const QFont&) override { return std::nullopt; }
        void mensagem(QWidget*, Tipo, const QString&, const QString&) override {}
        void arquivo_gravado(QWidget*, const QString&, const QString&, const QString&) override {}
    };

    // Runs the editor's text to its end panel.
    static void roda_sem_erro(editor::JanelaEditor& janela_editor) {
        // A failing QVERIFY returns from this helper only; the caller goes on, with QTest already
        // counting the test as failed.
        ExecucaoEditor execucao(janela_editor);
        janela_editor.executar_programa();
        QPointer<JanelaExecucao> janela = execucao.janela();
        QVERIFY(janela);
        QTest::mouseClick(janela->rotulo_inicio(), Qt::LeftButton);
        QVERIFY(janela->painel_fim()->isVisible());
        janela->close();
        QTRY_VERIFY(!janela);
        QVERIFY(!janela_editor.painel_erro()->isVisible());
    }
};

}  // namespace zelvo

// Creates the application object and runs each private slot in declaration order, initTestCase
// first.
QTEST_MAIN(zelvo::ExecucaoEditorTest)
#include "execucao_editor_test.moc"
