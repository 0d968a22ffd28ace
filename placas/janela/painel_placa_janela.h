#pragma once
// frmplaca, "Plataforma Experimental": a drawing of the HXP board whose LEDs, power LED, reset
// marker, input markers and value labels show a placas::PainelPlaca.

#include <QWidget>

#include <array>

#include "placas/painel_placa.h"

class QLabel;

namespace zelvo::placas {

class PainelPlacaJanela : public QWidget {
public:
    explicit PainelPlacaJanela(QWidget* pai = nullptr);

    void mostra(const PainelPlaca& estado);
    const PainelPlaca& estado() const { return estado_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    PainelPlaca estado_;
    std::array<QLabel*, 4> lbldig_{};
    std::array<QLabel*, 3> lblanalog_{};
};

}  // namespace zelvo::placas
