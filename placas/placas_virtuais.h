#pragma once
// Virtual PME boards (pmevirtual) publish their pseudo-terminal as a symbolic link in a folder of
// the user's, so that the serial port window can list them beside the system's ports.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "placas/lista_portas.h"

namespace zelvo::placas {

inline constexpr const char* descricao_placa_virtual = "Placa PME virtual";

// $XDG_RUNTIME_DIR/zelvo, else a folder of this user's under the temporary folder. Created
// (private to the user) when `cria`; none when it cannot be made or is not safely the user's.
std::optional<std::filesystem::path> pasta_placas_virtuais(bool cria);

// The published boards whose device still exists, by name.
std::vector<PortaListada> placas_virtuais_publicadas();

// Publishes `dispositivo` under a name of this process; returns the link (empty on failure).
std::filesystem::path publica_placa_virtual(const std::filesystem::path& dispositivo);

}  // namespace zelvo::placas
