// The HXP board link of a program window.
#include "placas/ligacao_hxp.h"

namespace zelvo::placas {

using plataforma::AvisoHid;

LigacaoHxp::~LigacaoHxp() {
    // Disconnects only when encerra() has not already done so.
    if (conectada_) hid_.desconecta();
}

void LigacaoHxp::conecta() {
    // Each connection starts from a fresh, default panel, so nothing from an earlier run stays
    // lit.
    painel_ = PainelPlaca{};
    // The flag is set before connecting, so the destructor disconnects even if encerra() is never
    // called.
    conectada_ = true;
    hid_.conecta(*this);
    avisa();
}

void LigacaoHxp::encerra() {
    if (!conectada_) return;
    // The end command goes out while the HID layer is still connected, since that is the only time
    // it can be written.
    envia(comando_hxp::fim_execucao);
    hid_.desconecta();
    conectada_ = false;
    modo_ = ModoSondagem::Nenhum;
    avisa();
}

void LigacaoHxp::envia(int comando) { hid_.escreve(id_fabricante_hxp, id_produto_hxp, relatorio_saida(comando)); }

void LigacaoHxp::tique_sondagem() {
    // Modes that have no polling command give 0, and nothing is sent.
    if (const int c = comando_sondagem(modo_)) envia(c);
}

void LigacaoHxp::muda_sondagem(bool ative, TipoEntradas tipo) {
    // Changes to polling are ignored until the board has announced itself as plugged.
    if (placa_conectada_ != 1) return;
    modo_ = muda_modo(modo_, ative, tipo);
    avisa();
}

void LigacaoHxp::acende_led(int n, bool aceso) {
    // n must index one of the eight LEDs that the panel draws (0 to 7); it is not checked.
    painel_.leds[static_cast<std::size_t>(n)] = aceso;
    avisa();
}

bool LigacaoHxp::eh_placa(plataforma::AlcaHid alca) const {
    return hid_.id_fabricante(alca) == id_fabricante_hxp && hid_.id_produto(alca) == id_produto_hxp;
}

void LigacaoHxp::aviso_hid(AvisoHid tipo, plataforma::AlcaHid alca) {
    switch (tipo) {
    case AvisoHid::Conectado:
        // Arrivals and departures of other HID devices change nothing and cause no notice.
        if (!eh_placa(alca)) return;
        painel_.energia = true;
        painel_.reset = false;
        painel_.rotulos = true;
        placa_conectada_ = 1;
        // A freshly plugged board starts out polling every input.
        modo_ = ModoSondagem::Todos;
        break;
    case AvisoHid::Desconectado:
        if (!eh_placa(alca)) return;
        placa_conectada_ = 0;
        painel_.marcas = {};
        painel_.leds = {};
        painel_.energia = false;
        painel_.reset = true;
        painel_.rotulos = false;
        modo_ = ModoSondagem::Nenhum;
        break;
    case AvisoHid::Mudou:
        // A change in the devices turns on read notifications for the board's handle, if one is
        // found.
        hid_.notifica_leitura(hid_.alca(id_fabricante_hxp, id_produto_hxp), true);
        return;
    case AvisoHid::Leitura:
        le_relatorio(alca);
        return;
    }
    avisa();
}

void LigacaoHxp::le_relatorio(plataforma::AlcaHid alca) {
    // A report is taken whole or not at all: a failed read leaves the last good one.
    RelatorioHid lido{};
    if (!hid_.le(alca, lido)) return;
    relatorio_ = lido;
    // The report is always kept for ANALOGICA and DIGITAL. The panel's labels follow it only after
    // MOSTRA_PLACA.
    if (placa_visivel_ != 1) return;
    for (std::size_t k = 0; k < 4; ++k) {
        // Byte 5 + k is DIGITAL k + 1. A value of 0 shows "0" and lights the switch's marker.
        const bool baixa = relatorio_[5 + k] == 0;
        painel_.digitais[k] = baixa ? "0" : "1";
        painel_.marcas[k] = baixa;
    }
    // Byte 2 + k is ANALOGICA k + 1: for example, a byte of 128 shows " 128".
    for (std::size_t k = 0; k < 3; ++k) painel_.analogicas[k] = " " + std::to_string(relatorio_[2 + k]);
    avisa();
}

}  // namespace zelvo::placas
