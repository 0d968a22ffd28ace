// Log files of the user's choosing.
#include "plataforma/arquivo_registro.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "plataforma/programa.h"

namespace zelvo::plataforma {

namespace {

int abre(const std::filesystem::path& caminho, int modo) {
    int fd;
    do {
        // O_NONBLOCK: a FIFO without a reader gives ENXIO at once instead of waiting for one.
        fd = ::open(caminho.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | modo, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

ArquivoRegistro::ArquivoRegistro(const std::filesystem::path& caminho) {
    // An existing file (or what a symlink leads to) is emptied; a new one is created only where
    // nothing stands, so a dangling symlink never makes a file wherever it points.
    int fd = abre(caminho, O_TRUNC);
    if (fd < 0 && errno == ENOENT) {
        fd = abre(caminho, O_CREAT | O_EXCL);
        if (fd < 0 && errno == EEXIST) {
            erro_ = "É uma ligação simbólica para um arquivo que não existe.";
            return;
        }
    }
    if (fd < 0) {
        erro_ = errno == ENXIO ? "É um pipe (FIFO) que ninguém está lendo." : descricao_erro_sistema(errno);
        return;
    }
    // Once open, a pipe with a reader is written like a file: a full pipe waits for its reader.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    fd_ = fd;
}

ArquivoRegistro::~ArquivoRegistro() {
    if (fd_ >= 0) ::close(fd_);
}

ArquivoRegistro::ArquivoRegistro(ArquivoRegistro&& outro) noexcept
    : fd_(std::exchange(outro.fd_, -1)), erro_(std::move(outro.erro_)) {}

ArquivoRegistro& ArquivoRegistro::operator=(ArquivoRegistro&& outro) noexcept {
    if (this != &outro) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(outro.fd_, -1);
        erro_ = std::move(outro.erro_);
    }
    return *this;
}

void ArquivoRegistro::escreve(std::string_view linha) {
    if (fd_ < 0) return;
    std::string texto(linha);
    texto += '\n';
    // One write for the line; a short write is finished, but an interrupted one is not retried,
    // so that a blocked reader cannot hold a run past its timeout.
    std::string_view resto = texto;
    while (!resto.empty()) {
        const ssize_t n = ::write(fd_, resto.data(), resto.size());
        if (n <= 0) return;
        resto.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace zelvo::plataforma
