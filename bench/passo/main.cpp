// bench_passo [PROGRAMA.alg] [--passos N]: runs a program (bench/passo.alg by default: fifteen
// arrays of 100 elements) in the execution window in step mode on the offscreen platform, one
// key per step, with the variables window shown and painted after each step, and prints the
// steps per second and the slowest step once every array is declared.
// Target: at least 100 steps per second (a step costs milliseconds whatever the variables).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include "interpretador/janela/janela_execucao.h"
#include "interpretador/janela/janela_variaveis.h"
#include "plataforma/programa.h"

namespace {

void tecla(QWidget& janela) {
    QKeyEvent baixa(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(&janela, &baixa);
    // What a step leaves to the event loop (the window and the variables repainting) is part
    // of its cost.
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    std::filesystem::path arquivo = std::filesystem::path(ZELVO_BENCH_DIR) / "passo.alg";
    int passos = 300;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--passos" && i + 1 < argc) passos = std::max(1, std::atoi(argv[++i]));
        else arquivo = arg;
    }
    const auto lido = zelvo::plataforma::le_programa(arquivo);
    if (!lido.lido) {
        std::fprintf(stderr, "bench_passo: não foi possível ler %s\n", arquivo.string().c_str());
        return 2;
    }
    zelvo::ConfiguracaoExecucao configuracao;
    configuracao.passo_a_passo = true;
    zelvo::JanelaExecucao janela(lido.texto, arquivo.parent_path(), QStringLiteral("bench"), configuracao);
    janela.show();
    QApplication::processEvents();
    janela.inicia();

    // Up to the first step that lists the most rows: the declarations are behind.
    std::size_t linhas = 0;
    for (int guarda = 0; guarda < 1000; ++guarda) {
        const std::size_t antes = janela.janela_variaveis()->linhas().size();
        tecla(janela);
        if (!janela.interpretador() || zelvo::terminada(janela.interpretador()->espera())) break;
        linhas = janela.janela_variaveis()->linhas().size();
        if (linhas == antes && linhas >= 1500) break;
    }
    if (!janela.interpretador() || janela.interpretador()->espera() != zelvo::Espera::Tecla) {
        std::fputs("bench_passo: o programa não ficou esperando o passo\n", stderr);
        return 1;
    }

    QElapsedTimer relogio;
    double pior_ms = 0;
    int feitos = 0;
    relogio.start();
    for (; feitos < passos; ++feitos) {
        if (!janela.interpretador() || janela.interpretador()->espera() != zelvo::Espera::Tecla) break;
        QElapsedTimer passo;
        passo.start();
        tecla(janela);
        pior_ms = std::max(pior_ms, static_cast<double>(passo.nsecsElapsed()) / 1e6);
    }
    const double ms = static_cast<double>(relogio.nsecsElapsed()) / 1e6;
    const double por_segundo = ms > 0 ? feitos * 1000.0 / ms : 0;
    std::printf("%s: %zu linhas na janela de variáveis, %d passos em %.1f ms: %.1f passos/s, %.2f ms por passo, "
                "pior %.2f ms (meta >= 100 passos/s)\n",
                arquivo.filename().string().c_str(), linhas, feitos, ms, por_segundo, feitos ? ms / feitos : 0.0,
                pior_ms);
    return por_segundo >= 100 ? 0 : 1;
}
