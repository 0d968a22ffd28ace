#pragma once
// TelaDupla: one Tela that draws on two, so that a run can feed a screen model and a picture.

#include "plataforma/tela.h"

namespace zelvo::plataforma {

// Every drawing goes to both; questions (the colour at a point, the cell shape) are answered by
// the first.
class TelaDupla : public Tela {
public:
    TelaDupla(Tela& primeira, Tela& segunda) : primeira_(primeira), segunda_(segunda) {}

    void escreve(double linha, double coluna, std::string_view texto, Cor cor, double desvio_twips = 0) override {
        primeira_.escreve(linha, coluna, texto, cor, desvio_twips);
        segunda_.escreve(linha, coluna, texto, cor, desvio_twips);
    }
    void preenche(double topo, double esquerda, double base, double direita, Cor cor) override {
        primeira_.preenche(topo, esquerda, base, direita, cor);
        segunda_.preenche(topo, esquerda, base, direita, cor);
    }
    void contorna(double topo, double esquerda, double base, double direita, Cor cor) override {
        primeira_.contorna(topo, esquerda, base, direita, cor);
        segunda_.contorna(topo, esquerda, base, direita, cor);
    }
    void limpa() override {
        primeira_.limpa();
        segunda_.limpa();
    }
    void define_fundo(Cor cor) override {
        primeira_.define_fundo(cor);
        segunda_.define_fundo(cor);
    }
    Cor cor_no_ponto(double linha, double coluna) override { return primeira_.cor_no_ponto(linha, coluna); }
    void atualiza() override {
        primeira_.atualiza();
        segunda_.atualiza();
    }
    double largura_por_altura() const override { return primeira_.largura_por_altura(); }

private:
    Tela& primeira_;
    Tela& segunda_;
};

}  // namespace zelvo::plataforma
