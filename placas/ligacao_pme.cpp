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

void LigacaoPme::envia(std::string_view mensagem) {
    if (aberta_) porta_.escreve(mensagem);
}

bool LigacaoPme::tique() {
    if (!aberta_) return false;
    porta_.tique();
    std::string recebido = porta_.le();
    recebido += porta_.le();
    recebido += porta_.le();
    return analisa_quadro(recebido, leituras_);
}

void LigacaoPme::fecha() {
    if (aberta_) porta_.fecha();
    aberta_ = false;
}

}  // namespace zelvo::placas
