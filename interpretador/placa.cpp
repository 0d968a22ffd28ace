// The board statements: ABRA_PME, P_SAIDAS, LIGA_SAIDA, DESLIGA_SAIDA, the servos, ATIVE,
// DESATIVE and MOSTRA_PLACA, carried out by the boards library over the host's links.
#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "interpretador/decodificacao.h"
#include "interpretador/interpretador.h"
#include "placas/falha_placa.h"

namespace zelvo {

// CORBOTAO and MOSTRA_PLACA return before the try block, so only the commands after it have their
// FalhaPlaca turned into an interpreter failure.
void Interpretador::comandos_placa(const Decodificada& d) {
    const std::string& p = d.palavra_chave;
    if (p == "CORBOTAO" || p == "CORBOTÃO"_cp) {
        cor_botao(d);
        return;
    }
    if (p == "MOSTRA_PLACA") {
        placas_->hxp().mostra_painel();
        hospedeiro_.mostra_placa();
        return;
    }
    // Reads the argument as a number, handing `padrao` to valor_de_argumento as the default: 99
    // for the output commands, 0 for the servos.
    auto valor = [&](int padrao) { return valor_de_argumento(d.argumento, Decimal::de_inteiro(padrao)).para_double(); };
    placas::ComandosPlaca& comandos = placas_->comandos();
    try {
        if (p == "ABRA_PME") {
            comandos.abra_pme(hospedeiro_.porta_escolhida());
        } else if (p == "P_SAIDAS" || p == "P_SAÍDAS"_cp) {
            comandos.p_saidas(valor(99));
        } else if (p == "LIGA_SAIDA" || p == "LIGA_SAÍDA"_cp) {
            comandos.saida(valor(99), true);
        } else if (p == "DESLIGA_SAIDA" || p == "DESLIGA_SAÍDA"_cp) {
            comandos.saida(valor(99), false);
        } else {
            // SERVO_MOTOR_1 … SERVO_MOTOR_5 and LSERVO_MOTOR_1 … LSERVO_MOTOR_5.
            comandos.servo(p.back() - '0', valor(0), p.front() == 'L');
        }
    } catch (const placas::FalhaPlaca& f) {
        falha(f.codigo, f.detalhe);
    }
}

void Interpretador::ative(const Decodificada& d) {
    try {
        // ATIVE and DESATIVE share this path; the flag is true only for Comando::Ative.
        placas_->comandos().sondagem(d.argumento, d.tipo == Comando::Ative);
    } catch (const placas::FalhaPlaca& f) {
        falha(f.codigo, f.detalhe);
    }
}

}  // namespace zelvo
