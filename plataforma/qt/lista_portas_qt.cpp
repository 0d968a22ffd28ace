// The system's serial ports and the virtual PME boards.
#include "plataforma/qt/lista_portas_qt.h"

#include <QSerialPortInfo>

#include "placas/placas_virtuais.h"

namespace zelvo::plataforma {

// System ports come first, each described by the first non-empty of description, manufacturer or
// "Porta serial". The published virtual boards are appended after them.
std::vector<placas::PortaListada> portas_seriais() {
    std::vector<placas::PortaListada> r;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        QString descricao = info.description();
        if (descricao.isEmpty()) descricao = info.manufacturer();
        if (descricao.isEmpty()) descricao = QStringLiteral("Porta serial");
        r.push_back({info.portName().toStdString(), descricao.toStdString()});
    }
    // The range-for keeps the returned vector alive for the whole loop, so its entries are moved
    // rather than copied.
    for (placas::PortaListada& p : placas::placas_virtuais_publicadas()) r.push_back(std::move(p));
    return r;
}

}  // namespace zelvo::plataforma
