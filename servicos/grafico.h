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
    // both layers with only the two light-grey axes, hidden, grid box unchecked.
    explicit Grafico(plataforma::AreaGrafica& area);

    // Whether `palavra_chave` is one of the graphics statements (every spelling).
    static bool eh_comando(std::string_view palavra_chave);

    // The part of the state a new run resets (the pen colour).
    void prepara_execucao() { cor_ponto_ = 0; }

    // Runs the statement when `palavra_chave` is a graphics keyword; false when it is not one.
    // Errors are thrown as ErroExecucao, like every statement; nothing is drawn then.
    bool comandos_graficos(Contexto& contexto, std::string_view palavra_chave, std::string_view argumento);

    // PAUSA and a button click refresh the display: re-stack the layers when they are shown.
    // Returns false when no layer is shown (the window repaints instead).
    bool reempilha();
    // An error report hides the graphics area.
    void esconde() { area_.mostra(false); }

    // The coordinate label's text for a mouse position in device units: "( 2.5 , -1.0 )".
    std::string texto_coordenada(double mx, double my) const;

    double centro() const { return centro_; }
    double lado_grafico() const { return lado_grafico_; }
    double escala() const { return escala_; }
    int cor_ponto() const { return cor_ponto_; }
    int tamanho_ponto() const { return tamanho_ponto_; }
    int passo_grade() const { return passo_grade_; }

private:
    enum class Figura { Ponto, Circulo, Linha, Elipse };

    // Clears both layers and draws the grid layer's grid and black axes and the plain layer's
    // grey axes and frame.
    void prepara_grafico();
    void eixos(plataforma::Camada camada, plataforma::Cor cor);
    void define_escala(Contexto& contexto, std::string_view argumento);
    void define_tamanho_ponto(std::string_view argumento);
    void desenha(Contexto& contexto, Figura figura, std::string_view argumento);

    double x_dispositivo(double x) const { return centro_ + comprimento(x); }
    double y_dispositivo(double y) const { return centro_ - comprimento(y); }
    double comprimento(double r) const { return r * lado_grafico_ / (2 * escala_); }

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
