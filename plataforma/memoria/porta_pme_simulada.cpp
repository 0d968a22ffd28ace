// The simulated PME port and the message log.
#include "plataforma/memoria/porta_pme_simulada.h"

#include "placas/protocolo_pme.h"
#include "plataforma/arquivos.h"

namespace zelvo::plataforma {

void PortaPmeSimulada::tique() {
    // What a tick receives is only that tick's line: an earlier one left unread is gone.
    chegou_.clear();
    if (proximo_ < por_tique_.size()) chegou_ = por_tique_[proximo_];
    ++proximo_;
}

void PortaRegistrada::escreve(std::string_view bytes) {
    registro_.escreve(placas::escapa_registro(bytes));
    porta_->escreve(bytes);
}

std::vector<std::string> le_entradas_pme(std::string_view texto) {
    std::vector<std::string> linhas = divide_linhas(texto);
    for (std::string& linha : linhas) linha = placas::desescapa_registro(linha);
    return linhas;
}

}  // namespace zelvo::plataforma
