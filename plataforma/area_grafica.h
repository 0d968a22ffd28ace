#pragma once
// AreaGrafica: the two stacked drawing layers of the execution window's graphics area.

#include "plataforma/tela.h"

namespace zelvo::plataforma {

// The grid layer holds the grid, black axes and the drawings; the plain layer light-grey axes, a
// frame and the same drawings. Only the layer in front is seen.
enum class Camada { Grade, Simples };

// Coordinates are device units of the area: (0, 0) is its top-left corner, `lado()` its side. Both
// layers keep what is drawn on them (persistent images).
class AreaGrafica {
public:
    virtual ~AreaGrafica() = default;

    // Side of the square area in device units (fixed when the window is built).
    virtual double lado() const = 0;
    // Shows or hides both layers, the coordinate label and the "Grade" check box.
    virtual void mostra(bool visivel) = 0;
    virtual bool visivel() const = 0;
    // Clears both layers to white.
    virtual void limpa() = 0;
    virtual void linha(Camada camada, double x1, double y1, double x2, double y2, Cor cor, int largura) = 0;
    virtual void ponto(Camada camada, double x, double y, Cor cor, int largura) = 0;
    // An outline ellipse with centre (x, y) and semi-axes rx, ry.
    virtual void elipse(Camada camada, double x, double y, double rx, double ry, Cor cor, int largura) = 0;
    // The "Grade" check box: checked puts the grid layer in front. Setting it re-stacks the layers
    // as a click would; a user's click re-stacks by itself.
    virtual void marca_grade(bool marcada) = 0;
    virtual bool grade_marcada() const = 0;
};

}  // namespace zelvo::plataforma
