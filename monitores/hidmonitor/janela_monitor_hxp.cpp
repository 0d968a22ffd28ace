// hidmonitor's window.
#include "monitores/hidmonitor/janela_monitor_hxp.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "monitores/comum/monitor_hxp.h"

namespace zelvo::monitores {

JanelaMonitorHxp::JanelaMonitorHxp(QWidget* pai) : JanelaHxp(QStringLiteral("Plataforma conectada"), pai) {
    setObjectName(QStringLiteral("frmhidmonitor"));

    auto* servos = new QGroupBox(QStringLiteral("Servo-motor"), this);
    auto* grade = new QGridLayout(servos);
    grade->setVerticalSpacing(3);
    grade->addWidget(new QLabel(QStringLiteral("Ângulo"), servos), 0, 0, Qt::AlignCenter);
    for (int n = 1; n <= 4; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        auto* c = new QLineEdit(QStringLiteral("0"), servos);
        c->setObjectName(n == 1 ? QStringLiteral("txtang") : QStringLiteral("txtang%1").arg(n));
        c->setFixedWidth(48);
        c->setAlignment(Qt::AlignRight);
        auto* b = new QScrollBar(Qt::Horizontal, servos);
        b->setObjectName(QStringLiteral("hs%1").arg(n));
        b->setRange(0, 180);
        b->setSingleStep(passo_servo(n));
        b->setPageStep(10 * passo_servo(n));
        // A drag moves the servo once, where the bar is let go.
        b->setTracking(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumWidth(160);
        auto* s = new QPushButton(QStringLiteral("Servo %1").arg(n), servos);
        s->setObjectName(QStringLiteral("cmdservo%1").arg(n));
        s->setFocusPolicy(Qt::NoFocus);
        grade->addWidget(c, n, 0);
        grade->addWidget(b, n, 1);
        grade->addWidget(s, n, 2);
        caixas_[i] = c;
        barras_[i] = b;
        botoes_[i] = s;
        connect(s, &QPushButton::clicked, this, [this, n] { servo_da_caixa(n); });
        connect(c, &QLineEdit::returnPressed, this, [this, n] { servo_da_caixa(n); });
        connect(b, &QScrollBar::valueChanged, this, [this, n] { servo_da_barra(n); });
    }

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(placa());
    esquerda->addWidget(estado());
    esquerda->addStretch(1);
    auto* entradas = new QHBoxLayout;
    entradas->addWidget(digitais());
    entradas->addWidget(analogicas());
    auto* direita = new QVBoxLayout;
    direita->addWidget(saidas());
    direita->addWidget(servos);
    direita->addLayout(entradas);
    direita->addStretch(1);
    auto* tudo = new QHBoxLayout(this);
    tudo->addLayout(esquerda);
    tudo->addLayout(direita);
    setFixedSize(sizeHint());
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void JanelaMonitorHxp::servo_da_caixa(int servo) {
    const auto v = numero_do_texto(caixa(servo)->text().toStdString());
    if (!v) return;
    if (const auto angulo = angulo_no_passo(servo, *v)) move_servo(servo, *angulo);
}

void JanelaMonitorHxp::servo_da_barra(int servo) {
    const auto angulo = angulo_no_passo(servo, barra(servo)->value());
    if (!angulo) return;
    move_servo(servo, *angulo);
}

void JanelaMonitorHxp::move_servo(int servo, int angulo) {
    // The box shows the angle on the servo's step before the servo moves; the bar follows it.
    Efeitos e{Efeito::caixa(servo, texto_caixa(angulo))};
    const Efeitos movimento = move_servo_monitor(servo, angulo);
    e.insert(e.end(), movimento.begin(), movimento.end());
    executa(e);
}

void JanelaMonitorHxp::aplica_servo(const Efeito& e) {
    if (e.tipo == Efeito::Tipo::Caixa) {
        caixa(e.numero)->setText(QString::fromStdString(e.texto));
    } else {
        // Set from here, the bar does not move the servo again.
        const QSignalBlocker bloqueio(barra(e.numero));
        barra(e.numero)->setValue(e.valor);
    }
}

void JanelaMonitorHxp::closeEvent(QCloseEvent* evento) {
    if (pode_fechar_) {
        evento->accept();
        return;
    }
    // The window stays a second with its reset marker: after what is still to be done, the
    // requests stop, the board gets command 24 and the link lets go.
    evento->ignore();
    if (fechando_) return;
    fechando_ = true;
    sequencia().faz([this] { encerra_placa(); });
    mostra_reset(true);
    sequencia().espera(espera_reset_ms);
    sequencia().faz([this] {
        pode_fechar_ = true;
        close();
    });
}

}  // namespace zelvo::monitores
