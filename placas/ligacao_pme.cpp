// The serial link to the PME board.
#include "placas/ligacao_pme.h"

#include "placas/falha_placa.h"
#include "placas/placas_virtuais.h"

namespace zelvo::placas {

namespace {

// Windows-1252 texts: "ã" is 0xE3, "á" 0xE1, "ç" 0xE7.
FalhaPlaca placa_encerrada(const std::string& porta_serial) {
    return FalhaPlaca(erro::run_time, " A placa PME virtual " + porta_serial +
                                          " n\xE3o est\xE1 mais em execu\xE7\xE3o. Inicie o pmevirtual de novo e "
                                          "escolha a placa na janela Portas Seriais.");
}

}  // namespace

void LigacaoPme::abre(const std::string& porta_serial) {
    if (porta_serial.empty()) throw FalhaPlaca(erro::porta_serial_nao_selecionada);
    if (aberta_) return;
    // A virtual board's entry opens only while its board runs: the link a killed board left may
    // lead to a terminal that some other program holds by now.
    const auto dispositivo = dispositivo_da_porta(porta_serial);
    if (!dispositivo) throw placa_encerrada(porta_serial);
    switch (porta_.abre(*dispositivo)) {
    case plataforma::AberturaPorta::Aberta:
        // Asked again once open: the board may have ended in between.
        if (dispositivo_da_porta(porta_serial) != dispositivo) {
            porta_.fecha();
            throw placa_encerrada(porta_serial);
        }
        aberta_ = true;
        return;
    case plataforma::AberturaPorta::SemPermissao:
        throw FalhaPlaca(erro::run_time,
                         " Sem permiss\xE3o para abrir a porta serial " + porta_serial +
                             ". Inclua seu usu\xE1rio no grupo dialout (sudo adduser SEU_USUARIO dialout) "
                             "e entre de novo na sess\xE3o.");
    case plataforma::AberturaPorta::Ocupada:
        throw FalhaPlaca(erro::run_time, " A porta serial " + porta_serial +
                                             " est\xE1 em uso por outro programa. Feche-o (ou encerre a outra "
                                             "execu\xE7\xE3o) e tente de novo.");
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
