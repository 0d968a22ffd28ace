#pragma once
// JanelaGabarito: the screen template window (`frmgabarito`), on which the student sketches the
// layout of the 80 x 25 text screen with rectangles drawn in invert mode.

#include <QImage>
#include <QWidget>

#include "editor/gabarito.h"

class QPushButton;

namespace zelvo::editor {

class Dialogos;

class JanelaGabarito : public QWidget {
    Q_OBJECT
public:
    // `fonte`: the font the printer uses (the execution font); `dialogos` reports a failed print.
    JanelaGabarito(Dialogos& dialogos, const QString& fonte, QWidget* parent = nullptr);

    QPushButton* cmdsair() const { return sair_; }
    QPushButton* cmdlimpar() const { return limpar_; }
    QPushButton* cmdimprimir() const { return imprimir_; }
    const DesenhoGabarito& desenho() const { return desenho_; }

    // The template as the window shows it now, rectangles included.
    QImage imagem() const;

    void limpa();     // Limpar
    void imprime();   // Imprimir

    // The picture of the empty template: white, the grid in light cyan, the numbers.
    static QImage modelo();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    Dialogos& dialogos_;
    QString fonte_;
    QImage modelo_;
    DesenhoGabarito desenho_;
    QPushButton* sair_;
    QPushButton* limpar_;
    QPushButton* imprimir_;
};

}  // namespace zelvo::editor
