// Regular files through POSIX descriptors: no blocking opens, whole writes, durable replacement.
#include "plataforma/arquivo_disco.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvo::plataforma {

namespace {

// The open is retried while a signal interrupts it. The 0666 mode matters only when O_CREAT
// actually creates the file, and the process umask still applies to it.
int abre_sem_bloquear(const std::filesystem::path& caminho, int modo) {
    int fd;
    do {
        // O_NONBLOCK: a FIFO or a device in the file's place must not hang the run.
        fd = ::open(caminho.c_str(), modo | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Checks the object the descriptor actually refers to, not whatever the path named before it was
// opened.
bool eh_regular(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// For a `destino` of "dados/notas.txt" this gives ".notas.txt.zelvo-". cria_ao_lado appends the
// pid and "-XXXXXX" to it, and remove_sobras reads the pid back from just after it.
std::string prefixo_sobras(const std::filesystem::path& destino) {
    return "." + destino.filename().string() + ".zelvo-";
}

// A bare file name has no parent path, so the current folder stands in for it.
std::filesystem::path pasta_de(const std::filesystem::path& caminho) {
    return caminho.has_parent_path() ? caminho.parent_path() : std::filesystem::path(".");
}

}  // namespace

ArquivoDisco::~ArquivoDisco() { fecha(); }

// The moved-from object is left with fd -1, so its destructor closes nothing.
ArquivoDisco::ArquivoDisco(ArquivoDisco&& outro) noexcept
    : fd_(std::exchange(outro.fd_, -1)), somente_leitura_(outro.somente_leitura_) {}

ArquivoDisco& ArquivoDisco::operator=(ArquivoDisco&& outro) noexcept {
    if (this != &outro) {
        fecha();
        fd_ = std::exchange(outro.fd_, -1);
        somente_leitura_ = outro.somente_leitura_;
    }
    return *this;
}

// A path that does not exist passes the stat check and is created by the first open. The read-only
// retry has no O_CREAT. eh_regular checks again after the open, because the path may have changed
// between stat and open.
bool ArquivoDisco::abre(const std::filesystem::path& caminho) {
    fecha();
    struct stat info {};
    // Refuse what is not a regular file before opening it at all.
    if (::stat(caminho.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return false;
    int fd = abre_sem_bloquear(caminho, O_RDWR | O_CREAT);
    bool leitura = false;
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        fd = abre_sem_bloquear(caminho, O_RDONLY);
        leitura = true;
    }
    if (fd < 0) return false;
    if (!eh_regular(fd)) {
        ::close(fd);
        return false;
    }
    // Back to ordinary blocking I/O for the regular file.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    fd_ = fd;
    somente_leitura_ = leitura;
    return true;
}

void ArquivoDisco::fecha() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    somente_leitura_ = false;
}

std::optional<std::uint64_t> ArquivoDisco::tamanho() const {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

// pread returns 0 at end of file, so a file shorter than posicao + quantidade gives nullopt rather
// than a short string. Partial reads continue from posicao + lidos.
std::optional<std::string> ArquivoDisco::le(std::uint64_t posicao, std::size_t quantidade) const {
    if (fd_ < 0) return std::nullopt;
    std::string bytes(quantidade, '\0');
    std::size_t lidos = 0;
    while (lidos < quantidade) {
        const ssize_t n = ::pread(fd_, bytes.data() + lidos, quantidade - lidos,
                                  static_cast<off_t>(posicao + lidos));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        lidos += static_cast<std::size_t>(n);
    }
    return bytes;
}

// A signal that interrupts the call is retried. A partial write is not finished and returns false.
bool ArquivoDisco::grava(std::uint64_t posicao, std::string_view bytes) {
    if (fd_ < 0 || somente_leitura_) return false;
    ssize_t n;
    do {
        n = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(posicao));
    } while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(bytes.size());
}

bool ArquivoDisco::trunca(std::uint64_t tamanho) {
    return fd_ >= 0 && !somente_leitura_ && ::ftruncate(fd_, static_cast<off_t>(tamanho)) == 0;
}

bool ArquivoDisco::sincroniza() { return fd_ >= 0 && ::fsync(fd_) == 0; }

// mkostemp fills in the XXXXXX in place, so it needs a writable NUL-terminated copy of the path.
// The new file keeps mkostemp's own mode unless `destino` exists, in which case it takes destino's
// permission bits. On failure the object returned is closed and `nome` is left unchanged.
ArquivoDisco ArquivoDisco::cria_ao_lado(const std::filesystem::path& destino, std::filesystem::path& nome) {
    ArquivoDisco arquivo;
    const std::filesystem::path modelo =
        pasta_de(destino) / (prefixo_sobras(destino) + std::to_string(::getpid()) + "-XXXXXX");
    std::string texto = modelo.string();
    std::vector<char> caminho(texto.begin(), texto.end());
    caminho.push_back('\0');
    const int fd = ::mkostemp(caminho.data(), O_CLOEXEC);
    if (fd < 0) return arquivo;
    struct stat info {};
    if (::stat(destino.c_str(), &info) == 0) ::fchmod(fd, info.st_mode & 07777);
    arquivo.fd_ = fd;
    nome = caminho.data();
    return arquivo;
}

// rename replaces in one step only within one file system; a file from cria_ao_lado is in the same
// folder. A failed or impossible folder flush is ignored, and the result is still true.
bool ArquivoDisco::substitui(const std::filesystem::path& origem, const std::filesystem::path& destino) {
    if (::rename(origem.c_str(), destino.c_str()) != 0) return false;
    // The rename itself lives in the folder: flush it too, or a power cut may undo it.
    const int pasta = ::open(pasta_de(destino).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta >= 0) {
        ::fsync(pasta);
        ::close(pasta);
    }
    return true;
}

// Matching paths are collected first and removed only after the listing ends. strtol gives 0 for a
// name without digits, so such a name is skipped. kill with signal 0 failing with ESRCH means no
// such process exists. A pid that still runs, or that the caller may not signal (EPERM), keeps its
// file. A pid that another process has since taken also keeps its file.
void ArquivoDisco::remove_sobras(const std::filesystem::path& destino) {
    namespace fs = std::filesystem;
    const std::string prefixo = prefixo_sobras(destino);
    std::error_code erro;
    std::vector<fs::path> sobras;
    for (fs::directory_iterator it(pasta_de(destino), erro), fim; !erro && it != fim; it.increment(erro)) {
        const std::string nome = it->path().filename().string();
        if (nome.compare(0, prefixo.size(), prefixo) != 0) continue;
        const long pid = std::strtol(nome.c_str() + prefixo.size(), nullptr, 10);
        if (pid <= 0) continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) sobras.push_back(it->path());
    }
    for (const fs::path& p : sobras) fs::remove(p, erro);
}

}  // namespace zelvo::plataforma
