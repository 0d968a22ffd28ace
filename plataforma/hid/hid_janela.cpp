// The HID layer of a windowed program.
#include "plataforma/hid/hid_janela.h"

#include <cstdlib>
#include <utility>

#include "plataforma/arquivos.h"
#include "plataforma/hid/biblioteca_hidapi.h"
#include "plataforma/memoria/placa_hxp_simulada.h"

namespace zelvo::plataforma {

namespace {

std::string variavel(const char* nome) {
    const char* v = std::getenv(nome);
    // An unset variable reads as empty.
    return v ? v : "";
}

// The last non-empty line of a file; empty when there is none or the file cannot be read.
std::string ultima_linha(const std::string& arquivo) {
    std::string ultima;
    // A file that cannot be read gives no lines, so the result is empty.
    for (std::string& l : divide_linhas(le_arquivo(arquivo).bytes))
        if (!l.empty()) ultima = std::move(l);
    return ultima;
}

}  // namespace

HidJanela::HidJanela(QObject* pai) : QObject(pai) {
    // The simulated branch returns early, so hidapi_ stays null and the list and read timers never
    // start.
    if (variavel("ZELVO_HID") == "simulada") {
        arquivo_estado_ = variavel("ZELVO_HID_ESTADO");
        EstadoHxpSimulada inicial;
        if (!arquivo_estado_.empty()) {
            ultima_linha_ = ultima_linha(arquivo_estado_);
            // A state line that cannot be parsed leaves the board in its default state.
            if (const auto e = le_estado_hxp(ultima_linha_)) inicial = *e;
        }
        const std::string registro = variavel("ZELVO_HID_REGISTRO");
        simulada_ = std::make_unique<PlacaHxpSimulada>(inicial, registro.empty() ? ArquivoRegistro() : ArquivoRegistro(registro));
        // Each notice the board queues asks for a deferred delivery on the event loop rather than
        // an immediate call into the listener.
        simulada_->ao_enfileirar = [this] { agenda_entrega(); };
        if (!arquivo_estado_.empty()) {
            connect(&estado_, &QTimer::timeout, this, [this] { confere_estado(); });
            estado_.start(200);
        }
        return;
    }
    hidapi_ = std::make_unique<BibliotecaHidapi>();
    connect(&lista_, &QTimer::timeout, this, [this] {
        hidapi_->atualiza_dispositivos();
        hidapi_->entrega_avisos();
    });
    connect(&leitura_, &QTimer::timeout, this, [this] {
        hidapi_->le_pendentes();
        hidapi_->entrega_avisos();
    });
    lista_.start(500);
    leitura_.start(20);
}

HidJanela::~HidJanela() = default;

// The constructor always sets exactly one of the two, so the dereference has a target.
BibliotecaHid& HidJanela::biblioteca() {
    if (simulada_) return *simulada_;
    return *hidapi_;
}

void HidJanela::confere_estado() {
    const std::string linha = ultima_linha(arquivo_estado_);
    // Only a changed last line is parsed. An unparseable line is still remembered, so it is not
    // retried every 200 ms.
    if (linha == ultima_linha_) return;
    ultima_linha_ = linha;
    if (const auto e = le_estado_hxp(linha)) simulada_->aplica(*e);
}

void HidJanela::agenda_entrega() {
    // Many notices queued in a row share one zero-delay delivery. The flag is cleared before
    // delivering, so notices queued during delivery schedule another.
    if (entrega_agendada_) return;
    entrega_agendada_ = true;
    QTimer::singleShot(0, this, [this] {
        entrega_agendada_ = false;
        if (simulada_) simulada_->entrega_avisos();
    });
}

}  // namespace zelvo::plataforma
