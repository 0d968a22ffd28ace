#pragma once
// TelaMemoria: the text screen as a grid of 80 x 25 cells, for the headless runner and tests.

#include <array>
#include <string>

#include "plataforma/tela.h"

namespace zelvo::plataforma {

// Each cell keeps the last character drawn there. Text lands in the cell that holds its top-left
// corner; a blank leaves a cell as it was (the window draws text without filling behind it); a
// character drawn in the background colour, a filled box and a clear empty the cells they cover;
// anything outside rows 1..25 and columns 1..80 is dropped.
class TelaMemoria : public Tela {
public:
    static constexpr int linhas = 25;
    static constexpr int colunas = 80;

    TelaMemoria();

    void escreve(double linha, double coluna, std::string_view texto, Cor cor,
                 double desvio_twips = 0) override;
    void preenche(double topo, double esquerda, double base, double direita, Cor cor) override;
    void contorna(double topo, double esquerda, double base, double direita, Cor cor) override;
    void limpa() override;
    void define_fundo(Cor cor) override;
    Cor cor_no_ponto(double linha, double coluna) override;
    void atualiza() override {}

    // Rows 1..25 as UTF-8, trailing blanks removed, trailing empty rows left out, '\n' after each.
    std::string texto_utf8() const;
    char caractere(int linha, int coluna) const;  // 1-based; ' ' when empty
    Cor cor_do_caractere(int linha, int coluna) const;

private:
    struct Celula {
        char caractere = ' ';
        Cor cor{};
        Cor fundo{255, 255, 255};
    };
    Celula* celula(long linha, long coluna);

    std::array<std::array<Celula, colunas>, linhas> celulas_{};
    Cor fundo_{255, 255, 255};
};

}  // namespace zelvo::plataforma
