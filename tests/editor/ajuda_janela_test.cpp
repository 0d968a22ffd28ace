// The help and examples windows, offscreen: the jumps of their entries, the instruction index,
// F1 in the editor, the help's whole programs run through zelvo-exec, and the student's copy of
// a read-only example.
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <deque>

#include "editor/ajuda.h"
#include "editor/janela/area_texto.h"
#include "editor/janela/dialogos.h"
#include "editor/janela/janela_ajuda.h"
#include "editor/janela/janela_editor.h"
#include "editor/janela/janela_exemplos.h"

using namespace zelvo::editor;

namespace {

// Scripted dialogs: arquivo_para_abrir hands out the queued paths in order, and every mensagem or
// arquivo_gravado call is kept as "titulo|texto" so tests can count the messages and search them.
class DialogosRoteiro : public Dialogos {
public:
    std::deque<QString> abrir;
    QStringList mensagens;
    bool pergunta(QWidget*, const QString&, const QString&) override { return false; }
    QString arquivo_para_abrir(QWidget*, const QString&) override {
        // An empty queue answers with an empty path, the same answer a cancelled dialog gives.
        if (abrir.empty()) return {};
        QString r = abrir.front();
        abrir.pop_front();
        return r;
    }
    QString arquivo_para_salvar(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QFont> fonte(QWidget*, const QFont&) override { return std::nullopt; }
    void mensagem(QWidget*, Tipo, const QString& titulo, const QString& texto) override {
        mensagens.append(titulo + QLatin1Char('|') + texto);
    }
    void arquivo_gravado(QWidget*, const QString& titulo, const QString& texto, const QString&) override {
        mensagens.append(titulo + QLatin1Char('|') + texto);
    }
};

// Converts using the view's explicit size, because a string_view need not end in a null character.
QString de(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The caret stands at the start of `titulo`, with nothing selected, on a heading of the document.
void confere_titulo(QTextEdit* texto, const QString& titulo) {
    // The caret sits in the help's text widget, which is where the tests expect every jump to
    // land.
    const QTextCursor cursor = texto->textCursor();
    QVERIFY2(!cursor.hasSelection(), qPrintable(titulo));
    // Takes as many characters from the caret on as the title has; "25. Som" gives a 7-character
    // slice, compared ignoring case.
    const QString aqui = texto->document()->toPlainText().mid(cursor.position(), titulo.size());
    QVERIFY2(aqui.compare(titulo, Qt::CaseInsensitive) == 0, qPrintable(titulo + QStringLiteral(" / ") + aqui));
    // headingLevel is 0 for a plain paragraph, so a match inside ordinary text fails here.
    QVERIFY2(cursor.block().blockFormat().headingLevel() > 0, qPrintable(titulo));
}

}  // namespace

// Each slot builds its own help, examples or editor window; save writes screenshots into
// ZELVO_IMAGENS.
class AjudaJanelaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Clicks every side entry and then every instruction in the index, checking that each lands on
    // its heading.
    void cada_entrada_salta_ao_seu_titulo() {
        DialogosRoteiro dialogos;
        JanelaAjuda ajuda(dialogos);
        QVERIFY(!ajuda.texto()->document()->isEmpty());
        // isVisibleTo is used because the window is never shown, and plain isVisible would be
        // false for every child.
        QVERIFY(ajuda.boas_vindas()->isVisibleTo(&ajuda));
        QVERIFY(!ajuda.texto()->isVisibleTo(&ajuda));
        QCOMPARE(ajuda.entradas().size(), static_cast<qsizetype>(menu_ajuda.size()));
        for (std::size_t i = 0; i < menu_ajuda.size(); ++i) {
            QTest::mouseClick(ajuda.entradas().at(static_cast<qsizetype>(i)), Qt::LeftButton);
            QVERIFY(!ajuda.boas_vindas()->isVisibleTo(&ajuda));
            QVERIFY(ajuda.texto()->isVisibleTo(&ajuda));
            confere_titulo(ajuda.texto(), de(menu_ajuda[i].titulo));
        }
        // The instruction index holds 28 entries; titulo_instrucao counts from 1 while the list
        // counts from 0, hence at(n - 1).
        QCOMPARE(ajuda.instrucoes().size(), 28);
        for (qsizetype n = 1; n <= ajuda.instrucoes().size(); ++n) {
            QTest::mouseClick(ajuda.instrucoes().at(n - 1), Qt::LeftButton);
            confere_titulo(ajuda.texto(), QString::fromStdString(titulo_instrucao(static_cast<std::size_t>(n))));
        }
        ajuda.abre_instrucao(25);
        confere_titulo(ajuda.texto(), QStringLiteral("25. Som"));
        // A heading that is not there leaves the text where it is.
        const int antes = ajuda.texto()->textCursor().position();
        // salta answers -1 for a heading that does not exist and leaves the caret where it was.
        QCOMPARE(ajuda.salta(QStringLiteral("N A D A   D I S S O")), -1);
        QCOMPARE(ajuda.texto()->textCursor().position(), antes);
    }

    void o_indice_abre_so_com_instrucoes_e_devolve_a_largura() {
        DialogosRoteiro dialogos;
        JanelaAjuda ajuda(dialogos);
        ajuda.resize(1000, 680);
        ajuda.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ajuda));
        ajuda.abre_entrada(0);
        QVERIFY(!ajuda.indice()->isVisible());
        // The text's width while the index is hidden, kept as the reference for both checks that
        // follow.
        const int inteira = ajuda.texto()->width();
        ajuda.abre_entrada(item_instrucoes);
        QVERIFY(ajuda.indice()->isVisible());
        // The layout settles through events, so the check is retried until the text has narrowed
        // by exactly the index's width.
        QTRY_COMPARE(ajuda.texto()->width(), inteira - ajuda.indice()->width());
        // The index sits to the left of the text, with no overlap.
        QVERIFY(ajuda.indice()->geometry().right() < ajuda.texto()->geometry().left());
        save(ajuda, "ajuda_instrucoes.png");
        ajuda.abre_entrada(2);
        QVERIFY(!ajuda.indice()->isVisible());
        QTRY_COMPARE(ajuda.texto()->width(), inteira);
        confere_titulo(ajuda.texto(), QStringLiteral("F U N Ç Õ E S"));
        // Opening again shows the welcome panel, without the index.
        ajuda.abre_entrada(item_instrucoes);
        // inicia goes back to the welcome panel and hides the index, even right after the
        // Instruções entry had opened it.
        ajuda.inicia();
        QVERIFY(ajuda.boas_vindas()->isVisible());
        QVERIFY(!ajuda.indice()->isVisible());
        save(ajuda, "ajuda_boas_vindas.png");
    }

    // Each entry puts its heading at the top of the view, also right after Instruções, whose
    // index narrowed the text: the jump must use the layout the text has once the index is gone.
    void o_menu_lateral_poe_o_titulo_no_alto() {
        DialogosRoteiro dialogos;
        JanelaAjuda ajuda(dialogos);
        ajuda.resize(1000, 680);
        ajuda.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ajuda));
        // Each click is followed by a 30 ms wait so layout events run before the next click.
        const auto clica = [&ajuda](std::size_t i) {
            QTest::mouseClick(ajuda.entradas().at(static_cast<qsizetype>(i)), Qt::LeftButton);
            QTest::qWait(30);  // the event loop runs between two clicks
        };
        for (std::size_t i = 0; i < menu_ajuda.size(); ++i) {
            clica(item_instrucoes);
            clica(i);
            confere_titulo(ajuda.texto(), de(menu_ajuda[i].titulo));
            // cursorRect is in viewport coordinates, so a top between 0 and 4 pixels puts the
            // heading at the top of the view.
            const int y = ajuda.texto()->cursorRect().top();
            QVERIFY2(y >= 0 && y <= 4, qPrintable(QStringLiteral("%1: y = %2").arg(de(menu_ajuda[i].legenda)).arg(y)));
        }
        clica(item_instrucoes);
        clica(2);
        save(ajuda, "ajuda_funcoes_depois_de_instrucoes.png");
        // The text takes the window's width, and nothing in it is wider.
        QCOMPARE(ajuda.texto()->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(ajuda.texto()->document()->idealWidth() <= ajuda.texto()->viewport()->width(), true);
    }

    // The search box: Enter goes to the next place, after the last one back to the first; a text
    // that is not there is told and leaves the text where it was.
    void a_busca_acha_o_proximo() {
        DialogosRoteiro dialogos;
        JanelaAjuda ajuda(dialogos);
        ajuda.resize(1000, 680);
        ajuda.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ajuda));
        const QString texto = ajuda.texto()->document()->toPlainText();
        const QString procurado = QStringLiteral("radianos");
        QList<qsizetype> lugares;
        // Collects every occurrence of "radianos", ignoring case, as plain-text positions; the
        // loop asserts these match the cursor positions the search selects.
        for (qsizetype i = texto.indexOf(procurado, 0, Qt::CaseInsensitive); i >= 0;
             i = texto.indexOf(procurado, i + 1, Qt::CaseInsensitive))
            lugares.append(i);
        // At least two are needed for the wrap back to the first to be tested.
        QVERIFY(lugares.size() >= 2);

        // Typed in capitals, so the search must ignore case to find the lowercase places.
        QTest::keyClicks(ajuda.busca(), QStringLiteral("RADIANOS"));
        for (qsizetype lugar : lugares) {
            QTest::keyClick(ajuda.busca(), Qt::Key_Return);
            QVERIFY(ajuda.texto()->isVisible());  // the welcome panel gives way
            QCOMPARE(ajuda.texto()->textCursor().selectionStart(), lugar);
            QCOMPARE(ajuda.texto()->textCursor().selectedText().toLower(), procurado);
            QVERIFY(ajuda.nota_busca()->text().isEmpty());
            const QRect caret = ajuda.texto()->cursorRect();
            // The found place is scrolled into view: the caret lies entirely inside the viewport.
            QVERIFY(caret.top() >= 0 && caret.bottom() <= ajuda.texto()->viewport()->height());
        }
        // After the last place, Próximo wraps to the first one and says so in the note.
        QTest::mouseClick(ajuda.proximo(), Qt::LeftButton);
        QCOMPARE(ajuda.texto()->textCursor().selectionStart(), lugares.first());
        QCOMPARE(ajuda.nota_busca()->text(), QStringLiteral("Voltou ao início."));
        save(ajuda, "ajuda_busca.png");

        ajuda.busca()->clear();
        QTest::keyClicks(ajuda.busca(), QStringLiteral("xyzzy"));
        // Typing alone searches nothing, so the note stays empty until Enter.
        QVERIFY(ajuda.nota_busca()->text().isEmpty());
        QTest::keyClick(ajuda.busca(), Qt::Key_Return);
        QCOMPARE(ajuda.nota_busca()->text(), QStringLiteral("Não encontrado."));
        // A failed search keeps the previous selection.
        QCOMPARE(ajuda.texto()->textCursor().selectionStart(), lugares.first());
    }

    // "Praticar sem placa" sits in the section the Plataformas Experimentais entry opens.
    void praticar_sem_placa_na_secao_das_placas() {
        DialogosRoteiro dialogos;
        JanelaAjuda ajuda(dialogos);
        ajuda.resize(1000, 680);
        ajuda.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ajuda));
        ajuda.abre_entrada(4);
        // The caret position where the section's heading starts.
        const int secao = ajuda.texto()->textCursor().position();
        // salta_para_titulo returns the heading's position, so the two comparisons place "Praticar
        // sem placa" after the section start and before the next section.
        const int pratica = ajuda.salta_para_titulo(QStringLiteral("Praticar sem placa"));
        QVERIFY(pratica > secao);
        QVERIFY(pratica < ajuda.salta_para_titulo(QStringLiteral("O P E R A D O R E S")));
        ajuda.salta_para_titulo(QStringLiteral("Leituras das placas"));
        save(ajuda, "ajuda_leituras_das_placas.png");
        ajuda.salta_para_titulo(QStringLiteral("Praticar sem placa"));
        save(ajuda, "ajuda_praticar_sem_placa.png");
    }

    void destaques_do_mouse() {
        DialogosRoteiro dialogos;
        JanelaAjuda ajuda(dialogos);
        ajuda.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ajuda));
        EntradaMenu* entrada = ajuda.entradas().at(3);
        // No real mouse exists offscreen, so enter and leave events are sent straight to the
        // entry.
        QEnterEvent entra(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(entrada, &entra);
        QVERIFY(entrada->destacada());
        QVERIFY(entrada->font().bold() && entrada->font().underline());
        QEvent sai(QEvent::Leave);
        QCoreApplication::sendEvent(entrada, &sai);
        QVERIFY(!entrada->destacada());
        QVERIFY(!entrada->font().bold() && !entrada->font().underline());
        ajuda.abre_entrada(item_instrucoes);
        EntradaMenu* instrucao = ajuda.instrucoes().at(0);
        QCoreApplication::sendEvent(instrucao, &entra);
        // Index entries are checked by their Window palette colour rather than by their font.
        QCOMPARE(instrucao->palette().color(QPalette::Window), QColor(255, 255, 192));
        QCoreApplication::sendEvent(instrucao, &sai);
        QVERIFY(!instrucao->destacada());
    }

    void o_link_da_pagina_sem_navegador_avisa() {
        DialogosRoteiro dialogos;
        QUrl aberta;
        // The third argument opens a URL and reports whether it worked; this one records the URL
        // and reports success.
        JanelaAjuda com(dialogos, nullptr, [&aberta](const QUrl& url) {
            aberta = url;
            return true;
        });
        com.abre_pagina();
        QVERIFY(aberta.isLocalFile());
        QVERIFY(QFile::exists(aberta.toLocalFile()));
        // A successful open shows no message.
        QVERIFY(dialogos.mensagens.isEmpty());
        JanelaAjuda sem(dialogos, nullptr, [](const QUrl&) { return false; });
        sem.abre_pagina();
        // The same dialogos is shared, so the single message comes from the failed open alone.
        QCOMPARE(dialogos.mensagens.size(), 1);
        QVERIFY(dialogos.mensagens.first().contains(QStringLiteral("navegador")));
    }

    void cada_exemplo_salta_ao_seu_nome() {
        JanelaExemplos janela;
        // One entry per element of exemplos, checked in the same order.
        QCOMPARE(janela.entradas().size(), static_cast<qsizetype>(exemplos.size()));
        for (std::size_t i = 0; i < exemplos.size(); ++i) {
            QTest::mouseClick(janela.entradas().at(static_cast<qsizetype>(i)), Qt::LeftButton);
            confere_titulo(janela.texto(), QString::fromStdString(titulo_exemplo(exemplos[i])));
        }
        janela.abre_exemplo(10);
        // abre_exemplo(10) must land on this heading.
        confere_titulo(janela.texto(), QStringLiteral("TIRO2.ALG"));
        janela.resize(1000, 680);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        janela.abre_exemplo(2);
        save(janela, "exemplos.png");
    }

    void f1_no_editor_abre_a_ajuda_na_palavra() {
        auto dialogos = std::make_unique<DialogosRoteiro>();
        JanelaEditor editor(QString(), std::move(dialogos));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Blocks 0 to 4: ROTINA, the ESCREVA line, the RAIZ line, an empty line and FIMROTINA.
        editor.area_texto()->setPlainText(QStringLiteral("ROTINA\n   escreva \"Ol\u00e1\"\n   X = RAIZ(2)\n\nFIMROTINA"));
        const auto caret_em = [&editor](int bloco, int coluna) {
            QTextCursor c(editor.area_texto()->document()->findBlockByNumber(bloco));
            c.setPosition(c.position() + coluna);
            editor.area_texto()->setTextCursor(c);
        };
        // Column 6 of "   escreva" is after three spaces and "esc", so inside the word.
        caret_em(1, 6);  // inside "escreva"
        QTest::keyClick(editor.area_texto(), Qt::Key_F1);
        JanelaAjuda* ajuda = editor.janela_ajuda();
        QVERIFY(ajuda && ajuda->isVisible());
        confere_titulo(ajuda->texto(), QStringLiteral("9. Escreva"));
        // ESCREVA is an instruction, so the index appears beside the text.
        QVERIFY(ajuda->indice()->isVisible());
        // At the top of the view, though the window had never been shown before.
        QCOMPARE(ajuda->texto()->cursorRect().top(), 0);
        caret_em(2, 9);  // on "RAIZ"
        QTest::keyClick(editor.area_texto(), Qt::Key_F1);
        confere_titulo(ajuda->texto(), QStringLiteral("RAIZ"));
        QVERIFY(!ajuda->indice()->isVisible());
        // A blank line has no word under the caret, which opens the welcome panel.
        caret_em(3, 0);  // an empty line: the welcome panel
        QTest::keyClick(editor.area_texto(), Qt::Key_F1);
        QVERIFY(ajuda->boas_vindas()->isVisible());
    }

    void cada_palavra_da_linguagem_tem_o_seu_titulo() {
        DialogosRoteiro dialogos;
        JanelaAjuda ajuda(dialogos);
        const char* const palavras[] = {
            "ROTINA", "FIMROTINA", "DECLARE", "ARRANJO", "ESCREVA", "...ESCREVA", "RECEBA", "LIMPA", "CORTEXTO",
            "CORFUNDO", "POSICIONE", "MOLDURA", "MOLDURADUPLA", "PAUSA", "FTECLA", "INTERROMPA", "CREDITOS",
            "INFORME", "SE", "SENAO", "SENÃO", "FIMSE", "ENQUANTO", "FIMENQUANTO", "REPITA", "ATEQUE", "PARA",
            "FIMPARA", "PASSO", "CASO", "SEJA", "CASONAO", "FIMCASO", "VAPARA", "PROCESSE", "SUBROTINA",
            "FIMSUBROTINA", "CHAME", "//", "GRAFICO", "FECHAGRAFICO", "LIMPAGRAFICO", "HABILITAGRADE",
            "DESABILITAGRADE", "ESCALA", "CORPONTO", "TAMANHOPONTO", "PONTO", "CIRCULO", "CÍRCULO", "LINHA",
            "ELIPSE", "CAIXADETEXTO", "ATIVACAIXA", "BOTAODECOMANDO", "ATIVABOTAO", "CORBOTAO", "ARQUIVO", "ABRA",
            "LEIA", "GRAVE", "APAGUE", "TOPO", "FECHE", "FDA", "IMPRIMA", "PULAPAGINA", "IMPFIM", "IMPCOR",
            "IMPLETRA", "RAIZ", "LOG", "EXP", "SENO", "COS", "TAN", "ATN", "TRUNCA", "ARREDONDA", "ARRED1",
            "ARRED4", "HOJE", "RANDOMICO", "PARTE", "TAMANHO", "VALOR", "TEXTO", "ATRASE", "SOM", "ABRA_PME",
            "LIGA_SAIDA", "DESLIGA_SAIDA", "P_SAIDAS", "SERVO_MOTOR_1", "LSERVO_MOTOR_5", "MOSTRA_PLACA", "ATIVE",
            "DESATIVE", "ANALOGICA", "DIGITAL", "ESTADO_USB", "PME_D1", "MOD", "DIV", "E", "OU", "NUMERICO",
            "CARACTERE", "AZUL", "VERMELHA", "PRATA", "NAO", "NÃO", "&", "#", "%", "\\", "<=", "+"};
        // Every word, including accented spellings and operators, must open and land on the
        // heading titulo_da_palavra names for it.
        for (const char* palavra : palavras) {
            const QString p = QString::fromUtf8(palavra);
            QVERIFY2(ajuda.abre_palavra(p), palavra);
            const std::string_view titulo = titulo_da_palavra(palavra);
            confere_titulo(ajuda.texto(), de(titulo));
        }
        // A name the language does not reserve opens nothing and returns false.
        QVERIFY(!ajuda.abre_palavra(QStringLiteral("NOME")));
    }

    void a_palavra_sob_o_cursor() {
        const struct {
            const char* linha;
            std::size_t coluna;
            const char* palavra;
        } casos[] = {
            {"   escreva \"x\"", 5, "ESCREVA"},   {"   escreva \"x\"", 3, "ESCREVA"},
            {"   escreva \"x\"", 10, "ESCREVA"},  {"...escreva a", 1, "...ESCREVA"},
            {"x = raiz(2)", 6, "RAIZ"},          {"se x=1 entao", 0, "SE"},
            {"senão", 5, "SENÃO"},                {"  // um comentário", 10, "//"},
            {"corfundo azul+", 12, "AZUL"},       {"servo_motor_2 90", 4, "SERVO_MOTOR_2"},
            {"x = 3.5", 6, "3.5"},                {"", 0, ""},
            // Away from a word, the operator the caret is on or just after; a word it touches wins.
            {"se nao fda entao", 4, "NAO"},       {"t = a & b", 6, "&"},
            {"se a # b entao", 5, "#"},           {"x = 7 % 2", 6, "%"},
            {"se a <= b entao", 6, "<="},         {"x = a&b", 5, "A"},
            {"a = \"x\"", 4, ""},
        };
        // The results are upper case. Column 10 of "   escreva" is just after the word and still
        // yields ESCREVA; in "x = a&b" column 5 is on & but just after a, and the touching word
        // wins; column 4 of "a = \"x\"" is the opening quote and yields nothing.
        for (const auto& c : casos) QCOMPARE(palavra_no_cursor(c.linha, c.coluna), std::string(c.palavra));
    }

    void os_programas_da_ajuda_rodam_sem_erro() {
        DialogosRoteiro dialogos;
        JanelaAjuda ajuda(dialogos);
        QFile arquivo(ajuda.caminho_documento());
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(arquivo.readAll());
        // data-entrada: the keys the program needs; data-pme: what the simulated PME board sends,
        // one line per serial tick (a board program runs on it).
        const QRegularExpression programa(
            QStringLiteral("<pre class=\"programa\"(?: data-entrada=\"([^\"]*)\")?(?: data-pme=\"([^\"]*)\")?>(.*?)</pre>"),
            QRegularExpression::DotMatchesEverythingOption);
        QTemporaryDir pasta;
        int n = 0;
        int com_placa = 0;
        for (auto it = programa.globalMatch(html); it.hasNext();) {
            const auto achado = it.next();
            // Passing the body through a document fragment removes its tags and turns entities
            // back into characters.
            const QString texto = QTextDocumentFragment::fromHtml(QStringLiteral("<pre>") + achado.captured(3) +
                                                                  QStringLiteral("</pre>"))
                                      .toPlainText();
            QProcess exec;
            if (!achado.captured(2).isEmpty()) {
                ++com_placa;
                // n is still the previous count here, so the first program writes p1.pme, the same
                // number its .alg gets below.
                const QString leituras = pasta.filePath(QStringLiteral("p%1.pme").arg(n + 1));
                QFile quadros(leituras);
                QVERIFY(quadros.open(QIODevice::WriteOnly));
                quadros.write(achado.captured(2).replace(QStringLiteral("\\n"), QStringLiteral("\n")).toUtf8());
                quadros.close();
                QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
                ambiente.insert(QStringLiteral("ZELVO_PME"), QStringLiteral("simulada"));
                ambiente.insert(QStringLiteral("ZELVO_PME_ENTRADA"), leituras);
                exec.setProcessEnvironment(ambiente);
            }
            QString teclas = achado.captured(1);
            // The attribute text is raw HTML; &amp; is replaced last so that "&amp;lt;" becomes
            // "&lt;" and not "<".
            teclas.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&#x27;"), QStringLiteral("'"))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            // \n stands for Enter and \e for Escape in the keys.
            teclas.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(QStringLiteral("\\e"), QStringLiteral("\x1b"));
            const QString caminho = pasta.filePath(QStringLiteral("p%1.alg").arg(++n));
            QFile alg(caminho);
            QVERIFY(alg.open(QIODevice::WriteOnly));
            alg.write(texto.toUtf8());
            alg.close();
            exec.start(QStringLiteral(ZELVO_EXEC), {QStringLiteral("--timeout"), QStringLiteral("10"), caminho});
            QVERIFY(exec.waitForStarted());
            // The keys go to standard input, which is then closed so the program sees end of input
            // after them.
            exec.write(teclas.toUtf8());
            exec.closeWriteChannel();
            QVERIFY(exec.waitForFinished(30000));
            const QString erro = QString::fromUtf8(exec.readAllStandardError());
            // Success needs exit code 0 and nothing on standard error; the message shows the path,
            // the code, the error and the program.
            QVERIFY2(exec.exitCode() == 0 && erro.isEmpty(),
                     qPrintable(QStringLiteral("%1 (saída %2)\n%3\n%4").arg(caminho).arg(exec.exitCode()).arg(erro, texto)));
        }
        // At least 40 programs must have been found, and at least one of them must run on the
        // simulated board.
        QVERIFY(n >= 40);
        QVERIFY(com_placa >= 1);
    }

    void o_exemplo_sem_escrita_abre_como_copia_do_estudante() {
        QTemporaryDir raiz;
        const QString instalados = raiz.filePath(QStringLiteral("share/exemplos"));
        const QString usuario = raiz.filePath(QStringLiteral("Zelvo_Dados"));
        QVERIFY(QDir().mkpath(instalados));
        const QString agenda = instalados + QStringLiteral("/agenda.alg");
        QFile f(agenda);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ROTINA\r\nFIMROTINA\r\n");
        f.close();
        // A writable folder: the file itself.
        QCOMPARE(copia_do_estudante(agenda, usuario), agenda);
        QFile::setPermissions(agenda, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        QFile::setPermissions(instalados, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const QString copia = usuario + QStringLiteral("/exemplos/agenda.alg");
        // Without write access the copy goes to usuario/exemplos/agenda.alg, and it is writable.
        QCOMPARE(copia_do_estudante(agenda, usuario), copia);
        QVERIFY(QFileInfo(copia).isWritable());
        // The student's changes stay: the copy is not overwritten.
        QFile mudada(copia);
        QVERIFY(mudada.open(QIODevice::WriteOnly));
        mudada.write("ROTINA\r\nESCREVA 1\r\nFIMROTINA\r\n");
        mudada.close();
        // A second call keeps the student's edited copy instead of copying the example over it.
        QCOMPARE(copia_do_estudante(agenda, usuario), copia);
        QVERIFY(mudada.open(QIODevice::ReadOnly));
        QCOMPARE(mudada.readAll(), QByteArray("ROTINA\r\nESCREVA 1\r\nFIMROTINA\r\n"));

        // Through Abrir: the editor holds the copy, and a run's files go beside it.
        auto dialogos = std::make_unique<DialogosRoteiro>();
        dialogos->abrir.push_back(agenda);
        // ZELVO_DADOS is set only around abrir, which is when the copy is chosen.
        qputenv("ZELVO_DADOS", usuario.toUtf8());
        JanelaEditor editor(QString(), std::move(dialogos));
        editor.abrir();
        qunsetenv("ZELVO_DADOS");
        QCOMPARE(editor.nome_arquivo(), copia);
        // The program's folder is the copy's folder, so a run's files are written there.
        QCOMPARE(editor.pasta_programa(), usuario + QStringLiteral("/exemplos"));
        QVERIFY(editor.area_texto()->toPlainText().contains(QStringLiteral("1")));
        // Write permission comes back so that QTemporaryDir can delete the tree.
        QFile::setPermissions(instalados, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

private:
    static void save(QWidget& janela, const char* nome) {
        QDir().mkpath(QStringLiteral(ZELVO_IMAGENS));
        // The image format follows the file name's .png suffix; a failing QVERIFY returns from
        // this helper only.
        QVERIFY(janela.grab().save(QStringLiteral(ZELVO_IMAGENS "/") + QString::fromLatin1(nome)));
    }
};

QTEST_MAIN(AjudaJanelaTest)
#include "ajuda_janela_test.moc"
