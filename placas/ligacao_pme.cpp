// The serial link to the PME board.
#include "placas/ligacao_pme.h"

#include "placas/falha_placa.h"

namespace zelvo::placas {

void LigacaoPme::abre(const std::string& porta_serial) {
    if (porta_serial.empty()) throw FalhaPlaca(erro::porta_serial_nao_selecionada);
    if (aberta_) return;
    switch (porta_.abre(porta_serial)) {
    case plataforma::AberturaPorta::Aberta:
        aberta_ = true;
        return;
    case plataforma::AberturaPorta::SemPermissao:
        // Windows-1252 text: "ã" is 0xE3, "á" 0xE1.
        throw FalhaPlaca(erro::run_time,
                         " Sem permiss\xE3o para abrir a porta serial " + porta_serial +
                             ". Inclua seu usu\xE1rio no grupo dialout (sudo adduser SEU_USUARIO dialout) "
                             "e entre de novo na sess\xE3o.");
    case plataforma::AberturaPorta::Falhou:
        break;
    }
    throw FalhaPlaca(erro::run_time);
}

void LigacaoPme::confere() const {
    // Windows-1252 text: "ã" is 0xE3.
    if (perdida())
        throw FalhaPlaca(erro::run_time,
                         " A placa PME n\xE3o responde mais (conex\xE3o perdida). Reinicie a placa e execute o "
                         "programa de novo.");
}

void LigacaoPme::envia(std::string_view mensagem) {
    if (!aberta_) return;
    confere();
    porta_.escreve(mensagem);
    confere();
}

bool LigacaoPme::tique() {
    if (!aberta_ || porta_.perdida()) return false;
    porta_.tique();
    std::string recebido = porta_.le();
    recebido += porta_.le();
    recebido += porta_.le();
    return !porta_.perdida() && analisa_quadro(recebido, leituras_);
}

bool LigacaoPme::tiques_acumulados() {
    if (!aberta_ || porta_.perdida()) return false;
    const std::string recebido = porta_.le();
    return !porta_.perdida() && analisa_quadros_acumulados(recebido, leituras_);
}

int LigacaoPme::leitura(int indice) const {
    confere();
    return leituras_[static_cast<std::size_t>(indice)];
}

void LigacaoPme::fecha() {
    if (aberta_) porta_.fecha();
    aberta_ = false;
}

}  // namespace zelvo::placas
