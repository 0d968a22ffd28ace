// The board statements over the PME and HXP links.
#include "placas/comandos_placa.h"

#include <algorithm>

#include "placas/falha_placa.h"
#include "placas/numeros.h"

namespace zelvo::placas {

namespace {
constexpr int pausa_servo_ms = 100;
}

void ComandosPlaca::p_saidas(double valor) {
    if (pme_.aberta()) {
        if (const auto m = padrao_.mensagem(valor)) pme_.envia(*m);
        return;
    }
    const auto inteiro = inteiro_par(valor);
    if (!inteiro) throw FalhaPlaca(erro::run_time);
    int v = *inteiro;
    for (int k = 0; k < 8; ++k) {
        const bool ligada = v % 2 == 1;
        v /= 2;
        hxp_.envia(ligada ? comando_hxp::liga_saida(k) : comando_hxp::desliga_saida(k));
        hxp_.acende_led(k, ligada);
    }
}

void ComandosPlaca::saida(double numero, bool liga) {
    const auto n = inteiro_par(numero);
    if (!n || *n < 0 || *n > 7) return;
    if (pme_.aberta()) {
        pme_.envia(mensagem_saida(*n, liga));
        return;
    }
    hxp_.envia(liga ? comando_hxp::liga_saida(*n) : comando_hxp::desliga_saida(*n));
    hxp_.acende_led(*n, liga);
}

void ComandosPlaca::servo(int n, double angulo, bool lento) {
    // The PME message needs a whole angle; the HXP command rounds only its quotient. A negative
    // angle fails here on both boards.
    const int inteiro = angulo_servo(angulo);
    const double a = std::min(angulo, 180.0);
    if (pme_.aberta()) {
        pme_.envia(mensagem_servo(n, inteiro, lento));
        pausa_(pausa_servo_ms);
    } else {
        // Servo 5 has no command on this board: nothing is sent and no time passes.
        if (n == 5) return;
        servo_hxp(n, a, lento);
    }
    if (n == 5) return;
    hxp_.acende_led(n - 1, false);
    angulo_anterior_[static_cast<std::size_t>(n)] = a;
}

void ComandosPlaca::servo_hxp(int n, double angulo, bool lento) {
    const int comando = *comando_servo_hxp(n, angulo);
    if (lento) {
        // Checked before anything is sent, so that a failure leaves no half sequence.
        const int anterior = *comando_servo_hxp(n, angulo_anterior_[static_cast<std::size_t>(n)]);
        hxp_.envia(comando_hxp::servo_lento);
        pausa_(pausa_servo_ms);
        hxp_.envia(anterior);
        pausa_(pausa_servo_ms);
    }
    hxp_.envia(comando);
    hxp_.acende_led(n - 1, true);
    pausa_(pausa_servo_ms);
}

void ComandosPlaca::sondagem(std::string_view argumento, bool ative) {
    TipoEntradas tipo{};
    if (!le_tipo_entradas(argumento, tipo)) throw FalhaPlaca(erro::expressao_invalida);
    hxp_.muda_sondagem(ative, tipo);
}

}  // namespace zelvo::placas
