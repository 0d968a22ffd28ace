#pragma once
// hidmonitor's window, "Plataforma Zelvo Experimental": the HXP board by hand. Output buttons,
// four servos each with an angle box, a bar and a button, the inputs as they are read, and the
// board picture. Closing sends command 24 and shows the reset marker for a second.

#include <array>

#include "monitores/comum_qt/janela_hxp.h"

class QLineEdit;
class QPushButton;
class QScrollBar;

namespace zelvo::monitores {

class JanelaMonitorHxp : public JanelaHxp {
public:
    explicit JanelaMonitorHxp(QWidget* pai = nullptr);

    QLineEdit* caixa(int servo) const { return caixas_[static_cast<std::size_t>(servo - 1)]; }
    QScrollBar* barra(int servo) const { return barras_[static_cast<std::size_t>(servo - 1)]; }
    QPushButton* botao_servo(int servo) const { return botoes_[static_cast<std::size_t>(servo - 1)]; }

protected:
    void aplica_servo(const Efeito& efeito) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // The box's angle (button or Enter), or the bar's.
    void servo_da_caixa(int servo);
    void servo_da_barra(int servo);
    void move_servo(int servo, int angulo);

    std::array<QLineEdit*, 4> caixas_{};
    std::array<QScrollBar*, 4> barras_{};
    std::array<QPushButton*, 4> botoes_{};
    bool fechando_ = false;
    bool pode_fechar_ = false;
};

}  // namespace zelvo::monitores
