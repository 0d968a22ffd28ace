// The simulated HXP board.
#include "plataforma/memoria/placa_hxp_simulada.h"

#include <charconv>
#include <string>
#include <vector>

#include "placas/hxp.h"

namespace zelvo::plataforma {

// Words are split on blanks, tabs and CR, so runs of them and a CR LF ending are harmless; for
// example "ligada 10 20 30 1 0 1 1" gives analogicas {10, 20, 30} and digitais {1, 0, 1, 1}.
std::optional<EstadoHxpSimulada> le_estado_hxp(std::string_view linha) {
    std::vector<std::string_view> palavras;
    for (std::size_t i = 0; i < linha.size();) {
        while (i < linha.size() && (linha[i] == ' ' || linha[i] == '\t' || linha[i] == '\r')) ++i;
        const std::size_t inicio = i;
        while (i < linha.size() && linha[i] != ' ' && linha[i] != '\t' && linha[i] != '\r') ++i;
        if (i > inicio) palavras.push_back(linha.substr(inicio, i - inicio));
    }
    EstadoHxpSimulada e;
    // An unplugged state keeps the default inputs; only the plugged flag matters.
    if (palavras.size() == 1 && palavras[0] == "desligada") {
        e.ligada = false;
        return e;
    }
    if (palavras.size() != 8 || palavras[0] != "ligada") return std::nullopt;
    std::array<std::uint8_t, 7> v{};
    for (std::size_t k = 0; k < 7; ++k) {
        const std::string_view p = palavras[k + 1];
        int n = -1;
        const auto r = std::from_chars(p.data(), p.data() + p.size(), n);
        // The number must use the whole word, so "12x" is refused; "-1" and "300" parse but fall
        // outside 0..255 and are refused rather than wrapped.
        if (r.ec != std::errc{} || r.ptr != p.data() + p.size() || n < 0 || n > 255) return std::nullopt;
        v[k] = static_cast<std::uint8_t>(n);
    }
    e.analogicas = {v[0], v[1], v[2]};
    e.digitais = {v[3], v[4], v[5], v[6]};
    return e;
}

// With no listener attached nothing is queued, so notifications from before conecta are dropped,
// not held for later.
void PlacaHxpSimulada::enfileira(AvisoHid tipo) {
    if (!ouvinte_) return;
    avisos_.emplace_back(tipo, alca_placa);
    if (ao_enfileirar) ao_enfileirar();
}

// The state is always replaced, but only a flip of the plugged flag queues anything; new input
// values alone are silent and appear in the next reply.
void PlacaHxpSimulada::aplica(const EstadoHxpSimulada& estado) {
    const bool mudou_ligacao = estado.ligada != estado_.ligada;
    estado_ = estado;
    if (!mudou_ligacao) return;
    if (!estado_.ligada) {
        // The device is gone: its pending reports and its read notification with it.
        notifica_ = false;
        respostas_.clear();
    }
    // The connection notification always precedes Mudou.
    enfileira(estado_.ligada ? AvisoHid::Conectado : AvisoHid::Desconectado);
    enfileira(AvisoHid::Mudou);
}

// Attaching to a board that is already plugged replays its plug notifications so the listener
// learns of it.
void PlacaHxpSimulada::conecta(OuvinteHid& ouvinte) {
    ouvinte_ = &ouvinte;
    if (estado_.ligada) {
        enfileira(AvisoHid::Conectado);
        enfileira(AvisoHid::Mudou);
    }
}

// Queued notifications are discarded, but replies already waiting stay readable.
void PlacaHxpSimulada::desconecta() {
    ouvinte_ = nullptr;
    notifica_ = false;
    avisos_.clear();
}

int PlacaHxpSimulada::id_fabricante(AlcaHid alca) const { return alca == alca_placa ? placas::id_fabricante_hxp : 0; }
int PlacaHxpSimulada::id_produto(AlcaHid alca) const { return alca == alca_placa ? placas::id_produto_hxp : 0; }

AlcaHid PlacaHxpSimulada::alca(int fabricante, int produto) const {
    return estado_.ligada && fabricante == placas::id_fabricante_hxp && produto == placas::id_produto_hxp ? alca_placa : 0;
}

// Turning notification on queues one Leitura for each reply already waiting, so every pending
// reply is announced; turning it off only stops later ones.
void PlacaHxpSimulada::notifica_leitura(AlcaHid alca, bool ligado) {
    if (alca != alca_placa || !estado_.ligada) return;
    notifica_ = ligado;
    for (std::size_t i = 0; notifica_ && i < respostas_.size(); ++i) enfileira(AvisoHid::Leitura);
}

// Replies come out in the order the requests were written.
bool PlacaHxpSimulada::le(AlcaHid alca, BufferHid& buffer) {
    if (alca != alca_placa || respostas_.empty()) return false;
    buffer = respostas_.front();
    respostas_.pop_front();
    return true;
}

// Only a plugged board with the HXP ids sees the report.
void PlacaHxpSimulada::escreve(int fabricante, int produto, const BufferHid& buffer) {
    if (!estado_.ligada || fabricante != placas::id_fabricante_hxp || produto != placas::id_produto_hxp) return;
    // Logging comes before the command test, so every such report is logged whether it is answered
    // or not.
    if (registro_.aberto()) {
        std::string linha;
        for (std::size_t i = 0; i < buffer.size(); ++i) {
            if (i) linha += ' ';
            linha += std::to_string(buffer[i]);
        }
        registro_.escreve(linha);
    }
    // All three requests get the same reply: two zero bytes, the three analog values, then the
    // four digital ones.
    const int comando = buffer[1];
    if (comando != placas::comando_hxp::pede_analogicas && comando != placas::comando_hxp::pede_digitais &&
        comando != placas::comando_hxp::pede_todas)
        return;
    const auto& a = estado_.analogicas;
    const auto& d = estado_.digitais;
    respostas_.push_back(BufferHid{0, 0, a[0], a[1], a[2], d[0], d[1], d[2], d[3]});
    if (notifica_) enfileira(AvisoHid::Leitura);
}

// Each notification is removed before it is delivered, and the loop stops if a callback detaches
// the listener.
void PlacaHxpSimulada::entrega_avisos() {
    while (!avisos_.empty() && ouvinte_) {
        const auto [tipo, alca] = avisos_.front();
        avisos_.pop_front();
        ouvinte_->aviso_hid(tipo, alca);
    }
}

}  // namespace zelvo::plataforma
