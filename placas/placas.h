#pragma once
// Placas: the boards of one execution window: the HXP link, the PME link and the statements over
// them, from the window's building (the HXP board is connected) to the run's end (command 24,
// the port closed). The links the host gives may be absent: then no HXP board is ever attached
// and no serial port opens.

#include <functional>
#include <memory>

#include "placas/comandos_placa.h"
#include "placas/ligacao_hxp.h"
#include "placas/ligacao_pme.h"

namespace zelvo::placas {

class Placas {
public:
    // `pausa` waits the servo statements' milliseconds.
    Placas(plataforma::BibliotecaHid* hid, plataforma::PortaSerial* porta, std::function<void(int)> pausa);
    ~Placas();
    Placas(const Placas&) = delete;
    Placas& operator=(const Placas&) = delete;

    // The execution window is built: the HXP link connects (an attached board is announced).
    void conecta();
    // The run has ended: an attached HXP board gets command 24, notifications and polling stop,
    // the serial timer stops and the port closes. Runs once.
    void encerra();

    LigacaoHxp& hxp() { return hxp_; }
    const LigacaoHxp& hxp() const { return hxp_; }
    LigacaoPme& pme() { return pme_; }
    const LigacaoPme& pme() const { return pme_; }
    ComandosPlaca& comandos() { return comandos_; }

    // What programs read: PME_D1 … PME_A5 (index 0..9; FalhaPlaca 69 once the PME board is
    // lost), ANALOGICA n, DIGITAL n, ESTADO_USB.
    int leitura_pme(int indice) const { return pme_.leitura(indice); }
    int analogica(int n) const { return hxp_.analogica(n); }
    int digital(int n) const { return hxp_.digital(n); }
    int estado_usb() const { return hxp_.placa_conectada(); }

private:
    std::unique_ptr<plataforma::BibliotecaHid> hid_ausente_;
    std::unique_ptr<plataforma::PortaSerial> porta_ausente_;
    LigacaoHxp hxp_;
    LigacaoPme pme_;
    ComandosPlaca comandos_;
    bool encerrada_ = false;
};

}  // namespace zelvo::placas
