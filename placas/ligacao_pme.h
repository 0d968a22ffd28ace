#pragma once
// LigacaoPme: the execution window's serial link to the PME board: opening the chosen port,
// writing messages, and the serial timer's tick that turns received frames into readings.

#include <string>
#include <string_view>

#include "placas/quadro_pme.h"
#include "plataforma/porta_serial.h"

namespace zelvo::placas {

class LigacaoPme {
public:
    explicit LigacaoPme(plataforma::PortaSerial& porta) : porta_(porta) {}

    // ABRA_PME. An empty choice is FalhaPlaca 79; a port that cannot be opened 69, which says
    // what to do when this user lacks the right to open it, when another program holds it, and
    // when the chosen virtual board no longer runs. A port already open stays open.
    void abre(const std::string& porta_serial);
    bool aberta() const { return aberta_; }
    // The board has gone since the port opened: a write or a tick's read failed.
    bool perdida() const { return aberta_ && porta_.perdida(); }
    // FalhaPlaca 69 (saying the board no longer answers) when the board is lost, found so by
    // this write or before it.
    void envia(std::string_view mensagem);
    // One tick of the serial timer (every 50 ms while the port is open): three reads, then the
    // frame in them, if any. True when a frame came.
    bool tique();
    // The ticks that real time would have run since the last call, all at once: for a host where
    // time does not pass, which reads a real device only at waits. Everything that arrived
    // meanwhile is read as `analisa_quadros_acumulados` says. True when a frame came.
    bool tiques_acumulados();
    // Reading 0..9 (D1 … A5) for a program: FalhaPlaca 69 once the board is lost, so that a run
    // never goes on with readings that no longer change.
    int leitura(int indice) const;
    const LeiturasPme& leituras() const { return leituras_; }
    void fecha();

private:
    void confere() const;

    plataforma::PortaSerial& porta_;
    bool aberta_ = false;
    LeiturasPme leituras_{};
};

}  // namespace zelvo::placas
