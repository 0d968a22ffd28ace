// Toolbar items and their pictograms.
#include "editor/janela/item_barra.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace zelvo::editor {

namespace {

// Pixel side of the pictogram of an upright item; lado_pequeno is the side for flat items.
constexpr int lado_grande = 26;
constexpr int lado_pequeno = 18;

}  // namespace

ItemBarra::ItemBarra(int indice, const QString& legenda, bool deitado, QWidget* parent)
    : QWidget(parent), indice_(indice), legenda_(legenda), deitado_(deitado) {
    setCursor(Qt::PointingHandCursor);
    // Moves over an item must not reach the bar, which takes them for the background.
    setAttribute(Qt::WA_NoMousePropagation);
    // The tooltip repeats the caption.
    setToolTip(legenda);
}

QSize ItemBarra::sizeHint() const {
    const QFontMetrics m(font());
    // Flat: 5 px left margin, pictogram, 4 px gap, caption, 5 px right margin, hence the 14; the
    // height is the taller of pictogram and text, plus 6. With a 50 px caption and a 16 px font
    // this gives 82 × 24.
    if (deitado_) return {lado_pequeno + 14 + m.horizontalAdvance(legenda_), std::max(lado_pequeno, m.height()) + 6};
    // Upright: the wider of pictogram and caption plus 14, by pictogram, text and 12. With a 30 px
    // caption and a 16 px font this gives 44 × 54.
    return {std::max(lado_grande, m.horizontalAdvance(legenda_)) + 14, lado_grande + m.height() + 12};
}

void ItemBarra::destaca(bool sim) {
    destacado_ = sim;
    // Unhighlighting resets the border to (240, 240, 240), so the next fade starts from that grey.
    // update() schedules a repaint.
    if (!sim) cor_borda_ = QColor(240, 240, 240);
    update();
}

void ItemBarra::define_cor_borda(const QColor& cor) {
    cor_borda_ = cor;
    update();
}

void ItemBarra::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    // The border and light fill are drawn only while highlighted. The rectangle is inset 1 px so
    // the 1.5 px pen is not cut at the widget's edge.
    if (destacado_) {
        pintor.setPen(QPen(cor_borda_, 1.5));
        pintor.setBrush(QColor(250, 250, 255));
        pintor.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
    pintor.setPen(cor_legenda());
    if (deitado_) {
        // Centres the pictogram vertically at x = 5; the caption starts 4 px to its right, at x =
        // lado_pequeno + 9.
        const int y = (height() - lado_pequeno) / 2;
        pintor.drawPixmap(5, y, icone_barra(indice_, lado_pequeno));
        pintor.drawText(QRect(lado_pequeno + 9, 0, width() - lado_pequeno - 9, height()), Qt::AlignVCenter,
                        legenda_);
    } else {
        // The pictogram is centred at the top, 4 px down, and the caption is centred below it from
        // y = lado_grande + 6.
        pintor.drawPixmap((width() - lado_grande) / 2, 4, icone_barra(indice_, lado_grande));
        pintor.drawText(QRect(0, lado_grande + 6, width(), height() - lado_grande - 6), Qt::AlignHCenter, legenda_);
    }
}

// The bar answers this signal with destaca(indice_).
void ItemBarra::enterEvent(QEnterEvent*) { emit apontado(indice_); }

void ItemBarra::mouseReleaseEvent(QMouseEvent* evento) {
    // A release outside the item, after pressing on it, is not a click.
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) emit clicado(indice_);
}

QPixmap icone_barra(int indice, int lado) {
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 24-unit grid scaled to `lado`. For lado 18 the scale is 0.75, so point (20, 12)
    // lands at (15, 9), and pens and the font scale with it. The transparent fill lets the
    // highlight's fill show through.
    p.scale(lado / 24.0, lado / 24.0);
    const QPen contorno(QColor(60, 60, 60), 1.2);
    p.setPen(contorno);
    switch (indice) {
    case 0: {  // Novo: a page with a folded corner
        QPainterPath folha;
        folha.moveTo(5, 2); folha.lineTo(14, 2); folha.lineTo(19, 7); folha.lineTo(19, 22); folha.lineTo(5, 22);
        folha.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(folha);
        p.drawPolyline(QPolygonF({QPointF(14, 2), QPointF(14, 7), QPointF(19, 7)}));
        break;
    }
    case 1:  // Abrir: a folder
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(QRectF(2, 7, 20, 14));
        p.drawRect(QRectF(2, 4, 8, 3));
        break;
    case 2:  // Salvar: a diskette
        p.setBrush(QColor(60, 100, 190));
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 10, 6));
        p.drawRect(QRectF(6, 13, 12, 8));
        break;
    case 3:  // Estruturar: indented lines
        p.setPen(QPen(QColor(0, 0, 210), 2));
        p.drawLine(QPointF(3, 5), QPointF(16, 5));
        p.drawLine(QPointF(7, 10), QPointF(21, 10));
        p.drawLine(QPointF(7, 15), QPointF(19, 15));
        p.drawLine(QPointF(3, 20), QPointF(14, 20));
        break;
    case 4:  // Executar: a green triangle
        p.setBrush(QColor(40, 160, 60));
        p.drawPolygon(QPolygonF({QPointF(6, 3), QPointF(20, 12), QPointF(6, 21)}));
        break;
    case 5:  // Passo-a-passo: triangle and bar
        p.setBrush(QColor(40, 160, 60));
        p.drawPolygon(QPolygonF({QPointF(4, 4), QPointF(15, 12), QPointF(4, 20)}));
        p.drawRect(QRectF(17, 4, 3, 16));
        break;
    case 6:  // Ajuda: a question mark in a circle
        p.setBrush(QColor(40, 90, 200));
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold));
        p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case 7:  // Gabarito de tela: a grid
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 4, 20, 16));
        p.setPen(QPen(QColor(0, 170, 190), 0.8));
        // Vertical lines at x 6, 10, 14 and 18, and horizontal lines at y 8, 12 and 16.
        for (int x = 6; x < 22; x += 4) p.drawLine(QPointF(x, 4), QPointF(x, 20));
        for (int y = 8; y < 20; y += 4) p.drawLine(QPointF(2, y), QPointF(22, y));
        break;
    case 8: {  // Tabela de cores: four swatches
        const QColor cores[] = {QColor(255, 0, 0), QColor(0, 160, 0), QColor(0, 0, 255), QColor(255, 220, 0)};
        for (int k = 0; k < 4; ++k) {
            p.setBrush(cores[k]);
            // k % 2 picks the column and k / 2 the row, so k = 3 gives the square at (13, 13).
            p.drawRect(QRectF(3 + (k % 2) * 10, 3 + (k / 2) * 10, 8, 8));
        }
        break;
    }
    // Index 9, and any index not listed above, gets the printer.
    default:  // Imprimir: a printer with its sheet
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 2, 10, 8));
        p.setBrush(QColor(150, 150, 150));
        p.drawRoundedRect(QRectF(2, 9, 20, 9), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 15, 10, 7));
        break;
    }
    return imagem;
}

}  // namespace zelvo::editor
