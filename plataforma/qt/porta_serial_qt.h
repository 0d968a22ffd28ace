#pragma once
// PortaSerialQt: the PME board's serial port through QSerialPort (9600 8N1, RTS/CTS).

#include <QSerialPort>

#include "plataforma/porta_serial.h"

namespace zelvo::plataforma {

class PortaSerialQt : public PortaSerial {
public:
    // A name without "/" is a device under /dev (ttyUSB0, rfcomm0); a path is used as it stands.
    AberturaPorta abre(const std::string& nome) override;
    bool aberta() const override { return porta_.isOpen(); }
    void escreve(std::string_view bytes) override;
    std::string le() override;
    void fecha() override { porta_.close(); }

private:
    QSerialPort porta_;
};

}  // namespace zelvo::plataforma
