#pragma once
// AreaGraficaMemoria: the graphics area without pixels, for the headless runner and tests.

#include <optional>
#include <vector>

#include "plataforma/area_grafica.h"

namespace zelvo::plataforma {

// Keeps the visibility and the check box; when asked to, records every drawing operation so that
// tests can look at what a statement drew.
class AreaGraficaMemoria : public AreaGrafica {
public:
    struct Operacao {
        enum class Tipo { Limpa, Linha, Ponto, Elipse } tipo = Tipo::Limpa;
        Camada camada = Camada::Grade;
        double a = 0, b = 0, c = 0, d = 0;  // x1 y1 x2 y2 (line), x y (point), x y rx ry (ellipse)
        Cor cor{};
        int largura = 1;
    };

    explicit AreaGraficaMemoria(double lado = 400) : lado_(lado) {}

    double lado() const override { return lado_; }
    void mostra(bool visivel) override { visivel_ = visivel; }
    bool visivel() const override { return visivel_; }
    void limpa() override { registra({Operacao::Tipo::Limpa}); }
    void linha(Camada camada, double x1, double y1, double x2, double y2, Cor cor, int largura) override {
        registra({Operacao::Tipo::Linha, camada, x1, y1, x2, y2, cor, largura});
    }
    void ponto(Camada camada, double x, double y, Cor cor, int largura) override {
        registra({Operacao::Tipo::Ponto, camada, x, y, 0, 0, cor, largura});
    }
    void elipse(Camada camada, double x, double y, double rx, double ry, Cor cor, int largura) override {
        registra({Operacao::Tipo::Elipse, camada, x, y, rx, ry, cor, largura});
    }
    void marca_grade(bool marcada) override { grade_ = marcada; }
    bool grade_marcada() const override { return grade_; }

    // Recording is off by default so that a long run does not grow without bound.
    void grava_operacoes(bool ligado) { gravando_ = ligado; }
    const std::vector<Operacao>& operacoes() const { return operacoes_; }

private:
    void registra(const Operacao& operacao) {
        if (gravando_) operacoes_.push_back(operacao);
    }

    double lado_;
    bool visivel_ = false;
    bool grade_ = false;
    bool gravando_ = false;
    std::vector<Operacao> operacoes_;
};

}  // namespace zelvo::plataforma
