#pragma once
// PlacasJanela: the boards of the execution window. It gives the run its links (hidapi or the
// simulated HXP board of ZELVO_HID, the PME board's port through QSerialPort), runs the board
// timers in real time (Timer_serial every 50 ms while the port is open, the HXP polling timer of
// the current mode) and shows the board panel after MOSTRA_PLACA.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "placas/janela/painel_placa_janela.h"
#include "placas/sondagem.h"
#include "plataforma/hid/hid_janela.h"
#include "plataforma/qt/porta_serial_qt.h"

class QWidget;

namespace zelvo {

namespace placas {
class Placas;
}

class PlacasJanela : public QObject {
public:
    explicit PlacasJanela(QWidget* janela);
    ~PlacasJanela() override;

    plataforma::BibliotecaHid& biblioteca_hid() { return hid_.biblioteca(); }
    plataforma::PortaSerial& porta() { return porta_; }

    // The run's boards exist: the timers and the panel follow them from now on.
    void acompanha(placas::Placas& placas);
    // MOSTRA_PLACA: the panel shown (the execution window places it beside itself).
    void mostra_painel();
    // The run is over (its closing steps have run): timers stop, the panel closes.
    void encerra();

    placas::PainelPlacaJanela* painel() const { return painel_; }

private:
    void atualiza();

    QWidget* janela_;
    plataforma::HidJanela hid_;
    plataforma::PortaSerialQt porta_;
    placas::Placas* placas_ = nullptr;
    QTimer timer_serial_;
    QTimer timer_sondagem_;
    placas::ModoSondagem modo_ = placas::ModoSondagem::Nenhum;
    QPointer<placas::PainelPlacaJanela> painel_;
};

}  // namespace zelvo
