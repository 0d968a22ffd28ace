// Runs started from the editor window: one at a time, with its name, breakpoints and the error
// panel afterwards (offscreen).
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "apps/zelvo/execucao_editor.h"
#include "editor/janela/area_texto.h"
#include "editor/janela/janela_editor.h"
#include "editor/janela/painel_erro.h"
#include "interpretador/janela/janela_execucao.h"
#include "interpretador/janela/painel_fim.h"

namespace zelvo {

class ExecucaoEditorTest : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;

    QString grava(const QString& nome, const QByteArray& texto) {
        const QString caminho = pasta_.filePath(nome);
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly)) return {};
        arquivo.write(texto);
        return caminho;
    }

private Q_SLOTS:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(pasta_.isValid());
    }

    void uma_execucao_por_vez_e_o_erro_no_painel() {
        const QString caminho =
            grava(QStringLiteral("erro.alg"), "ROTINA\r\nDECLARE X NUMERICO\r\nX = Y\r\nFIMROTINA\r\n");
        editor::JanelaEditor janela_editor(caminho);
        janela_editor.show();
        ExecucaoEditor execucao(janela_editor);
        janela_editor.executar_programa();
        QPointer<JanelaExecucao> janela = execucao.janela();
        QVERIFY(janela);
        QCOMPARE(janela->windowTitle(), caminho);
        // F9 again while the window is open: nothing new.
        janela_editor.executar_programa();
        QCOMPARE(execucao.janela(), janela.data());
        QTest::mouseClick(janela->rotulo_inicio(), Qt::LeftButton);
        QTRY_VERIFY(!janela);
        QVERIFY(!execucao.janela());
        QVERIFY(janela_editor.painel_erro()->isVisible());
        QCOMPARE(janela_editor.painel_erro()->lbl1()->text(), QStringLiteral("LINHA:  3"));
        QCOMPARE(janela_editor.painel_erro()->lbl3()->text(), QStringLiteral("X = Y"));
        QVERIFY(janela_editor.isMaximized());
    }

    void nomes_relativos_na_pasta_do_programa() {
        // CHAME names a file beside the program, not in the current folder.
        grava(QStringLiteral("outro.alg"), "ROTINA\r\nFIMROTINA\r\n");
        const QString caminho = grava(QStringLiteral("chame.alg"), "ROTINA\r\nCHAME outro.alg\r\nFIMROTINA\r\n");
        QVERIFY(QDir::currentPath() != pasta_.path());
        editor::JanelaEditor janela_editor(caminho);
        janela_editor.show();
        ExecucaoEditor execucao(janela_editor);
        janela_editor.executar_programa();
        QPointer<JanelaExecucao> janela = execucao.janela();
        QTest::mouseClick(janela->rotulo_inicio(), Qt::LeftButton);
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
};

}  // namespace zelvo

QTEST_MAIN(zelvo::ExecucaoEditorTest)
#include "execucao_editor_test.moc"
