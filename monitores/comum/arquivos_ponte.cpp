// The bridge's exchange files.
#include "monitores/comum/arquivos_ponte.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "plataforma/arquivo_disco.h"

namespace zelvo::monitores {

namespace fs = std::filesystem;

std::optional<LinhaLida> le_primeira_linha(const fs::path& arquivo) {
    // Non-blocking, so that a FIFO put in the file's place cannot hang the bridge.
    const int fd = ::open(arquivo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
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
    LinhaLida linha{std::string(dados, static_cast<std::size_t>(n)), false};
    const auto fim = linha.texto.find_first_of("\r\n");
    if (fim != std::string::npos) {
        linha.texto.resize(fim);
        linha.terminada = true;
    }
    return linha;
}

namespace {

// The new file is created exclusively under a name of its own (never a FIFO or a symlink someone
// left at a fixed name) and written with one call. No fsync: the line is replaced ten times a
// second and is worth nothing after a crash.
int grava_e_troca(const fs::path& arquivo, std::string_view conteudo) {
    fs::path novo;
    plataforma::ArquivoDisco disco = plataforma::ArquivoDisco::cria_ao_lado(arquivo, novo);
    if (!disco.aberto()) return errno;
    errno = 0;
    const bool gravou = disco.grava(0, conteudo);
    const int erro_gravacao = errno;
    disco.fecha();
    if (!gravou || ::rename(novo.c_str(), arquivo.c_str()) != 0) {
        const int erro = gravou ? errno : erro_gravacao;
        ::unlink(novo.c_str());
        return erro != 0 ? erro : EIO;
    }
    return 0;
}

}  // namespace

int escreve_linha(const fs::path& arquivo, std::string_view linha) {
    const std::string conteudo = std::string(linha) + "\r\n";
    int erro = grava_e_troca(arquivo, conteudo);
    if (erro == ENOENT) {
        std::error_code criacao;
        fs::create_directories(arquivo.parent_path(), criacao);
        erro = grava_e_troca(arquivo, conteudo);
    }
    return erro;
}

}  // namespace zelvo::monitores
