#pragma once
// ComandosPlaca: the board statements (P_SAIDAS, LIGA_SAIDA, DESLIGA_SAIDA, SERVO_MOTOR_n,
// LSERVO_MOTOR_n, ABRA_PME, ATIVE, DESATIVE) over the two links. After ABRA_PME they talk to
// the PME board, otherwise to the HXP board. Values come already worked out by the interpreter;
// a statement that cannot be carried out throws FalhaPlaca.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "placas/ligacao_hxp.h"
#include "placas/ligacao_pme.h"
#include "placas/protocolo_pme.h"

namespace zelvo::placas {

class ComandosPlaca {
public:
    // `pausa` waits the milliseconds of the servo statements (a host where time does not pass
    // gives one that returns at once).
    ComandosPlaca(LigacaoHxp& hxp, LigacaoPme& pme, std::function<void(int)> pausa)
        : hxp_(hxp), pme_(pme), pausa_(std::move(pausa)) {}

    void abra_pme(const std::string& porta_serial) { pme_.abre(porta_serial); }
    bool pme_aberta() const { return pme_.aberta(); }

    void p_saidas(double padrao);
    // LIGA_SAIDA / DESLIGA_SAIDA: output 0..7 (whole, halves to even); any other sends nothing.
    void saida(double numero, bool liga);
    // SERVO_MOTOR_n (lento false) and LSERVO_MOTOR_n, n = 1..5.
    void servo(int n, double angulo, bool lento);
    // ATIVE / DESATIVE with their argument text (upper case); a wrong one is FalhaPlaca 17.
    void sondagem(std::string_view argumento, bool ative);

private:
    void servo_hxp(int n, double angulo, bool lento);

    LigacaoHxp& hxp_;
    LigacaoPme& pme_;
    std::function<void(int)> pausa_;
    PadraoSaidas padrao_;
    // Servos 1..4 at [1..4]: the angle as commanded (at most 180), not made whole, so that the
    // slow move's first position is rounded once like any other.
    std::array<double, 5> angulo_anterior_{};
};

}  // namespace zelvo::placas
