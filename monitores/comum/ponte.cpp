// The file bridge's logic.
#include "monitores/comum/ponte.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "monitores/comum/monitor_hxp.h"
#include "placas/numeros.h"

namespace zelvo::monitores {

// Each field is taken from the report by position: bytes 2 to 4 are the analog inputs and bytes 5
// to 8 are the digital ones. For example, analog 255, 0 and 17 with digital 1, 0, 1 and 200 give
// "025500000017010001" followed by "99". The line is 20 characters whenever each analog value fits
// in four digits.
std::string linha_leituras(const placas::RelatorioHid& r) {
    auto digital = [](std::uint8_t b) { return std::min<int>(b, 99); };
    // This is more than the 20 characters the fields make when each one fits its width.
    char texto[64];
    std::snprintf(texto, sizeof texto, "%04d%04d%04d%02d%02d%02d%02d", r[2], r[3], r[4], digital(r[5]), digital(r[6]),
                  digital(r[7]), digital(r[8]));
    return texto;
}

// The 12 blanks let a short or empty line still yield a letter and a four-character argument. For
// example, "L3" gives 'L' and "3" followed by three blanks. An empty line gives the letter ' ',
// which le handles as no command.
LinhaComando divide_linha(std::string_view linha) {
    std::string completa(linha);
    completa.append(12, ' ');
    return {completa[0], completa.substr(1, 4)};
}

// Example: one tick reads "L3" with no line end and nothing read before, so nothing happens. The
// next tick reads "L3" again and counts it; it differs from ultimo_comando_, so it acts. A third
// tick reads "L3" again, matches ultimo_comando_, and gives none.
std::optional<Efeitos> Ponte::le(const LinhaLida& linha, bool conectada) {
    const bool acabada = linha.terminada || lida_antes_ == linha.texto;
    // This is stored before the early return, so every tick compares against the text the tick
    // just before it read.
    lida_antes_ = linha.texto;
    if (!acabada || linha.texto == ultimo_comando_) return std::nullopt;
    // Unknown letters are stored too. So a line that is no command gives its empty result once and
    // then stays quiet until the text changes.
    ultimo_comando_ = linha.texto;
    const LinhaComando c = divide_linha(linha.texto);
    switch (c.letra) {
    case 'L': return saida(c, true, conectada);
    case 'D': return saida(c, false, conectada);
    case 'R': return servo(c, false, conectada);
    case 'S': return servo(c, true, conectada);
    default: return Efeitos{};
    }
}

// Only a whole number from 0 to 7 names an output. "2.5", "8" or text that does not parse give no
// effects at all. The board command is planned first, then the LED and the button, so the picture
// follows what was sent.
Efeitos Ponte::saida(const LinhaComando& c, bool liga, bool conectada) const {
    const auto v = numero_do_texto(c.argumento);
    if (!v || *v < 0 || *v > 7 || *v != std::floor(*v)) return {};
    const int k = static_cast<int>(*v);
    Efeitos e;
    if (conectada) e.push_back(Efeito::envia(liga ? placas::comando_hxp::liga_saida(k) : placas::comando_hxp::desliga_saida(k)));
    e.push_back(Efeito::led(k, liga));
    e.push_back(Efeito::saida(k, liga));
    return e;
}

// The first character of the argument is the servo (1 to 4) and the rest is the angle. For
// example, "S2180" gives argument "2180": servo 2, 180 degrees. Because the argument is four
// characters, the angle text has at most three.
Efeitos Ponte::servo(const LinhaComando& c, bool lento, bool conectada) {
    const char digito = c.argumento[0];
    if (digito < '1' || digito > '4') return {};
    const int n = digito - '0';
    const auto v = numero_do_texto(std::string_view(c.argumento).substr(1));
    if (!v) return {};
    // Only the upper bound is the board's; a negative angle would give another servo's byte.
    const int angulo = std::clamp(placas::inteiro_par(std::min(*v, 180.0)).value_or(0), 0, 180);
    // Servos are numbered 1 to 4, so the five-slot array is indexed directly and slot 0 is never
    // read here.
    const int anterior = angulo_anterior_[static_cast<std::size_t>(n)];
    Efeitos e;
    if (conectada) {
        // A slow move sends servo_lento, waits, sends the previous angle again, waits, and then
        // sends the new angle below.
        if (lento) {
            e.push_back(Efeito::envia(placas::comando_hxp::servo_lento));
            e.push_back(Efeito::espera(espera_servo_ms));
            e.push_back(Efeito::envia(*placas::comando_servo_hxp(n, anterior)));
            e.push_back(Efeito::espera(espera_servo_ms));
        }
        e.push_back(Efeito::envia(*placas::comando_servo_hxp(n, angulo)));
    }
    // The servo's LED (index n - 1) flashes for espera_servo_ms and its output button is painted
    // off. This happens whether or not the board is connected.
    e.push_back(Efeito::led(n - 1, true));
    e.push_back(Efeito::espera(espera_servo_ms));
    e.push_back(Efeito::led(n - 1, false));
    e.push_back(Efeito::saida(n - 1, false));
    e.push_back(Efeito::caixa(n, std::to_string(angulo)));
    // The angle is stored even when nothing was sent, so the next slow move of this servo starts
    // from it.
    angulo_anterior_[static_cast<std::size_t>(n)] = angulo;
    return e;
}

}  // namespace zelvo::monitores
