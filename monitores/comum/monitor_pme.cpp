// pmemonitor's decisions.
#include "monitores/comum/monitor_pme.h"

#include <cmath>

#include "placas/protocolo_pme.h"

namespace zelvo::monitores {

Efeitos alterna_saida_pme(int k, bool estava_ligada) {
    const bool liga = !estava_ligada;
    // The message is sent first, then the button colour and the LED follow.
    return {Efeito::mensagem(placas::mensagem_saida(k, liga)), Efeito::saida(k, liga), Efeito::led(k, liga)};
}

Efeitos servo_pme(int servo, double v, bool barra) {
    if (v < 0 || v > 180) return {};
    // Truncated, with no step: v = 45.9 gives 45. The range is checked first, so the angle is
    // always 0 to 180. The bar is set only when `barra` is true.
    const int angulo = static_cast<int>(std::floor(v));
    Efeitos e{Efeito::led(servo - 1, true), Efeito::mensagem(placas::mensagem_servo(servo, angulo, false))};
    if (barra) e.push_back(Efeito::barra(servo, angulo));
    e.push_back(Efeito::espera(espera_servo_ms));
    e.push_back(Efeito::led(servo - 1, false));
    e.push_back(Efeito::saida(servo - 1, false));
    return e;
}

}  // namespace zelvo::monitores
