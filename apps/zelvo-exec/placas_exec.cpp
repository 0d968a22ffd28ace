// The boards of zelvo-exec.
#include "placas_exec.h"

#include <cstdlib>
#include <utility>

#include "modulo_qt.h"
#include "placas/placas.h"
#include "plataforma/arquivo_registro.h"
#include "plataforma/arquivos.h"
#include "plataforma/hid/biblioteca_hidapi.h"
#include "plataforma/memoria/porta_pme_simulada.h"

namespace zelvo {

namespace {

std::string variavel(const char* nome) {
    const char* v = std::getenv(nome);
    return v ? v : "";
}

// An input file named by a variable: its text, or why not in `erro`. Only a regular file of
// reasonable size is read, so that a folder, a FIFO or a device stops the run before it starts.
std::optional<std::string> le_entrada(const char* nome, const std::string& arquivo, std::string& erro) {
    plataforma::ConteudoArquivo lido = plataforma::le_arquivo(arquivo);
    if (!lido.lido) {
        erro = std::string("não foi possível ler ") + nome + " (" + arquivo + "): " + lido.erro;
        return std::nullopt;
    }
    return std::move(lido.bytes);
}

// A log file named by a variable (none when unset); `erro` says why it could not be created.
plataforma::ArquivoRegistro abre_registro(const char* nome, std::string& erro) {
    const std::string arquivo = variavel(nome);
    if (arquivo.empty()) return {};
    plataforma::ArquivoRegistro registro(arquivo);
    if (!registro.aberto()) erro = std::string("não foi possível criar ") + nome + " (" + arquivo + "): " + registro.erro();
    return registro;
}

}  // namespace

PlacasExec::PlacasExec() {
    // PME: no port chosen, the simulated board, or a serial device; every message logged.
    const std::string pme = variavel("ZELVO_PME");
    if (pme == "simulada") {
        std::vector<std::string> por_tique;
        if (const std::string entrada = variavel("ZELVO_PME_ENTRADA"); !entrada.empty()) {
            const auto texto = le_entrada("ZELVO_PME_ENTRADA", entrada, erro_);
            if (!texto) return;
            por_tique = plataforma::le_entradas_pme(*texto);
        }
        porta_ = std::make_unique<plataforma::PortaPmeSimulada>(std::move(por_tique));
    } else if (!pme.empty()) {
        std::string motivo;
        ModuloQt* modulo = modulo_qt(motivo);
        if (!modulo) {
            erro_ = "a porta serial ZELVO_PME=" + pme + " não está disponível: " + motivo;
            return;
        }
        porta_ = modulo->cria_porta_serial();
        dispositivo_real_ = true;
    }
    porta_escolhida_ = pme;
    // With no port chosen nothing is ever written: the log is only created empty.
    plataforma::ArquivoRegistro registro_pme = abre_registro("ZELVO_PME_REGISTRO", erro_);
    if (!erro_.empty()) return;
    if (porta_ && registro_pme.aberto())
        porta_ = std::make_unique<plataforma::PortaRegistrada>(std::move(porta_), std::move(registro_pme));

    // HXP: hidapi, or the simulated board following ZELVO_HID_ESTADO one line per wait.
    plataforma::ArquivoRegistro registro_hid = abre_registro("ZELVO_HID_REGISTRO", erro_);
    if (!erro_.empty()) return;
    if (variavel("ZELVO_HID") != "simulada") {
        hidapi_ = std::make_unique<plataforma::BibliotecaHidapi>();
        return;
    }
    plataforma::EstadoHxpSimulada inicial;
    if (const std::string arquivo = variavel("ZELVO_HID_ESTADO"); !arquivo.empty()) {
        const auto texto = le_entrada("ZELVO_HID_ESTADO", arquivo, erro_);
        if (!texto) return;
        const std::vector<std::string> linhas = plataforma::divide_linhas(*texto);
        for (std::size_t k = 0; k < linhas.size(); ++k) {
            const std::string& l = linhas[k];
            std::optional<plataforma::EstadoHxpSimulada> estado;
            if (l.find_first_not_of(" \t") != std::string::npos) {
                estado = plataforma::le_estado_hxp(l);
                if (!estado) {
                    erro_ = "ZELVO_HID_ESTADO, linha " + std::to_string(k + 1) +
                            ": esperava \"ligada A1 A2 A3 D1 D2 D3 D4\" (valores de 0 a 255) ou \"desligada\"";
                    return;
                }
            }
            if (k == 0) {
                if (estado) inicial = *estado;
            } else {
                estados_.push_back(estado);
            }
        }
    }
    simulada_ = std::make_unique<plataforma::PlacaHxpSimulada>(inicial, std::move(registro_hid));
}

PlacasExec::~PlacasExec() = default;

plataforma::BibliotecaHid* PlacasExec::biblioteca_hid() {
    if (simulada_) return simulada_.get();
    return hidapi_.get();
}

void PlacasExec::janela_construida() {
    if (plataforma::BibliotecaHid* hid = biblioteca_hid()) hid->entrega_avisos();
}

void PlacasExec::antes_de_esperar(placas::Placas& placas) {
    if (simulada_) {
        if (proximo_estado_ < estados_.size()) {
            if (const auto& estado = estados_[proximo_estado_]) simulada_->aplica(*estado);
            ++proximo_estado_;
        }
        simulada_->entrega_avisos();
    } else if (hidapi_) {
        // A real board comes and goes in real time, and listing the devices costs far more
        // than a wait: a program waiting thousands of times looks at the list now and then.
        const auto agora = std::chrono::steady_clock::now();
        if (agora - ultima_lista_ >= std::chrono::milliseconds(100)) {
            ultima_lista_ = agora;
            hidapi_->atualiza_dispositivos();
        }
        hidapi_->entrega_avisos();
    }
    // A real device went on sending between the waits, while the simulated board's input file
    // gives one tick's bytes per wait.
    if (dispositivo_real_)
        placas.pme().tiques_acumulados();
    else
        placas.pme().tique();
    placas.hxp().tique_sondagem();
    if (simulada_) {
        simulada_->entrega_avisos();
    } else if (hidapi_) {
        hidapi_->le_pendentes();
        hidapi_->entrega_avisos();
    }
}

}  // namespace zelvo
