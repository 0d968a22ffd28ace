// The fuzz harness shared by the libFuzzer target and the regression runner.
#include "harness.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "expressoes/erros.h"
#include "interpretador/conducao.h"
#include "interpretador/interpretador.h"
#include "plataforma/memoria/area_grafica_memoria.h"
#include "plataforma/memoria/objetos_memoria.h"
#include "plataforma/memoria/tela_memoria.h"

namespace zelvo::fuzz {

namespace {

// Loops refresh the screen once per backward jump; this many refreshes end the run. A little
// above the 3000 cycles that ENQUANTO and ATEQUE allow, so that their limit is reached.
constexpr int limite_atualizacoes = 3500;
// A loop whose passes are slow (long texts under the sanitizers) is also stopped at a refresh
// once this time has passed. The clock is looked at only on refreshes: a run that hangs without
// looping never refreshes, and is left for libFuzzer's -timeout to report.
constexpr auto limite_tempo = std::chrono::seconds(1);
// Turns of the host loop (keys delivered and ticks); every turn resumes the program once.
constexpr int limite_voltas = 20000;

[[noreturn]] void viola(const char* regra) {
    std::fprintf(stderr, "fuzz: contrato do interpretador violado: %s\n", regra);
    std::abort();
}

class HospedeiroFuzz : public plataforma::Hospedeiro {
public:
    void relata_erro(const plataforma::RelatorioErro& novo) override {
        ++relatos;
        relatorio = novo;
    }
    plataforma::Data hoje() override { return {29, 2, 2024}; }

    int relatos = 0;
    plataforma::RelatorioErro relatorio;
};

// The text screen, counting refreshes to bound loops.
class TelaContada : public plataforma::TelaMemoria {
public:
    void atualiza() override {
        if ((++atualizacoes >= limite_atualizacoes || std::chrono::steady_clock::now() >= prazo) && interpretador)
            interpretador->pede_parada();
    }

    Interpretador* interpretador = nullptr;
    int atualizacoes = 0;
    std::chrono::steady_clock::time_point prazo = std::chrono::steady_clock::now() + limite_tempo;
};

// The program folder: a private temporary folder holding one small program for CHAME.
class Pasta {
public:
    Pasta() {
        std::string modelo = (std::filesystem::temp_directory_path() / "zelvo-fuzz-XXXXXX").string();
        if (!::mkdtemp(modelo.data())) {
            std::perror("fuzz: pasta temporária");
            std::abort();
        }
        caminho_ = modelo;
        std::ofstream(caminho_ / "OUTRO.ALG") << "ROTINA\r\nESCREVA \"OUTRO\"\r\nFIMROTINA\r\n";
    }
    ~Pasta() {
        std::error_code erro;
        std::filesystem::remove_all(caminho_, erro);
    }
    const std::filesystem::path& caminho() const { return caminho_; }

private:
    std::filesystem::path caminho_;
};

// CHAME reads the file it names and data files are read and written. A name with a slash (or a
// backslash, a folder separator in data file names) could reach any file of the machine
// (/dev/zero never ends, a FIFO blocks, a record file could be changed) and make runs differ
// between machines.
bool nome_fora_da_pasta(std::string_view programa) {
    std::string maior(programa);
    for (char& c : maior)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    for (const char* comando : {"CHAME", "ARQUIVO("}) {
        for (auto p = maior.find(comando); p != std::string::npos; p = maior.find(comando, p + 1)) {
            const auto fim = maior.find_first_of("\r\n", p);
            if (maior.substr(p, fim == std::string::npos ? std::string::npos : fim - p).find_first_of("/\\") !=
                std::string::npos)
                return true;
        }
    }
    return false;
}

// Data files a run left in the program folder would change the next run: only OUTRO.ALG stays.
void limpa_pasta(const std::filesystem::path& pasta) {
    std::error_code erro;
    std::vector<std::filesystem::path> sobras;
    for (std::filesystem::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro))
        if (it->path().filename() != "OUTRO.ALG") sobras.push_back(it->path());
    for (const auto& p : sobras) std::filesystem::remove_all(p, erro);
}

class Teclas {
public:
    explicit Teclas(std::string_view bytes) : bytes_(bytes) {}
    std::optional<TeclaLida> proxima() {
        if (pos_ >= bytes_.size()) return std::nullopt;
        const auto c = static_cast<unsigned char>(bytes_[pos_++]);
        if (c == '\n' || c == '\r') return TeclaLida{13, 13};
        if (c == 0x7F || c == '\b') return TeclaLida{8, 8};
        // The key-down code of a letter is that of its capital, as zelvo-exec gives it.
        return TeclaLida{c, c >= 'a' && c <= 'z' ? c - 32 : c};
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

void confere_relatorio(const Interpretador& interpretador, const HospedeiroFuzz& hospedeiro) {
    const bool erro = interpretador.espera() == Espera::Erro;
    if (erro != (hospedeiro.relatos > 0)) viola("a espera Erro difere dos relatos");
    if (!erro) return;
    const plataforma::RelatorioErro& r = hospedeiro.relatorio;
    const std::string_view catalogo = mensagem_catalogo(r.codigo);
    if (catalogo.empty()) viola("código de erro fora do catálogo");
    if (r.mensagem.compare(0, catalogo.size(), catalogo) != 0) viola("mensagem sem o texto do catálogo");
    if (r.numero_linha < 0 || r.numero_linha > 9999) viola("número de linha fora de 0..9999");
    if (r.rotulo_linha().empty() || r.rotulo_erro().empty()) viola("rótulos vazios");
}

}  // namespace

void roda_entrada(std::string_view entrada) {
    static Pasta pasta;

    const auto nulo = entrada.find('\0');
    const std::string_view programa = entrada.substr(0, nulo);
    std::string_view teclas = nulo == std::string_view::npos ? std::string_view{} : entrada.substr(nulo + 1);
    unsigned opcoes = 0;
    if (const auto nulo2 = teclas.find('\0'); nulo2 != std::string_view::npos) {
        if (nulo2 + 1 < teclas.size()) opcoes = static_cast<unsigned char>(teclas[nulo2 + 1]);
        teclas = teclas.substr(0, nulo2);
    }
    if (nome_fora_da_pasta(programa)) return;
    limpa_pasta(pasta.caminho());

    TelaContada tela;
    plataforma::AreaGraficaMemoria grafica;
    plataforma::ObjetosMemoria objetos;
    HospedeiroFuzz hospedeiro;
    GeradorAleatorio gerador(20240229);
    Interpretador interpretador({tela, grafica, objetos}, hospedeiro, gerador);
    tela.interpretador = &interpretador;
    interpretador.define_programa(std::string(programa), pasta.caminho());
    interpretador.define_passo_a_passo((opcoes & 1) != 0);

    Teclas fonte(teclas);
    conduz_sem_janela(interpretador, [&] { return fonte.proxima(); }, limite_voltas);
    if (interpretador.espera() == Espera::PainelFim) interpretador.confirma_fim();

    confere_relatorio(interpretador, hospedeiro);
    // Each of the 25 rows holds at most 80 characters of up to 3 UTF-8 bytes, and a line end.
    if (tela.texto_utf8().size() > 25 * (80 * 3 + 1)) viola("tela maior que 25 x 80");
}

}  // namespace zelvo::fuzz
