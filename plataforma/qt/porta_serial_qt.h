#pragma once
// PortaSerialQt: the PME board's serial port through QSerialPort (9600 8N1, RTS/CTS).

#include <QSerialPort>

#include "plataforma/porta_serial.h"

namespace zelvo::plataforma {

class PortaSerialQt : public PortaSerial {
public:
    // A name without "/" is a device under /dev (ttyUSB0, rfcomm0); a path is used as it stands.
    // Whatever name leads to the device, it is opened by its own path and locked (an
    // open-file-description lock on it, which binds root as well), so that two programs never
    // drive one board: the other one finds it Ocupada.
    AberturaPorta abre(const std::string& nome) override;
    bool aberta() const override { return porta_.isOpen(); }
    void escreve(std::string_view bytes) override;
    std::string le() override;
    bool perdida() const override { return perdida_; }
    void fecha() override;
    ~PortaSerialQt() override { fecha(); }

private:
    // A read or a write failed: the device is let go at once (with an event loop, Qt would
    // report its hang-up again at every turn until the port closes).
    void perde();

    QSerialPort porta_;
    bool perdida_ = false;
    int trava_ = -1;  // a descriptor of the device that holds the lock while the port is open
};

}  // namespace zelvo::plataforma
