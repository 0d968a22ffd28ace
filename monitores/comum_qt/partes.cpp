// The parts the board programs' windows share.
#include "monitores/comum_qt/partes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "monitores/comum_qt/sequenciador.h"
#include "placas/janela/painel_placa_janela.h"

namespace zelvo::monitores {

namespace {

// The button keeps its face colour under this property name, so cor_do_botao can read back what
// colore set.
const char* propriedade_cor = "corFace";

// The colour is set twice: as the property for reading back, and as the style sheet background,
// written as the colour's name.
void colore(QPushButton* b, const QColor& c) {
    b->setProperty(propriedade_cor, c);
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #707070; border-radius: 3px; }"
                                    "QPushButton:pressed { border: 2px solid #404040; }")
                         .arg(c.name()));
}

}  // namespace

// There is a 100 ms pause between steps but none after the last one. So 5 steps queue 5 actions
// and 4 pauses, and the last step's LEDs stay shown. acende is copied into every step.
void agenda_animacao(Sequenciador& sequencia, const std::function<void(const LedsAcesos&)>& acende) {
    const auto& passos = animacao_conexao();
    for (std::size_t i = 0; i < passos.size(); ++i) {
        sequencia.faz([acende, leds = passos[i]] { acende(leds); });
        if (i + 1 < passos.size()) sequencia.espera(100);
    }
}

// estado, painel and placa are captured by reference in the queued steps, so they must outlive
// those steps. texto is copied.
void agenda_conexao(Sequenciador& sequencia, LinhaEstado& estado, const QString& texto, placas::PainelPlaca& painel,
                    placas::PainelPlacaJanela& placa) {
    sequencia.faz([&, texto] {
        estado.mostra(cor::laranja, texto);
        painel.energia = true;
        painel.reset = false;
        placa.mostra(painel);
    });
    agenda_animacao(sequencia, [&](const LedsAcesos& leds) {
        painel.leds = leds;
        placa.mostra(painel);
    });
}

QColor cor_do_botao(const QPushButton* botao) { return botao->property(propriedade_cor).value<QColor>(); }

// Buttons are created from 7 down to 0 so that "7" is leftmost, and botoes_ is still indexed by
// output number. Every button starts grey, matching ligadas_, which starts all false.
GrupoSaidas::GrupoSaidas(const std::array<QColor, 8>& cores_ligadas, QWidget* pai)
    : QGroupBox(QStringLiteral("Saídas Digitais"), pai), cores_(cores_ligadas) {
    auto* linha = new QHBoxLayout(this);
    linha->setSpacing(4);
    for (int k = 7; k >= 0; --k) {
        auto* b = new QPushButton(QString::number(k), this);
        b->setObjectName(QStringLiteral("cmdRB%1").arg(k));
        b->setFixedSize(30, 26);
        // Buttons never keep the focus, so none shows a focus frame after a click.
        b->setFocusPolicy(Qt::NoFocus);
        colore(b, cor::cinza);
        // Clicking only reports the output number. Nothing changes colour until something calls
        // pinta, and a click does nothing while ao_clicar is empty.
        connect(b, &QPushButton::clicked, this, [this, k] {
            if (ao_clicar) ao_clicar(k);
        });
        linha->addWidget(b);
        botoes_[static_cast<std::size_t>(k)] = b;
    }
}

// The on/off state and the colour are kept together, so ligada(k) always matches what the button
// shows. k must be 0 to 7.
void GrupoSaidas::pinta(int k, bool ligada) {
    const auto i = static_cast<std::size_t>(k);
    ligadas_[i] = ligada;
    colore(botoes_[i], ligada ? cores_[i] : cor::cinza);
}

// Row 0 holds the "Ângulo" heading and servo n sits in row n. A step of 5, for example, gives a
// bar single step of 5 and a page step of 50.
GrupoServos::GrupoServos(const std::vector<int>& passos, int espaco, QWidget* pai)
    : QGroupBox(QStringLiteral("Servo-motor"), pai) {
    auto* grade = new QGridLayout(this);
    grade->setVerticalSpacing(espaco);
    grade->addWidget(new QLabel(QStringLiteral("Ângulo"), this), 0, 0, Qt::AlignCenter);
    for (int n = 1; n <= static_cast<int>(passos.size()); ++n) {
        const int passo = passos[indice(n)];
        auto* c = new QLineEdit(QStringLiteral("0"), this);
        c->setObjectName(n == 1 ? QStringLiteral("txtang") : QStringLiteral("txtang%1").arg(n));
        c->setFixedWidth(48);
        c->setAlignment(Qt::AlignRight);
        auto* b = new QScrollBar(Qt::Horizontal, this);
        b->setObjectName(QStringLiteral("hs%1").arg(n));
        b->setRange(0, 180);
        b->setSingleStep(passo);
        b->setPageStep(10 * passo);
        // A drag moves the servo once, where the bar is let go.
        b->setTracking(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumWidth(160);
        auto* s = new QPushButton(QStringLiteral("Servo %1").arg(n), this);
        s->setObjectName(QStringLiteral("cmdservo%1").arg(n));
        s->setFocusPolicy(Qt::NoFocus);
        grade->addWidget(c, n, 0);
        grade->addWidget(b, n, 1);
        grade->addWidget(s, n, 2);
        caixas_.push_back(c);
        barras_.push_back(b);
        botoes_.push_back(s);
        connect(s, &QPushButton::clicked, this, [this, n] {
            if (ao_clicar) ao_clicar(n);
        });
        // With tracking off, a drag reports only where the bar is released, while arrow and page
        // clicks report at once.
        connect(b, &QScrollBar::valueChanged, this, [this, n](int valor) {
            if (ao_mover) ao_mover(n, valor);
        });
    }
}

// The blocker silences valueChanged until the method returns, so ao_mover is not called for this
// move.
void GrupoServos::poe_barra(int servo, int valor) {
    const QSignalBlocker bloqueio(barra(servo));
    barra(servo)->setValue(valor);
}

// For example, primeiro 1, quantos 4 and prefixo "lbldig" give labels lbldig1 to lbldig4 in grid
// rows 0 to 3.
GrupoLeituras::GrupoLeituras(const QString& titulo, const QString& rotulo, const QString& prefixo, int primeiro,
                             int quantos, QWidget* pai)
    : QGroupBox(titulo, pai) {
    auto* grade = new QGridLayout(this);
    grade->setVerticalSpacing(2);
    for (int i = 0; i < quantos; ++i) {
        grade->addWidget(new QLabel(rotulo + QString::number(primeiro + i), this), i, 0);
        auto* v = new QLabel(this);
        v->setObjectName(prefixo + QString::number(primeiro + i));
        v->setMinimumWidth(36);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        grade->addWidget(v, i, 1);
        valores_.push_back(v);
    }
}

// indice counts from 0 whatever primeiro is, so lbldig1 is index 0.
void GrupoLeituras::mostra(int indice, const QString& texto) { valores_[static_cast<std::size_t>(indice)]->setText(texto); }

// A new status line shows the disconnected state until the window says otherwise.
LinhaEstado::LinhaEstado(QWidget* pai) : QWidget(pai), mancha_(new QLabel(this)), texto_(new QLabel(this)) {
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    mancha_->setObjectName(QStringLiteral("pctstatus"));
    mancha_->setFixedSize(14, 14);
    texto_->setObjectName(QStringLiteral("lblstatus"));
    linha->addWidget(mancha_);
    linha->addWidget(texto_, 1);
    mostra(cor::vermelho_escuro, QStringLiteral(" Plataforma desconectada"));
}

// The colour is stored so that cor() reports what the patch shows.
void LinhaEstado::mostra(const QColor& c, const QString& texto) {
    cor_ = c;
    mancha_->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(c.name()));
    texto_->setText(texto);
}

}  // namespace zelvo::monitores
