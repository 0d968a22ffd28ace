#pragma once
// Efeito: one thing a board program does in answer to a click, a command line or a board event
// (send a command, wait, light a LED, colour an output button, write a servo box or bar). The
// logic plans a list of them; the window carries them out in order, its waits on timers.

#include <string>
#include <vector>

namespace zelvo::monitores {

struct Efeito {
    enum class Tipo {
        Envia,   // numero: the HXP command byte
        Mensagem,  // texto: a PME message
        Espera,  // numero: milliseconds before the next effect
        Led,     // numero: LED 0..7 of the board picture, lit or dark
        Saida,   // numero: output button 0..7, in its "on" colour or grey
        Caixa,   // numero: servo 1..n, texto: the angle box's new text
        Barra,   // numero: servo 1..n, valor: the bar's new position
    };
    Tipo tipo = Tipo::Envia;
    int numero = 0;
    bool ligado = false;
    int valor = 0;
    std::string texto;
    friend bool operator==(const Efeito&, const Efeito&) = default;

    static Efeito envia(int comando) { return {Tipo::Envia, comando, false, 0, {}}; }
    static Efeito mensagem(std::string texto) { return {Tipo::Mensagem, 0, false, 0, std::move(texto)}; }
    static Efeito espera(int ms) { return {Tipo::Espera, ms, false, 0, {}}; }
    static Efeito led(int n, bool aceso) { return {Tipo::Led, n, aceso, 0, {}}; }
    static Efeito saida(int n, bool ligada) { return {Tipo::Saida, n, ligada, 0, {}}; }
    static Efeito caixa(int servo, std::string texto) { return {Tipo::Caixa, servo, false, 0, std::move(texto)}; }
    static Efeito barra(int servo, int valor) { return {Tipo::Barra, servo, false, valor, {}}; }
};

using Efeitos = std::vector<Efeito>;

// What the servo flashes wait, and how long the reset marker stays.
inline constexpr int espera_servo_ms = 100;
inline constexpr int espera_reset_ms = 1000;

}  // namespace zelvo::monitores
