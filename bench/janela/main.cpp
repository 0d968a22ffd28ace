// bench_janela [PROGRAMA.alg] [--vezes N]: runs a program (bench/laco.alg by default) in the
// execution window on the offscreen platform and with zelvo-exec's headless loop, and prints the
// best times, their ratio and the frames the window painted per second during the run.
// Targets: the window at most 1.3x the headless time, at least 30 frames per second.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "interpretador/conducao.h"
#include "interpretador/janela/janela_execucao.h"
#include "interpretador/janela/superficie_execucao.h"
#include "plataforma/programa.h"
#include "plataforma/memoria/superficies_memoria.h"

namespace {

class HospedeiroBench : public zelvo::plataforma::Hospedeiro {
public:
    void relata_erro(const zelvo::plataforma::RelatorioErro&) override { erro = true; }
    zelvo::plataforma::Data hoje() override { return {}; }
    bool erro = false;
};

double roda_sem_janela(const std::string& programa) {
    zelvo::plataforma::SuperficiesMemoria superficies;
    HospedeiroBench hospedeiro;
    zelvo::GeradorAleatorio gerador;
    zelvo::Interpretador interpretador(superficies, hospedeiro, gerador);
    interpretador.define_programa(programa);
    QElapsedTimer relogio;
    relogio.start();
    zelvo::conduz_sem_janela(interpretador, [] { return std::optional<zelvo::TeclaLida>{}; });
    const double ms = static_cast<double>(relogio.nsecsElapsed()) / 1e6;
    if (hospedeiro.erro) {
        std::fputs("bench_janela: o programa relatou um erro\n", stderr);
        std::exit(1);
    }
    return ms;
}

struct ResultadoJanela {
    double ms = 0;
    double quadros_por_segundo = 0;
};

ResultadoJanela roda_na_janela(const std::string& programa) {
    zelvo::JanelaExecucao janela(programa, {}, QStringLiteral("bench"));
    janela.show();
    QEventLoop laco;
    // Something to paint at every screen refresh, as a program that keeps drawing would have:
    // the frames counted are those the window manages to paint while the run goes on.
    QTimer desenho;
    desenho.setInterval(16);
    QObject::connect(&desenho, &QTimer::timeout, &janela, [&janela] { janela.superficie().atualiza(); });
    QTimer vigia;
    vigia.setInterval(1);
    QElapsedTimer relogio;
    long quadros_antes = 0;
    ResultadoJanela r;
    QObject::connect(&vigia, &QTimer::timeout, &laco, [&] {
        zelvo::Interpretador* i = janela.interpretador();
        if (i && i->espera() != zelvo::Espera::PainelFim && !zelvo::terminada(i->espera())) return;
        r.ms = static_cast<double>(relogio.nsecsElapsed()) / 1e6;
        const long quadros = janela.superficie().quadros_pintados() - quadros_antes;
        r.quadros_por_segundo = r.ms > 0 ? static_cast<double>(quadros) * 1000.0 / r.ms : 0;
        laco.quit();
    });
    QTimer::singleShot(0, &janela, [&] {
        quadros_antes = janela.superficie().quadros_pintados();
        desenho.start();
        vigia.start();
        relogio.start();
        janela.inicia();
    });
    laco.exec();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    std::filesystem::path arquivo = std::filesystem::path(ZELVO_BENCH_DIR) / "laco.alg";
    int vezes = 3;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--vezes" && i + 1 < argc) vezes = std::max(1, std::atoi(argv[++i]));
        else arquivo = arg;
    }
    const auto lido = zelvo::plataforma::le_programa(arquivo);
    if (!lido.lido) {
        std::fprintf(stderr, "bench_janela: não foi possível ler %s\n", arquivo.string().c_str());
        return 2;
    }
    const std::string& programa = lido.texto;
    double melhor_exec = 1e300, melhor_janela = 1e300, fps = 0;
    for (int v = 0; v < vezes; ++v) {
        melhor_exec = std::min(melhor_exec, roda_sem_janela(programa));
        const ResultadoJanela r = roda_na_janela(programa);
        if (r.ms < melhor_janela) {
            melhor_janela = r.ms;
            fps = r.quadros_por_segundo;
        }
    }
    const double razao = melhor_janela / melhor_exec;
    std::printf("%s: sem janela %.1f ms, janela %.1f ms, razão %.2fx (meta <= 1.3x), %.0f quadros/s (meta >= 30)\n",
                arquivo.filename().string().c_str(), melhor_exec, melhor_janela, razao, fps);
    return razao <= 1.3 && fps >= 30 ? 0 : 1;
}
