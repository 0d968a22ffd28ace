// The line-number gutter: sized and painted by its text area.
#include "editor/janela/numeros_linha.h"

#include <QMouseEvent>

#include "editor/janela/area_texto.h"

namespace zelvo::editor {

NumerosLinha::NumerosLinha(AreaTexto* area) : QWidget(area), area_(area) {}

QSize NumerosLinha::sizeHint() const { return {area_->largura_numeros(), 0}; }

void NumerosLinha::paintEvent(QPaintEvent* evento) { area_->pinta_numeros(evento); }

void NumerosLinha::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) area_->clique_numeros(qRound(evento->position().y()));
}

}  // namespace zelvo::editor
