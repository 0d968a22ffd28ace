#pragma once
// PortaSerial: the serial link to the PME board (a real port, or a simulated one in tests).

#include <string>
#include <string_view>

namespace zelvo::plataforma {

enum class AberturaPorta {
    Aberta,
    SemPermissao,  // the device exists but this user may not open it
    Ocupada,       // another program holds it
    Falhou,        // absent or refused
};

class PortaSerial {
public:
    virtual ~PortaSerial() = default;

    // Opens the named device at 9600 baud, 8N1, RTS/CTS handshaking, RTS and DTR asserted (a
    // device that refuses a control line is still open), for this program alone until closed.
    virtual AberturaPorta abre(const std::string& nome) = 0;
    virtual bool aberta() const = 0;
    // Writes the bytes whole and waits until they have left for the device.
    virtual void escreve(std::string_view bytes) = 0;
    // Everything received since the last read.
    virtual std::string le() = 0;
    // The device has gone since the port opened (unplugged, switched off, the program behind a
    // pseudo-terminal ended): a read or a write failed. It stays lost until the port is closed,
    // and reads and writes do nothing meanwhile.
    virtual bool perdida() const = 0;
    // A tick of the serial timer begins (a simulated port delivers that tick's bytes).
    virtual void tique() {}
    virtual void fecha() = 0;
};

}  // namespace zelvo::plataforma
