#pragma once
// AreaGraficaJanela: the execution window's graphics area: two stacked layers, the "Grade" check
// box and the coordinate label, laid out on the window.

#include <array>

#include <QObject>
#include <QString>

#include "plataforma/area_grafica.h"

class QCheckBox;
class QLabel;
class QWidget;

namespace zelvo {

class CamadaGrafica;

class AreaGraficaJanela : public QObject, public plataforma::AreaGrafica {
    Q_OBJECT
public:
    // Lays the area out on `janela`, whose size is the window's: side = 0.85 x the height, left
    // edge = width - 1.045 x side, top one text row down; the check box 50 twips below the area at
    // width - 1.3 x its own width, the label on its row, left-aligned with the area.
    AreaGraficaJanela(QWidget* janela, double altura_linha);

    double lado() const override { return lado_; }
    void mostra(bool visivel) override;
    bool visivel() const override { return visivel_; }
    void limpa() override;
    void linha(plataforma::Camada camada, double x1, double y1, double x2, double y2, plataforma::Cor cor,
               int largura) override;
    void ponto(plataforma::Camada camada, double x, double y, plataforma::Cor cor, int largura) override;
    void elipse(plataforma::Camada camada, double x, double y, double rx, double ry, plataforma::Cor cor,
                int largura) override;
    void marca_grade(bool marcada) override;
    bool grade_marcada() const override;

    void define_coordenada(const QString& texto);
    // The layer the student sees.
    CamadaGrafica& camada_da_frente() const;
    const CamadaGrafica& camada(plataforma::Camada c) const { return *camadas_[indice(c)]; }
    QCheckBox* caixa_grade() const { return grade_; }
    QLabel* rotulo_coordenada() const { return coordenada_; }

    // Called by the surface's frame timer: repaints the layers when anything was drawn on them.
    void repinta_se_sujo();

Q_SIGNALS:
    // The mouse moved over a layer, at (mx, my) in device units of the area.
    void mouse_movido(double mx, double my);

private:
    static std::size_t indice(plataforma::Camada c) { return c == plataforma::Camada::Grade ? 0 : 1; }
    void reempilha();

    int lado_ = 0;
    bool visivel_ = false;
    bool sujo_ = false;
    std::array<CamadaGrafica*, 2> camadas_{};
    QCheckBox* grade_ = nullptr;
    QLabel* coordenada_ = nullptr;
};

}  // namespace zelvo
