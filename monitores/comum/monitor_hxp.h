#pragma once
// What the HXP board's monitor windows (hidmonitor, hidbridge) decide: the outputs' commands,
// the servo angles of the boxes and bars, and the plug-in animation of the LEDs.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "monitores/comum/efeitos.h"

namespace zelvo::monitores {

// The number a box or a line holds: blanks skipped, an optional sign, digits with an optional
// decimal point (as the boards' texts are read); none when the text holds no number.
std::optional<double> numero_do_texto(std::string_view texto);

// The step of an HXP servo: 3 degrees for servos 1 to 3, 6 for servo 4.
int passo_servo(int servo);

// A box's angle rounded to its servo's step: the whole part of (v / step + 0.5), times the step;
// none when v is below 0 or above 180.
std::optional<int> angulo_no_passo(int servo, double v);

// An output button pressed: on when it was off (command 2k + 1), else off (2k + 2).
Efeitos alterna_saida(int k, bool estava_ligada);

// hidmonitor's servo move to an angle already on the step: the LED of the shared output lit,
// the command, the bar, then after 100 ms the LED dark and the output button grey.
Efeitos move_servo_monitor(int servo, int angulo);

// hidbridge's "OK" of a servo box: the command for the whole part of v / step (no rounding to
// the step), the same flash; nothing when v is below 0 or above 180.
Efeitos ok_servo_ponte(int servo, double v);

// The box text of a rounded angle: the number with one leading blank.
std::string texto_caixa(int angulo);

// The LEDs lit at each 100 ms step of the plug-in animation: the pairs (0, 7), (1, 6), (2, 5),
// (3, 4) going in and out, then all eight, then none.
using LedsAcesos = std::array<bool, 8>;
const std::array<LedsAcesos, 9>& animacao_conexao();

}  // namespace zelvo::monitores
