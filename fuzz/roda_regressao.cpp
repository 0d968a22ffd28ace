// Runs inputs once through the fuzz harness, without libFuzzer: each argument is a file or a
// folder whose files are run in name order. Inputs that once broke the core live in
// fuzz/regressao/; a crash, a sanitizer report or a hang fails the run.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "harness.h"
#include "plataforma/arquivos.h"

namespace {

// Far above what any input needs; a hang is reported with the input's name.
constexpr unsigned segundos_por_entrada = 20;
// libFuzzer stops a run past 2 GB (-rss_limit_mb); without it, memory that grows without bound
// would go unnoticed until the machine runs out. No input comes near this.
constexpr long maximo_kb = 1024 * 1024;

std::string entrada_atual;

void ao_alarme(int) {
    const char aviso[] = "fuzz_regressao: a entrada não terminou a tempo: ";
    [[maybe_unused]] auto n = ::write(STDERR_FILENO, aviso, sizeof aviso - 1);
    n = ::write(STDERR_FILENO, entrada_atual.data(), entrada_atual.size());
    n = ::write(STDERR_FILENO, "\n", 1);
    ::_exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> arquivos;
    for (int i = 1; i < argc; ++i) {
        const fs::path caminho = argv[i];
        std::error_code erro;
        if (fs::is_directory(caminho, erro)) {
            std::vector<fs::path> da_pasta;
            for (const auto& entrada : fs::directory_iterator(caminho, erro))
                if (entrada.is_regular_file()) da_pasta.push_back(entrada.path());
            std::sort(da_pasta.begin(), da_pasta.end());
            arquivos.insert(arquivos.end(), da_pasta.begin(), da_pasta.end());
        } else {
            arquivos.push_back(caminho);
        }
    }
    // No input at all means a wrong path, not a pass.
    if (arquivos.empty()) {
        std::fputs("fuzz_regressao: nenhuma entrada encontrada\n", stderr);
        return 1;
    }
    std::signal(SIGALRM, ao_alarme);
    for (const auto& arquivo : arquivos) {
        const auto lido = zelvo::plataforma::le_arquivo(arquivo);
        if (!lido.lido) {
            std::fprintf(stderr, "fuzz_regressao: não foi possível ler %s: %s\n", arquivo.c_str(), lido.erro.c_str());
            return 1;
        }
        entrada_atual = arquivo.string();
        ::alarm(segundos_por_entrada);
        zelvo::fuzz::roda_entrada(lido.bytes);
        ::alarm(0);
        rusage uso{};
        ::getrusage(RUSAGE_SELF, &uso);
        if (uso.ru_maxrss > maximo_kb) {
            std::fprintf(stderr, "fuzz_regressao: %s usou %ld MB de memória\n", arquivo.c_str(), uso.ru_maxrss / 1024);
            return 1;
        }
        std::printf("ok %s\n", arquivo.filename().c_str());
        std::fflush(stdout);
    }
    return 0;
}
