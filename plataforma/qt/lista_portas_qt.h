#pragma once
// The serial ports the system knows (QSerialPortInfo), then the published virtual PME boards.

#include <vector>

#include "placas/lista_portas.h"

namespace zelvo::plataforma {

std::vector<placas::PortaListada> portas_seriais();

}  // namespace zelvo::plataforma
