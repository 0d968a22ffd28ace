#pragma once
// Grafico: the graphics state of an execution window (scale, pen, argument stores, grid) and the
// graphics statements, drawn through plataforma::AreaGrafica.

#include <array>
#include <string>
#include <string_view>

#include "expressoes/contexto.h"
#include "expressoes/decimal.h"
#include "plataforma/area_grafica.h"

namespace zelvo {

class Grafico {
public:
    // Sets the state as the window is built: c and L from the area's side, scale 10, pen width 1,
    // both layers with the two light-grey axes.
    explicit Grafico(plataforma::AreaGrafica& area);

    // The part of the state a new run resets (the pen colour).
    void prepara_execucao();

    // Runs the statement when `palavra_chave` is a graphics keyword; false when it is not one.
    // Errors are thrown as ErroExecucao, like every statement.
    bool comandos_graficos(Contexto& contexto, std::string_view palavra_chave, std::string_view argumento);

    // PAUSA and a button click refresh the display: re-stack the layers when they are shown.
    // Returns false when no layer is shown (the window repaints instead).
    bool reempilha();

    // The coordinate label's text for a mouse position in device units: "( 2.5 , -1.0 )".
    std::string texto_coordenada(double mx, double my) const;

    double centro() const { return centro_; }
    double lado_grafico() const { return lado_grafico_; }
    double escala() const { return escala_; }
    int cor_ponto() const { return cor_ponto_; }
    int tamanho_ponto() const { return tamanho_ponto_; }
    int passo_grade() const { return passo_grade_; }

private:
    plataforma::AreaGrafica& area_;
    float centro_ = 0;
    double lado_grafico_ = 0;
    double escala_ = 10;
    int cor_ponto_ = 0;
    int tamanho_ponto_ = 1;
    int passo_grade_ = 0;
    std::array<Decimal, 6> memorias_{};  // the five argument stores, 1..5
};

}  // namespace zelvo
