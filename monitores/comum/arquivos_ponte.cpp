// The bridge's exchange files.
#include "monitores/comum/arquivos_ponte.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zelvo::monitores {

namespace fs = std::filesystem;

std::optional<std::string> le_primeira_linha(const fs::path& arquivo) {
    // Non-blocking, so that a FIFO put in the file's place cannot hang the bridge.
    const int fd = ::open(arquivo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // A command line is short: the first few hundred bytes hold it.
    char dados[512];
    ssize_t n;
    do n = ::read(fd, dados, sizeof dados);
    while (n < 0 && errno == EINTR);
    ::close(fd);
    if (n < 0) return std::nullopt;
    std::string linha(dados, static_cast<std::size_t>(n));
    const auto fim = linha.find_first_of("\r\n");
    if (fim != std::string::npos) linha.resize(fim);
    return linha;
}

namespace {

bool grava(const fs::path& arquivo, std::string_view conteudo) {
    const int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    while (!conteudo.empty()) {
        const ssize_t n = ::write(fd, conteudo.data(), conteudo.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        conteudo.remove_prefix(static_cast<std::size_t>(n));
    }
    return ::close(fd) == 0 && ok;
}

}  // namespace

bool escreve_linha(const fs::path& arquivo, std::string_view linha) {
    const fs::path novo = arquivo.parent_path() / ("." + arquivo.filename().string() + ".novo");
    const std::string conteudo = std::string(linha) + "\r\n";
    if (!grava(novo, conteudo)) {
        std::error_code erro;
        fs::create_directories(arquivo.parent_path(), erro);
        if (!grava(novo, conteudo)) return false;
    }
    if (::rename(novo.c_str(), arquivo.c_str()) != 0) {
        ::unlink(novo.c_str());
        return false;
    }
    return true;
}

}  // namespace zelvo::monitores
