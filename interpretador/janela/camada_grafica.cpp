// A graphics layer: paints its image, reports mouse moves.
#include "interpretador/janela/camada_grafica.h"

#include <QMouseEvent>
#include <QPainter>

namespace zelvo {

CamadaGrafica::CamadaGrafica(int lado, QWidget* parent)
    : QWidget(parent), imagem_(lado, lado, QImage::Format_RGB32) {
    imagem_.fill(Qt::white);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // Every paint copies the exposed part of the image over the whole exposed rectangle, so Qt
    // need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(lado, lado);
}

void CamadaGrafica::paintEvent(QPaintEvent* evento) {
    QPainter pintor(this);
    // The widget is the image's size, so the exposed rectangle serves as both target and source.
    pintor.drawImage(evento->rect(), imagem_, evento->rect());
}

void CamadaGrafica::mouseMoveEvent(QMouseEvent* evento) {
    // Reported without a button held, because mouse tracking is on.
    Q_EMIT mouse_movido(evento->position().x(), evento->position().y());
    QWidget::mouseMoveEvent(evento);
}

}  // namespace zelvo
