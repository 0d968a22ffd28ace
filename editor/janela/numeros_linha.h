#pragma once
// NumerosLinha: the gutter beside the editor text that shows line numbers (the error panel
// names lines by number) and breakpoints, toggled by a click.

#include <QWidget>

namespace zelvo::editor {

class AreaTexto;

class NumerosLinha : public QWidget {
public:
    explicit NumerosLinha(AreaTexto* area);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    AreaTexto* area_;
};

}  // namespace zelvo::editor
