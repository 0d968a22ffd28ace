// The HXP board's reports and command codes.
#include "placas/hxp.h"

#include "placas/falha_placa.h"
#include "placas/numeros.h"

namespace zelvo::placas {

RelatorioHid relatorio_saida(int comando) {
    // Every byte except the command is zero, report ID included, and the command keeps only its
    // low byte.
    RelatorioHid r{};
    r[1] = static_cast<std::uint8_t>(comando);
    return r;
}

// Worked examples: servo 4 at 90° gives 32 + 15 = 47, and servo 1 at 100° gives 64 + round(33.33)
// = 97; a servo outside 1..4 gives nullopt rather than a failure.
std::optional<int> comando_servo_hxp(int servo, double angulo) {
    int base = 0;
    double divisor = 3;
    switch (servo) {
    case 1: base = 64; break;
    case 2: base = 128; break;
    case 3: base = 192; break;
    case 4: base = 32; divisor = 6; break;
    default: return std::nullopt;
    }
    const auto quociente = inteiro_par(angulo / divisor);
    if (!quociente || base + *quociente < 0 || base + *quociente > 255) throw FalhaPlaca(erro::run_time);
    return base + *quociente;
}

}  // namespace zelvo::placas
