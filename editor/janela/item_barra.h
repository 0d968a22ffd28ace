#pragma once
// ItemBarra: one item of the editor's toolbar (icon and caption), with the soft-cornered border
// shown while it is highlighted.

#include <QColor>
#include <QWidget>

namespace zelvo::editor {

class ItemBarra : public QWidget {
    Q_OBJECT
public:
    // `deitado`: icon left of the caption (the items stacked two in a group); else icon above.
    ItemBarra(int indice, const QString& legenda, bool deitado, QWidget* parent = nullptr);

    bool destacado() const { return destacado_; }
    QColor cor_borda() const { return cor_borda_; }
    QColor cor_legenda() const { return destacado_ ? QColor(0, 0, 0) : QColor(64, 64, 64); }

    void destaca(bool sim);
    void define_cor_borda(const QColor& cor);
    QSize sizeHint() const override;

signals:
    void apontado(int indice);
    void clicado(int indice);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void enterEvent(QEnterEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    int indice_;
    QString legenda_;
    bool deitado_;
    bool destacado_ = false;
    QColor cor_borda_{240, 240, 240};
};

// The toolbar pictogram of item `indice`, `lado` pixels square.
QPixmap icone_barra(int indice, int lado);

}  // namespace zelvo::editor
