#pragma once
// HidJanela: the HID layer of a windowed program (zelvo, hidmonitor, hidbridge), chosen by
// ZELVO_HID: hidapi, or with `simulada` the simulated HXP board. Qt timers drive it, so that its
// notifications reach the window on the window's own thread: the device list every 500 ms, input
// reports every 20 ms; the simulated board follows the last line of ZELVO_HID_ESTADO, looked at
// every 200 ms, and logs to ZELVO_HID_REGISTRO.

#include <QObject>
#include <QTimer>

#include <memory>
#include <string>

#include "plataforma/biblioteca_hid.h"

namespace zelvo::plataforma {

class BibliotecaHidapi;
class PlacaHxpSimulada;

class HidJanela : public QObject {
public:
    explicit HidJanela(QObject* pai = nullptr);
    ~HidJanela() override;

    BibliotecaHid& biblioteca();
    bool simulada() const { return simulada_ != nullptr; }

private:
    void confere_estado();
    void agenda_entrega();

    std::unique_ptr<BibliotecaHidapi> hidapi_;
    std::unique_ptr<PlacaHxpSimulada> simulada_;
    std::string arquivo_estado_;
    std::string ultima_linha_;
    bool entrega_agendada_ = false;
    QTimer lista_, leitura_, estado_;
};

}  // namespace zelvo::plataforma
