// bench_editor [--vezes N]: the start-up of `zelvo --sem-abertura` until its editor has painted
// and its event loop is idle (as zelvo itself reports it with ZELVO_MEDE_INICIO, and as wall
// time from starting the process to its exit), Estruturar (structuring, colouring and
// putting the text into the widget) on a 2000-line program, and a 6 MB program: opening it (read,
// structure, colour, paint) and the work of one key typed into it (press, release, repaint).
// Best of N runs each.
// Targets: start-up under 300 ms, structuring under 50 ms, the 6 MB file open under 3 s, a key
// in it under 5 ms.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextBlock>

#include "editor/janela/area_texto.h"
#include "editor/janela/janela_editor.h"

namespace {

constexpr double meta_inicio_ms = 300;
constexpr double meta_estruturacao_ms = 50;
constexpr double meta_abertura_grande_ms = 3000;
constexpr double meta_tecla_ms = 5;
constexpr int linhas_grande = 360000;  // about 6 MB

// A flush-left program of `linhas` lines with nested structures and comments: what a student
// pastes in before pressing Ctrl+E.
QString programa(int linhas) {
    QStringList texto{QStringLiteral("ROTINA"), QStringLiteral("// contas de exemplo"),
                      QStringLiteral("DECLARE I, J, SOMA NUMERICO"), QStringLiteral("DECLARE NOME CARACTER")};
    const QStringList bloco{
        QStringLiteral("SOMA = 0"),
        QStringLiteral("PARA I = 1 ATE 10 FACA"),
        QStringLiteral("SE I > 5 ENTAO"),
        QStringLiteral("SOMA = SOMA + I * 2 // o dobro"),
        QStringLiteral("SENAO"),
        QStringLiteral("SOMA = SOMA + I"),
        QStringLiteral("FIMSE"),
        QStringLiteral("FIMPARA"),
        QStringLiteral("ENQUANTO SOMA > 0 FACA"),
        QStringLiteral("SOMA = SOMA - 7"),
        QStringLiteral("ESCREVA \"Soma: \", SOMA"),
        QStringLiteral("FIMENQUANTO"),
    };
    while (texto.size() < linhas - 1) texto.append(bloco.at(texto.size() % bloco.size()));
    texto.append(QStringLiteral("FIMROTINA"));
    return texto.join(QLatin1Char('\n'));
}

double ms_desde(const QElapsedTimer& relogio) { return static_cast<double>(relogio.nsecsElapsed()) / 1e6; }

// One key typed into the text area as a person types it: press, release, the repaint.
void digita(QWidget* area, Qt::Key tecla, const QString& texto) {
    QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(area, &aperta);
    QApplication::sendEvent(area, &solta);
    QCoreApplication::processEvents();
}

struct Inicio {
    double interno_ms = 0;  // as zelvo measured it from main
    double parede_ms = 0;   // process start to exit
};

bool mede_inicio(Inicio& inicio) {
    QProcess zelvo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("ZELVO_MEDE_INICIO"), QStringLiteral("1"));
    zelvo.setProcessEnvironment(ambiente);
    QElapsedTimer relogio;
    relogio.start();
    zelvo.start(QStringLiteral(ZELVO_BIN), {QStringLiteral("--sem-abertura")});
    if (!zelvo.waitForFinished(30000) || zelvo.exitCode() != 0) return false;
    inicio.parede_ms = static_cast<double>(relogio.nsecsElapsed()) / 1e6;
    const QString saida = QString::fromUtf8(zelvo.readAllStandardOutput());
    const qsizetype p = saida.indexOf(QStringLiteral("inicio_ms="));
    if (p < 0) return false;
    inicio.interno_ms = saida.mid(p + 10).trimmed().toDouble();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform unless the caller chose one: the numbers should not depend on a desktop.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    int vezes = 5;
    const QStringList argumentos = aplicacao.arguments();
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        if (argumentos[i] == QStringLiteral("--vezes") && i + 1 < argumentos.size() && argumentos[i + 1].toInt() > 0) {
            vezes = argumentos[++i].toInt();
        } else {
            std::fprintf(stderr, "Uso: bench_editor [--vezes N]\n");
            return 2;
        }
    }

    Inicio melhor{1e9, 1e9};
    for (int i = 0; i < vezes; ++i) {
        Inicio inicio;
        if (!mede_inicio(inicio)) {
            std::fprintf(stderr, "bench_editor: %s --sem-abertura não informou seu início\n", ZELVO_BIN);
            return 1;
        }
        melhor.interno_ms = std::min(melhor.interno_ms, inicio.interno_ms);
        melhor.parede_ms = std::min(melhor.parede_ms, inicio.parede_ms);
    }

    zelvo::editor::JanelaEditor editor(QString{});
    editor.resize(1200, 900);
    editor.show();
    constexpr int linhas = 2000;
    const QString texto = programa(linhas);
    double estruturacao_ms = 1e9;
    for (int i = 0; i < vezes; ++i) {
        editor.area_texto()->setPlainText(texto);
        QCoreApplication::processEvents();
        QElapsedTimer relogio;
        relogio.start();
        editor.estruturar();
        editor.area_texto()->viewport()->repaint();
        estruturacao_ms = std::min(estruturacao_ms, static_cast<double>(relogio.nsecsElapsed()) / 1e6);
    }

    // The 6 MB program as a file, flush-left as pasted, CR LF as the editor saves it.
    QTemporaryDir pasta;
    const QString grande = pasta.filePath(QStringLiteral("grande.alg"));
    {
        QSaveFile arquivo(grande);
        QString texto_grande = programa(linhas_grande);
        texto_grande.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(texto_grande.toLatin1()) < 0 || !arquivo.commit()) {
            std::fprintf(stderr, "bench_editor: não foi possível gravar %s\n", qPrintable(grande));
            return 1;
        }
    }
    const double megabytes = static_cast<double>(QFileInfo(grande).size()) / 1e6;
    double abertura_ms = 1e9;
    double tecla_ms = 1e9;
    for (int i = 0; i < std::min(vezes, 3); ++i) {
        QElapsedTimer relogio;
        relogio.start();
        zelvo::editor::JanelaEditor aberto(grande);
        aberto.resize(1200, 900);
        aberto.show();
        aberto.area_texto()->viewport()->repaint();
        QCoreApplication::processEvents();
        abertura_ms = std::min(abertura_ms, ms_desde(relogio));

        // Typing in the middle of the file: letters, a line end, arrows.
        auto* area = aberto.area_texto();
        QTextCursor meio(area->document()->findBlockByNumber(linhas_grande / 2));
        area->setTextCursor(meio);
        area->setFocus();
        QCoreApplication::processEvents();
        constexpr int teclas = 40;
        relogio.restart();
        for (int k = 0; k < teclas; ++k) {
            switch (k % 8) {
            case 6: digita(area, Qt::Key_Return, QStringLiteral("\r")); break;
            case 7: digita(area, Qt::Key_Down, {}); break;
            default: digita(area, Qt::Key_A, QStringLiteral("A"));
            }
        }
        tecla_ms = std::min(tecla_ms, ms_desde(relogio) / teclas);
    }

    std::printf("inicio (zelvo --sem-abertura ate o editor pintado e ocioso): %.1f ms (meta < %.0f ms); "
                "processo inteiro, com a saida: %.1f ms\n",
                melhor.interno_ms, meta_inicio_ms, melhor.parede_ms);
    std::printf("estruturacao de %d linhas no editor (estruturar, colorir, aplicar, pintar): %.1f ms (meta < %.0f ms)\n",
                linhas, estruturacao_ms, meta_estruturacao_ms);
    std::printf("programa de %.1f MB (%d linhas): abrir no editor %.1f ms (meta < %.0f ms); uma tecla %.2f ms "
                "(meta < %.0f ms)\n",
                megabytes, linhas_grande, abertura_ms, meta_abertura_grande_ms, tecla_ms, meta_tecla_ms);
    return melhor.interno_ms < meta_inicio_ms && estruturacao_ms < meta_estruturacao_ms &&
                   abertura_ms < meta_abertura_grande_ms && tecla_ms < meta_tecla_ms
               ? 0
               : 1;
}
