#pragma once
// ObjetosTela: the text boxes and command buttons a program puts on the execution window.

#include <string>
#include <string_view>

#include "plataforma/tela.h"

namespace zelvo::plataforma {

// A rectangle on the text grid in the 0-based cell units of Tela: rows from the top, columns
// from the left, possibly fractional.
struct RetanguloCelulas {
    double topo = 0, esquerda = 0, base = 0, direita = 0;
    friend bool operator==(const RetanguloCelulas&, const RetanguloCelulas&) = default;
};

// Slots are numbered 1..20. Texts are Windows-1252.
class ObjetosTela {
public:
    virtual ~ObjetosTela() = default;

    virtual void cria_caixa(int slot, RetanguloCelulas retangulo) = 0;
    virtual void mostra_botao(int slot, RetanguloCelulas retangulo, std::string_view legenda) = 0;
    virtual void cor_botao(int slot, Cor cor) = 0;
    virtual std::string texto_caixa(int slot) const = 0;
    virtual void define_texto_caixa(int slot, std::string_view texto) = 0;
    // ATIVACAIXA: the keyboard goes to a box (typed keys reach the box, not the window).
    virtual void foca_caixa(int slot) = 0;
    // The box foca_caixa last gave the keyboard (0: none since remove_todos).
    virtual int caixa_focada() const = 0;
    // Removes every box and button (a new run starts with none).
    virtual void remove_todos() = 0;
};

}  // namespace zelvo::plataforma
