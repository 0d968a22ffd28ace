// The simulated PME port and the message log.
#include "plataforma/memoria/porta_pme_simulada.h"

#include <iterator>

#include "placas/protocolo_pme.h"

namespace zelvo::plataforma {

void PortaPmeSimulada::tique() {
    // What a tick receives is only that tick's line: an earlier one left unread is gone.
    chegou_.clear();
    if (proximo_ < por_tique_.size()) chegou_ = por_tique_[proximo_];
    ++proximo_;
}

PortaRegistrada::PortaRegistrada(std::unique_ptr<PortaSerial> porta, const std::filesystem::path& registro)
    : porta_(std::move(porta)), registro_(registro, std::ios::binary | std::ios::trunc) {}

void PortaRegistrada::escreve(std::string_view bytes) {
    registro_ << placas::escapa_registro(bytes) << '\n' << std::flush;
    porta_->escreve(bytes);
}

std::optional<std::vector<std::string>> le_entradas_pme(const std::filesystem::path& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    if (!f) return std::nullopt;
    const std::string texto{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        auto fim = texto.find('\n', inicio);
        if (fim == std::string::npos) fim = texto.size();
        std::string_view linha(texto.data() + inicio, fim - inicio);
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        linhas.push_back(placas::desescapa_registro(linha));
        inicio = fim + 1;
    }
    return linhas;
}

}  // namespace zelvo::plataforma
