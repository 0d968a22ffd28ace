#pragma once
// PainelPlaca: what the board panel (frmplaca) shows, kept by the HXP link and the statements;
// the panel window only paints it.

#include <array>
#include <string>

namespace zelvo::placas {

struct PainelPlaca {
    std::array<bool, 8> leds{};     // outputs 0..7 lit
    bool energia = false;           // power LED: the board is attached
    bool reset = false;             // the board went away
    bool rotulos = false;           // value labels shown
    std::array<bool, 4> marcas{};   // input marker k shown: digital input k is low
    std::array<std::string, 4> digitais{};   // "0" / "1"
    std::array<std::string, 3> analogicas{}; // " 128"
    friend bool operator==(const PainelPlaca&, const PainelPlaca&) = default;
};

}  // namespace zelvo::placas
