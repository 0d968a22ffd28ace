// The board panel: a board drawn in code (no picture files), its parts shown from the state.
#include "placas/janela/painel_placa_janela.h"

#include <QLabel>
#include <QPainter>

namespace zelvo::placas {

namespace {

// The panel has a fixed size (see setFixedSize), and every position below is an absolute pixel
// within it.
constexpr int largura = 420;
constexpr int altura = 260;

// The eight LEDs lie in a row 40 px apart: n = 0 is at x 60, and n = 7 at x 340.
QPoint centro_led(int n) { return {60 + n * 40, 70}; }
// The four switches sit at x 70, 130, 190 and 250, on the row y = 200.
QPoint centro_entrada(int k) { return {70 + k * 60, 200}; }
// The HXP board's three analog dials form one column at x 320, at y 150, 180 and 210.
QPoint centro_analogica(int k) { return {320, 150 + k * 30}; }
// The PME board's six analog inputs, in two columns.
QPoint centro_analogica_pme(int k) { return {300 + (k / 3) * 60, 150 + (k % 3) * 30}; }

void led(QPainter& p, QPoint c, QColor cor, bool aceso) {
    p.setPen(QPen(Qt::black, 1));
    // An unlit LED is drawn in its colour at a quarter of the brightness (darker(400)). A lit one
    // gets a small translucent white highlight up and to the left.
    p.setBrush(aceso ? cor : cor.darker(400));
    p.drawEllipse(c, 9, 9);
    if (aceso) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(c + QPoint(-3, -3), 3, 3);
    }
}

}  // namespace

PainelPlacaJanela::PainelPlacaJanela(QWidget* pai, ModeloPlaca modelo) : QWidget(pai, Qt::Window), modelo_(modelo) {
    setObjectName(QStringLiteral("frmplaca"));
    setWindowTitle(QStringLiteral("Plataforma Experimental"));
    setFixedSize(largura, altura);
    auto rotulo = [this](const QString& nome, QPoint canto) {
        auto* l = new QLabel(this);
        l->setObjectName(nome);
        l->setStyleSheet(QStringLiteral("color: yellow; font-weight: bold;"));
        // Each label is 48 by 20 px, placed by its top-left corner, and stays hidden until a state
        // with rotulos asks for it.
        l->setGeometry(QRect(canto, QSize(48, 20)));
        l->hide();
        return l;
    };
    for (int k = 0; k < 4; ++k)
        lbldig_[static_cast<std::size_t>(k)] =
            rotulo(QStringLiteral("lbldig%1").arg(k + 1), centro_entrada(k) + QPoint(-6, 16));
    for (int k = 0; k < 3; ++k)
        lblanalog_[static_cast<std::size_t>(k)] =
            rotulo(QStringLiteral("lblanalog%1").arg(k + 1), centro_analogica(k) + QPoint(22, -10));
}

void PainelPlacaJanela::mostra(const PainelPlaca& estado) {
    // An unchanged state is skipped, which avoids needless label updates and repaints.
    if (estado == estado_) return;
    estado_ = estado;
    for (std::size_t k = 0; k < 4; ++k) {
        lbldig_[k]->setText(QString::fromStdString(estado_.digitais[k]));
        lbldig_[k]->setVisible(estado_.rotulos);
    }
    for (std::size_t k = 0; k < 3; ++k) {
        lblanalog_[k]->setText(QString::fromStdString(estado_.analogicas[k]));
        lblanalog_[k]->setVisible(estado_.rotulos);
    }
    // Only a repaint is scheduled here; paintEvent draws from estado_ later.
    update();
}

void PainelPlacaJanela::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(40, 40, 40));
    // The board itself, with its mounting holes and a connector.
    p.setPen(QPen(QColor(10, 70, 30), 2));
    p.setBrush(QColor(20, 110, 50));
    // The board is inset 10 px from each edge over the dark background.
    p.drawRoundedRect(QRect(10, 10, largura - 20, altura - 20), 10, 10);
    p.setBrush(QColor(200, 200, 190));
    // The four mounting holes sit 24 px in from each corner.
    for (QPoint furo : {QPoint(24, 24), QPoint(largura - 24, 24), QPoint(24, altura - 24), QPoint(largura - 24, altura - 24)})
        p.drawEllipse(furo, 5, 5);
    QFont f = font();
    f.setPointSize(8);
    p.setFont(f);
    // The model decides only the connector (Bluetooth or USB), the name printed on the board and
    // how many analog dials are drawn.
    const bool pme = modelo_ == ModeloPlaca::Pme;
    if (pme) {
        // The Bluetooth module in place of the USB connector.
        p.setBrush(QColor(20, 60, 160));
        // The module is centred on the top edge: x runs from 174 to 246 on the 420 px panel.
        p.drawRect(QRect(largura / 2 - 36, 12, 72, 22));
        p.setPen(QColor(230, 230, 210));
        p.drawText(QRect(largura / 2 - 36, 12, 72, 22), Qt::AlignCenter, QStringLiteral("BLUETOOTH"));
    } else {
        p.setBrush(QColor(170, 170, 175));
        p.drawRect(QRect(largura / 2 - 30, 12, 60, 16));  // USB
    }
    p.setPen(QColor(230, 230, 210));
    p.drawText(QRect(36, 14, 60, 14), Qt::AlignLeft, pme ? QStringLiteral("PME") : QStringLiteral("HXP"));
    p.drawText(QRect(40, 40, 100, 14), Qt::AlignLeft, QStringLiteral("SAÍDAS"));
    for (int n = 0; n < 8; ++n) {
        p.setPen(QColor(230, 230, 210));
        // Each LED's number is printed just below it, centred on its x.
        p.drawText(QRect(centro_led(n).x() - 8, 86, 16, 12), Qt::AlignCenter, QString::number(n));
        led(p, centro_led(n), QColor(255, 40, 30), estado_.leds[static_cast<std::size_t>(n)]);
    }
    // Power LED and reset marker, beside the connector.
    p.setPen(QColor(230, 230, 210));
    p.drawText(QRect(largura - 120, 28, 60, 14), Qt::AlignCenter, QStringLiteral("ENERGIA"));
    // The power LED is drawn at (330, 50), under the word ENERGIA.
    led(p, {largura - 90, 50}, QColor(40, 230, 60), estado_.energia);
    if (estado_.reset) {
        p.setPen(QPen(QColor(255, 200, 0), 2));
        p.setBrush(Qt::NoBrush);
        // The reset box spans x 345 to 397, to the right of the power LED.
        p.drawRect(QRect(largura - 75, 41, 52, 18));
        p.drawText(QRect(largura - 75, 41, 52, 18), Qt::AlignCenter, QStringLiteral("RESET"));
    }
    // Digital inputs: a switch each, the marker when the input is low.
    p.setPen(QColor(230, 230, 210));
    p.drawText(QRect(40, 160, 200, 14), Qt::AlignLeft, QStringLiteral("ENTRADAS DIGITAIS"));
    for (int k = 0; k < 4; ++k) {
        const QPoint c = centro_entrada(k);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(QRect(c - QPoint(10, 10), QSize(20, 20)));
        // The blue marker appears inside a switch when marcas says that input is low.
        if (estado_.marcas[static_cast<std::size_t>(k)]) {
            p.setBrush(QColor(0, 160, 255));
            p.drawEllipse(c, 6, 6);
        }
    }
    p.setPen(QColor(230, 230, 210));
    p.drawText(QRect(270, 120, 140, 14), Qt::AlignLeft, QStringLiteral("ANALÓGICAS"));
    // The PME board's dials form two columns of three: k = 4 gives (360, 180).
    for (int k = 0; k < (pme ? 6 : 3); ++k) {
        const QPoint c = pme ? centro_analogica_pme(k) : centro_analogica(k);
        if (pme) {
            p.setPen(QColor(230, 230, 210));
            // On the PME board, each dial's number is printed to its left.
            p.drawText(QRect(c.x() - 38, c.y() - 7, 22, 14), Qt::AlignRight, QString::number(k));
        }
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(30, 60, 150));
        p.drawEllipse(c, 10, 10);
        p.setPen(QPen(QColor(230, 230, 210), 2));
        // Each dial's pointer is a fixed upward stroke; it does not follow the input's value.
        p.drawLine(c, c + QPoint(0, -8));
    }
}

}  // namespace zelvo::placas
