// Start pictures drawn with QPainter: a green disc with a white play arrow; the highlighted one
// is brighter and has a golden ring.
#include "interpretador/janela/icone_inicio.h"

#include <QPainter>
#include <QPainterPath>

namespace zelvo {

QPixmap desenha_icone_inicio(int lado, bool destacado) {
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QRectF disco(1.5, 1.5, lado - 3.0, lado - 3.0);
    QRadialGradient gradiente(disco.center() - QPointF(lado / 6.0, lado / 6.0), lado * 0.7);
    gradiente.setColorAt(0, destacado ? QColor(140, 240, 140) : QColor(90, 170, 90));
    gradiente.setColorAt(1, destacado ? QColor(20, 150, 40) : QColor(20, 100, 30));
    pintor.setBrush(gradiente);
    pintor.setPen(destacado ? QPen(QColor(230, 180, 30), 2.5) : QPen(QColor(30, 70, 30), 1.2));
    pintor.drawEllipse(disco);
    QPainterPath seta;
    const double c = lado / 2.0;
    seta.moveTo(c - lado * 0.14, c - lado * 0.22);
    seta.lineTo(c + lado * 0.24, c);
    seta.lineTo(c - lado * 0.14, c + lado * 0.22);
    seta.closeSubpath();
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Qt::white);
    pintor.drawPath(seta);
    return imagem;
}

}  // namespace zelvo
