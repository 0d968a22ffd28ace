// hidmonitor's window.
#include "monitores/hidmonitor/janela_monitor_hxp.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "monitores/comum/monitor_hxp.h"

namespace zelvo::monitores {

// The three ways to command a servo (its button, Enter in its box and its bar) all end in
// move_servo, and only after angulo_no_passo accepts the value, so the box, the bar and the board
// always get the same angle.
JanelaMonitorHxp::JanelaMonitorHxp(QWidget* pai)
    : JanelaHxp(QStringLiteral("Plataforma conectada"), pai),
      servos_(new GrupoServos({passo_servo(1), passo_servo(2), passo_servo(3), passo_servo(4)}, 3, this)) {
    setObjectName(QStringLiteral("frmhidmonitor"));
    servos_->ao_clicar = [this](int n) { servo_da_caixa(n); };
    servos_->ao_mover = [this](int n, int valor) { servo_da_barra(n, valor); };
    // Enter in a servo's box does what that servo's button does.
    for (int n = 1; n <= 4; ++n)
        connect(caixa(n), &QLineEdit::returnPressed, this, [this, n] { servo_da_caixa(n); });

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(placa());
    esquerda->addWidget(estado());
    esquerda->addStretch(1);
    auto* entradas = new QHBoxLayout;
    entradas->addWidget(digitais());
    entradas->addWidget(analogicas());
    auto* direita = new QVBoxLayout;
    direita->addWidget(saidas());
    direita->addWidget(servos_);
    direita->addLayout(entradas);
    direita->addStretch(1);
    auto* tudo = new QHBoxLayout(this);
    tudo->addLayout(esquerda);
    tudo->addLayout(direita);
    // The window is fixed at the size its layout asks for, then centred on the primary screen's
    // free area; with no primary screen it stays where Qt puts it.
    setFixedSize(sizeHint());
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

// A box whose text is not a number, or a value angulo_no_passo rejects, leaves the servo, the box
// and the bar as they are.
void JanelaMonitorHxp::servo_da_caixa(int servo) {
    const auto v = numero_do_texto(caixa(servo)->text().toStdString());
    if (!v) return;
    if (const auto angulo = angulo_no_passo(servo, *v)) move_servo(servo, *angulo);
}

void JanelaMonitorHxp::servo_da_barra(int servo, int valor) {
    if (const auto angulo = angulo_no_passo(servo, valor)) move_servo(servo, *angulo);
}

void JanelaMonitorHxp::move_servo(int servo, int angulo) {
    // The box shows the angle on the servo's step before the servo moves; the bar follows it.
    Efeitos e{Efeito::caixa(servo, texto_caixa(angulo))};
    // The box effect goes first and the movement effects are appended after it, so a single
    // executa runs them in that order through the window's sequence.
    const Efeitos movimento = move_servo_monitor(servo, angulo);
    e.insert(e.end(), movimento.begin(), movimento.end());
    executa(e);
}

// Only Caixa effects write the box; any other servo effect that reaches this method is taken as a
// bar position.
void JanelaMonitorHxp::aplica_servo(const Efeito& e) {
    if (e.tipo == Efeito::Tipo::Caixa)
        caixa(e.numero)->setText(QString::fromStdString(e.texto));
    else
        servos_->poe_barra(e.numero, e.valor);
}

void JanelaMonitorHxp::closeEvent(QCloseEvent* evento) {
    if (pode_fechar_) {
        evento->accept();
        return;
    }
    // The window stays a second with its reset marker: after what is still to be done, the
    // requests stop, the board gets command 24 and the link lets go.
    evento->ignore();
    // A second close request while the first is still queued adds nothing, so command 24 and the
    // wait are queued only once.
    if (fechando_) return;
    fechando_ = true;
    sequencia().faz([this] { encerra_placa(); });
    mostra_reset(true);
    sequencia().espera(espera_reset_ms);
    // The last step sets pode_fechar_ before calling close(), so that this time the event is
    // accepted at the top of the method.
    sequencia().faz([this] {
        pode_fechar_ = true;
        close();
    });
}

}  // namespace zelvo::monitores
