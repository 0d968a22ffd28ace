#pragma once
// Virtual PME boards (pmevirtual) publish their pseudo-terminal as a symbolic link in a folder of
// the user's, so that the serial port window can list them beside the system's ports. Each entry
// pme-virtual-N has a lock file beside it that its board holds for as long as it runs: a board
// that was killed leaves a link that nothing lists or opens, and the next board clears it away.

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

// The entries of the boards that run, in the order of their numbers.
std::vector<PortaListada> placas_virtuais_publicadas();

// The device that opening the port `porta` must open: for a virtual board's entry the terminal
// of its board, or none when that board no longer runs (its link may by now lead to a terminal
// of another program); any other name is itself.
std::optional<std::string> dispositivo_da_porta(const std::string& porta);

// A board's entry for the life of this object: the first free number (so that one board per user
// keeps its name across restarts), the entries of ended boards cleared away on the way.
class PlacaPublicada {
public:
    explicit PlacaPublicada(const std::filesystem::path& dispositivo);
    ~PlacaPublicada();
    PlacaPublicada(const PlacaPublicada&) = delete;
    PlacaPublicada& operator=(const PlacaPublicada&) = delete;

    // The entry's path; empty when the board could not be published.
    const std::filesystem::path& entrada() const { return entrada_; }

private:
    int trava_ = -1;
    std::filesystem::path entrada_;
};

}  // namespace zelvo::placas
