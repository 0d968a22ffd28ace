#pragma once
// PlacasExec: the boards of zelvo-exec, chosen by environment variables (ZELVO_PME,
// ZELVO_PME_REGISTRO, ZELVO_PME_ENTRADA, ZELVO_HID, ZELVO_HID_REGISTRO, ZELVO_HID_ESTADO). Time
// does not pass here: the board timers tick once at each wait, in a fixed order. A real serial
// port comes from the Qt module.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plataforma/biblioteca_hid.h"
#include "plataforma/memoria/placa_hxp_simulada.h"
#include "plataforma/porta_serial.h"

namespace zelvo {

namespace placas {
class Placas;
}
namespace plataforma {
class BibliotecaHidapi;
}

class PlacasExec {
public:
    // Reads the variables and creates the log files empty. On bad input (an unreadable input or
    // state file, a state line that is no state, a real port without the Qt module) `erro()` says
    // why and nothing else may be used.
    PlacasExec();
    ~PlacasExec();

    const std::string& erro() const { return erro_; }

    plataforma::BibliotecaHid* biblioteca_hid();
    // Null when no port is chosen.
    plataforma::PortaSerial* porta_pme() { return porta_.get(); }
    const std::string& porta_escolhida() const { return porta_escolhida_; }

    // The execution window was built: the notifications of a board attached from the start.
    void janela_construida();
    // Before each wait: the next state line (its notifications handled), one Timer_serial tick
    // (with a real device, the ticks of the real time since the last wait, at once), one tick of
    // the HXP polling timer that runs (its answer read at once).
    void antes_de_esperar(placas::Placas& placas);

private:
    std::string erro_;
    std::string porta_escolhida_;
    std::unique_ptr<plataforma::PortaSerial> porta_;
    bool dispositivo_real_ = false;  // ZELVO_PME names a serial device
    std::unique_ptr<plataforma::PlacaHxpSimulada> simulada_;
    std::unique_ptr<plataforma::BibliotecaHidapi> hidapi_;
    std::chrono::steady_clock::time_point ultima_lista_ = std::chrono::steady_clock::now();
    // Lines 2, 3, … of ZELVO_HID_ESTADO, applied one per wait; none for an empty line.
    std::vector<std::optional<plataforma::EstadoHxpSimulada>> estados_;
    std::size_t proximo_estado_ = 0;
};

}  // namespace zelvo
