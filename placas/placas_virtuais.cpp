// Publishing and finding virtual PME boards.
#include "placas/placas_virtuais.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace zelvo::placas {

namespace fs = std::filesystem;

std::optional<fs::path> pasta_placas_virtuais(bool cria) {
    fs::path pasta;
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg) {
        pasta = fs::path(xdg) / "zelvo";
    } else {
        std::error_code erro;
        pasta = fs::temp_directory_path(erro) / ("zelvo-" + std::to_string(::getuid()));
        if (erro) return std::nullopt;
    }
    if (cria) ::mkdir(pasta.c_str(), 0700);
    // A shared temporary folder could hold a folder of that name made by someone else: use it
    // only when it is a real folder of this user's that no one else may write to.
    struct stat st {};
    if (::lstat(pasta.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 022))
        return std::nullopt;
    return pasta;
}

std::vector<PortaListada> placas_virtuais_publicadas() {
    std::vector<PortaListada> r;
    const auto pasta = pasta_placas_virtuais(false);
    if (!pasta) return r;
    std::error_code erro;
    for (const auto& entrada : fs::directory_iterator(*pasta, erro)) {
        const fs::path caminho = entrada.path();
        // A board that ended without removing its link points nowhere: leave it out.
        if (!fs::is_symlink(caminho, erro) || !fs::exists(caminho, erro)) continue;
        if (caminho.string().find(' ') != std::string::npos) continue;
        r.push_back({caminho.string(), descricao_placa_virtual});
    }
    std::sort(r.begin(), r.end(), [](const PortaListada& a, const PortaListada& b) { return a.nome < b.nome; });
    return r;
}

fs::path publica_placa_virtual(const fs::path& dispositivo) {
    const auto pasta = pasta_placas_virtuais(true);
    if (!pasta) return {};
    const fs::path link = *pasta / ("pme-virtual-" + std::to_string(::getpid()));
    std::error_code erro;
    fs::remove(link, erro);
    fs::create_symlink(dispositivo, link, erro);
    return erro ? fs::path() : link;
}

}  // namespace zelvo::placas
