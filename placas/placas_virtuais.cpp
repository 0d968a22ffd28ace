// Publishing and finding virtual PME boards.
#include "placas/placas_virtuais.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

namespace zelvo::placas {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view prefixo_entrada = "pme-virtual-";
constexpr std::string_view sufixo_trava = ".trava";
constexpr int maximo_placas = 100;

// N of an entry's name "pme-virtual-N".
std::optional<int> numero_da_entrada(std::string_view nome) {
    if (nome.substr(0, prefixo_entrada.size()) != prefixo_entrada) return std::nullopt;
    nome.remove_prefix(prefixo_entrada.size());
    if (nome.empty() || nome.size() > 9) return std::nullopt;
    int n = 0;
    for (char c : nome) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

fs::path trava_de(const fs::path& entrada) { return entrada.string() + std::string(sufixo_trava); }

// Open-file-description locks: held by a board for its life and let go by the system when it
// ends however it ends; another process can ask whether one is held without taking it.
struct flock trava_inteira(short tipo) {
    struct flock t {};
    t.l_type = tipo;
    t.l_whence = SEEK_SET;
    return t;
}

// A board runs while it holds the lock of its entry.
bool viva(const fs::path& entrada) {
    const int fd = ::open(trava_de(entrada).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct flock t = trava_inteira(F_WRLCK);
    const bool segura = ::fcntl(fd, F_OFD_GETLK, &t) == 0 && t.l_type != F_UNLCK;
    ::close(fd);
    return segura;
}

// Takes the lock of `trava`, creating the file; -1 when a running board holds it. A lock file
// removed by whoever held it before is not this path's any more: it is opened again.
int ocupa(const fs::path& trava) {
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        const int fd = ::open(trava.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return -1;
        struct flock t = trava_inteira(F_WRLCK);
        struct stat aberto {}, no_caminho {};
        if (::fcntl(fd, F_OFD_SETLK, &t) != 0) {
            ::close(fd);
            return -1;
        }
        if (::fstat(fd, &aberto) == 0 && ::lstat(trava.c_str(), &no_caminho) == 0 && aberto.st_dev == no_caminho.st_dev &&
            aberto.st_ino == no_caminho.st_ino)
            return fd;
        ::close(fd);
    }
    return -1;
}

// Removes an entry and its lock file while holding the lock (`fd`), then lets it go.
void retira(const fs::path& entrada, int fd) {
    std::error_code erro;
    if (fs::is_symlink(entrada, erro)) fs::remove(entrada, erro);
    ::unlink(trava_de(entrada).c_str());
    ::close(fd);
}

}  // namespace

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
    std::vector<std::pair<int, PortaListada>> achadas;
    const auto pasta = pasta_placas_virtuais(false);
    if (!pasta) return {};
    std::error_code erro;
    for (const auto& item : fs::directory_iterator(*pasta, erro)) {
        const fs::path caminho = item.path();
        const auto n = numero_da_entrada(caminho.filename().string());
        if (!n || !fs::is_symlink(caminho, erro) || !viva(caminho) || !fs::exists(caminho, erro)) continue;
        if (caminho.string().find(' ') != std::string::npos) continue;
        achadas.push_back({*n, {caminho.string(), descricao_placa_virtual}});
    }
    std::sort(achadas.begin(), achadas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<PortaListada> r;
    for (auto& a : achadas) r.push_back(std::move(a.second));
    return r;
}

std::optional<std::string> dispositivo_da_porta(const std::string& porta) {
    const fs::path caminho(porta);
    std::error_code erro;
    if (!numero_da_entrada(caminho.filename().string()) || !fs::is_symlink(caminho, erro)) return porta;
    if (!viva(caminho)) return std::nullopt;
    const fs::path terminal = fs::canonical(caminho, erro);
    if (erro) return std::nullopt;
    return terminal.string();
}

PlacaPublicada::PlacaPublicada(const fs::path& dispositivo) {
    const auto pasta = pasta_placas_virtuais(true);
    if (!pasta) return;
    int numero = 0;
    for (int n = 1; n <= maximo_placas; ++n) {
        const fs::path entrada = *pasta / (std::string(prefixo_entrada) + std::to_string(n));
        const int fd = ocupa(trava_de(entrada));
        if (fd < 0) continue;
        // The link a killed board left under this number gives way to this board's.
        std::error_code erro;
        if (fs::is_symlink(entrada, erro)) fs::remove(entrada, erro);
        fs::create_symlink(dispositivo, entrada, erro);
        if (erro) {
            retira(entrada, fd);
            return;
        }
        trava_ = fd;
        entrada_ = entrada;
        numero = n;
        break;
    }
    if (trava_ < 0) return;
    // The entries of the other boards that ended without removing theirs.
    std::set<int> outras;
    std::error_code erro;
    for (const auto& item : fs::directory_iterator(*pasta, erro)) {
        std::string nome = item.path().filename().string();
        if (nome.size() > sufixo_trava.size() && nome.ends_with(sufixo_trava)) nome.resize(nome.size() - sufixo_trava.size());
        if (const auto n = numero_da_entrada(nome); n && *n != numero) outras.insert(*n);
    }
    for (int n : outras) {
        const fs::path entrada = *pasta / (std::string(prefixo_entrada) + std::to_string(n));
        if (const int fd = ocupa(trava_de(entrada)); fd >= 0) retira(entrada, fd);
    }
}

PlacaPublicada::~PlacaPublicada() {
    if (trava_ >= 0) retira(entrada_, trava_);
}

}  // namespace zelvo::placas
