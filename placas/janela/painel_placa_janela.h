#pragma once
// frmplaca, "Plataforma Experimental": a drawing of the HXP board whose LEDs, power LED, reset
// marker, input markers and value labels show a placas::PainelPlaca. The PME board's monitor
// draws the PME board the same way (its Bluetooth module, six analog inputs).

#include <QWidget>

#include <array>

#include "placas/painel_placa.h"

class QLabel;

namespace zelvo::placas {

enum class ModeloPlaca { Hxp, Pme };

class PainelPlacaJanela : public QWidget {
public:
    explicit PainelPlacaJanela(QWidget* pai = nullptr, ModeloPlaca modelo = ModeloPlaca::Hxp);

    void mostra(const PainelPlaca& estado);
    const PainelPlaca& estado() const { return estado_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    ModeloPlaca modelo_;
    PainelPlaca estado_;
    std::array<QLabel*, 4> lbldig_{};
    std::array<QLabel*, 3> lblanalog_{};
};

}  // namespace zelvo::placas
