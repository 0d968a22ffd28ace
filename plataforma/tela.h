#pragma once
// Tela: the drawing surface of the execution window's text screen, as the interpreter sees it.

#include <cstdint>
#include <string_view>

namespace zelvo::plataforma {

struct Cor {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Cor&, const Cor&) = default;
};

// Positions are in text cells so that the surface decides the pixels: a row r (1-based, possibly
// fractional) has its top edge at r - 1 rows from the top, a column c its left edge at c - 1
// columns. Rectangles give their edges in the same 0-based cell units.
class Tela {
public:
    virtual ~Tela() = default;

    // Draws Windows-1252 text with its top-left corner at (linha, coluna), without filling the
    // background. `desvio_twips` nudges it sideways by a few twips (15 twips = 1 pixel at 96 dpi);
    // such a nudge never moves text into another cell.
    virtual void escreve(double linha, double coluna, std::string_view texto, Cor cor,
                         double desvio_twips = 0) = 0;
    virtual void preenche(double topo, double esquerda, double base, double direita, Cor cor) = 0;
    virtual void contorna(double topo, double esquerda, double base, double direita, Cor cor) = 0;
    // Clears the whole surface to the background colour.
    virtual void limpa() = 0;
    virtual void define_fundo(Cor cor) = 0;
    // The colour of the surface at a point.
    virtual Cor cor_no_ponto(double linha, double coluna) = 0;
    // Shows what has been drawn so far (a refresh of the window).
    virtual void atualiza() = 0;
    // Width of a cell divided by its height, for distances the window measures in columns
    // along both axes.
    virtual double largura_por_altura() const { return 0.5; }
};

}  // namespace zelvo::plataforma
