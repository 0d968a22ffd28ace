// The HXP monitors' decisions.
#include "monitores/comum/monitor_hxp.h"

#include <cmath>

#include "placas/hxp.h"
#include "placas/numeros.h"

namespace zelvo::monitores {

std::optional<double> numero_do_texto(std::string_view texto) {
    std::size_t i = 0;
    auto branco = [&] { return i < texto.size() && (texto[i] == ' ' || texto[i] == '\t'); };
    auto digito = [&](std::size_t j) { return j < texto.size() && texto[j] >= '0' && texto[j] <= '9'; };
    while (branco()) ++i;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) ++i;
    while (branco()) ++i;
    // A number must start after the blanks and the sign: a digit, or a point followed by a digit.
    // So "- .5" is accepted, while "." and "abc" give none. Only then is the whole text handed to
    // valor_inicial.
    if (!digito(i) && !(i < texto.size() && texto[i] == '.' && digito(i + 1))) return std::nullopt;
    const double v = placas::valor_inicial(texto);
    // An infinite or NaN reading is refused as well.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

int passo_servo(int servo) { return servo == 4 ? 6 : 3; }

// The range is checked before rounding. Servo 1, v = 10: 10 / 3 + 0.5 = 3.83, floored to 3, gives
// 9. Servo 4, v = 180: 30.5 floored to 30 gives 180.
std::optional<int> angulo_no_passo(int servo, double v) {
    if (v < 0 || v > 180) return std::nullopt;
    const int passo = passo_servo(servo);
    return static_cast<int>(std::floor(v / passo + 0.5)) * passo;
}

Efeitos alterna_saida(int k, bool estava_ligada) {
    const bool liga = !estava_ligada;
    return {Efeito::saida(k, liga), Efeito::led(k, liga),
            Efeito::envia(liga ? placas::comando_hxp::liga_saida(k) : placas::comando_hxp::desliga_saida(k))};
}

namespace {

// The servo shares the pin of output servo − 1: its LED flashes and the output reads off after.
Efeitos pisca(int servo, int comando, std::optional<int> barra) {
    // The LED index is servo − 1, so servo 1 flashes LED 0.
    Efeitos e{Efeito::led(servo - 1, true), Efeito::envia(comando)};
    if (barra) e.push_back(Efeito::barra(servo, *barra));
    e.push_back(Efeito::espera(espera_servo_ms));
    e.push_back(Efeito::led(servo - 1, false));
    e.push_back(Efeito::saida(servo - 1, false));
    return e;
}

}  // namespace

Efeitos move_servo_monitor(int servo, int angulo) {
    // The optional from comando_servo_hxp is dereferenced without a check, so the angle must be
    // one it accepts.
    return pisca(servo, *placas::comando_servo_hxp(servo, angulo), angulo);
}

Efeitos ok_servo_ponte(int servo, double v) {
    if (v < 0 || v > 180) return {};
    const int passo = passo_servo(servo);
    // The value is truncated, not rounded: servo 1 with v = 11.9 gives floor(3.97) = 3, so 9,
    // where angulo_no_passo would give 12. No bar effect is added.
    const int inteiro = static_cast<int>(std::floor(v / passo)) * passo;
    return pisca(servo, *placas::comando_servo_hxp(servo, inteiro), std::nullopt);
}

std::string texto_caixa(int angulo) { return " " + std::to_string(angulo); }

const std::array<LedsAcesos, 9>& animacao_conexao() {
    static const std::array<LedsAcesos, 9> passos = [] {
        std::array<LedsAcesos, 9> p{};
        // Steps 0 to 6 each light the pair (k, 7 − k) for k from this table. Step 7 lights all
        // eight. Step 8 keeps the all-false value from p{}. The table is built once, on the first
        // call.
        const int pares[7] = {0, 1, 2, 3, 2, 1, 0};
        for (std::size_t i = 0; i < 7; ++i) {
            p[i][static_cast<std::size_t>(pares[i])] = true;
            p[i][static_cast<std::size_t>(7 - pares[i])] = true;
        }
        p[7].fill(true);
        return p;
    }();
    return passos;
}

}  // namespace zelvo::monitores
