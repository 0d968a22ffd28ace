#pragma once
// CamadaGrafica: one layer of the graphics area, a widget that shows its persistent image.

#include <QImage>
#include <QWidget>

namespace zelvo {

class CamadaGrafica : public QWidget {
    Q_OBJECT
public:
    CamadaGrafica(int lado, QWidget* parent);

    QImage& imagem() { return imagem_; }
    const QImage& imagem() const { return imagem_; }

Q_SIGNALS:
    // The mouse moved over the layer: its position in device units of the area.
    void mouse_movido(double mx, double my);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    QImage imagem_;
};

}  // namespace zelvo
