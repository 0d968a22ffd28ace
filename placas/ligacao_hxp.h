#pragma once
// LigacaoHxp: a program window's link to the HXP board: it connects to the HID layer, follows
// the board's arrival and departure, keeps the last input report and the panel's state, polls
// the readings in the chosen mode and sends commands. The execution window, hidmonitor and
// hidbridge each hold one.

#include <functional>

#include "placas/hxp.h"
#include "placas/painel_placa.h"
#include "placas/sondagem.h"
#include "plataforma/biblioteca_hid.h"

namespace zelvo::placas {

class LigacaoHxp : public plataforma::OuvinteHid {
public:
    explicit LigacaoHxp(plataforma::BibliotecaHid& hid) : hid_(hid) {}
    ~LigacaoHxp() override;
    LigacaoHxp(const LigacaoHxp&) = delete;
    LigacaoHxp& operator=(const LigacaoHxp&) = delete;

    // The window is built: the panel's parts hidden, notifications start (an attached board is
    // announced as plugged).
    void conecta();
    // The window closes: command 24, no more notifications, no polling.
    void encerra();

    // Sends one command as an output report (dropped by the HID layer when no board is there).
    void envia(int comando);
    // One tick of the polling timer of the current mode.
    void tique_sondagem();
    void muda_sondagem(bool ative, TipoEntradas tipo);
    ModoSondagem modo() const { return modo_; }

    int placa_conectada() const { return placa_conectada_; }
    // The last input report read whole (zeros before the first).
    const RelatorioHid& relatorio() const { return relatorio_; }
    // ANALOGICA n (1..3) and DIGITAL n (1..4).
    int analogica(int n) const { return relatorio_[static_cast<std::size_t>(n) + 1]; }
    int digital(int n) const { return relatorio_[static_cast<std::size_t>(n) + 4]; }

    // MOSTRA_PLACA: from now on the panel's labels follow the readings.
    void mostra_painel() { placa_visivel_ = 1; }
    int placa_visivel() const { return placa_visivel_; }
    const PainelPlaca& painel() const { return painel_; }
    void acende_led(int n, bool aceso);

    // Called after every change the window shows: panel, connection, polling mode.
    std::function<void()> ao_mudar;

    void aviso_hid(plataforma::AvisoHid tipo, plataforma::AlcaHid alca) override;

private:
    bool eh_placa(plataforma::AlcaHid alca) const;
    void le_relatorio(plataforma::AlcaHid alca);
    void avisa() { if (ao_mudar) ao_mudar(); }

    plataforma::BibliotecaHid& hid_;
    bool conectada_ = false;
    int placa_conectada_ = 0;
    int placa_visivel_ = 0;
    ModoSondagem modo_ = ModoSondagem::Nenhum;
    RelatorioHid relatorio_{};
    PainelPlaca painel_;
};

}  // namespace zelvo::placas
