#pragma once
// hidmonitor's window, "Plataforma Zelvo Experimental": the HXP board by hand. Output buttons,
// four servos each with an angle box, a bar and a button, the inputs as they are read, and the
// board picture. Closing sends command 24 and shows the reset marker for a second.

#include "monitores/comum_qt/janela_hxp.h"

namespace zelvo::monitores {

class JanelaMonitorHxp : public JanelaHxp {
public:
    explicit JanelaMonitorHxp(QWidget* pai = nullptr);

    QLineEdit* caixa(int servo) const { return servos_->caixa(servo); }
    QScrollBar* barra(int servo) const { return servos_->barra(servo); }
    QPushButton* botao_servo(int servo) const { return servos_->botao(servo); }

protected:
    void aplica_servo(const Efeito& efeito) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // The box's angle (button or Enter), or the bar's.
    void servo_da_caixa(int servo);
    void servo_da_barra(int servo, int valor);
    void move_servo(int servo, int angulo);

    GrupoServos* servos_;
    bool fechando_ = false;
    bool pode_fechar_ = false;
};

}  // namespace zelvo::monitores
