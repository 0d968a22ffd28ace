#pragma once
// What pmemonitor decides: the messages of its output buttons and servos, and the colours of
// its outputs.

#include "monitores/comum/efeitos.h"

namespace zelvo::monitores {

// Outputs 0 to 4 show light green when on, 5 to 7 yellow.
inline bool saida_pme_verde(int k) { return k <= 4; }

// An output button pressed: "@S" + k + "L *" when it was off, else "@S" + k + "D *".
Efeitos alterna_saida_pme(int k, bool estava_ligada);

// Servo 1..5 to the angle of its box (`barra`: the bar is set to it) or of its bar: the LED of
// output servo − 1 lit, "@B" + servo + the angle's two characters + "*", then after 100 ms the
// LED dark and that output off. Nothing when v is below 0 or above 180.
Efeitos servo_pme(int servo, double v, bool barra);

}  // namespace zelvo::monitores
