// Case-insensitive resolution of program-given file names, and whole-file reading.
#include "plataforma/arquivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "plataforma/programa.h"

namespace zelvo::plataforma {

namespace {

// Upper case of a UTF-8 file name for comparison: ASCII letters and the accented letters of
// Latin-1 (à..þ, two bytes beginning with C3), which Portuguese names use.
std::string maiusculas_utf8(const std::string& nome) {
    // For example, "ação" (61 C3 A7 C3 A3 6F) becomes "AÇÃO" (41 C3 87 C3 83 4F). Bytes outside
    // ASCII letters and the handled pairs are left as they are.
    std::string r = nome;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto c = static_cast<unsigned char>(r[i]);
        if (c >= 'a' && c <= 'z') {
            r[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < r.size()) {
            const auto d = static_cast<unsigned char>(r[i + 1]);
            // 0xB7 is ÷ in Latin-1, which has no upper case. 0xBF (ÿ) is outside the range,
            // because its capital is not a C3 pair.
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) r[i + 1] = static_cast<char>(d - 0x20);
            // Skips the second byte of the pair so it is never examined as a character of its own.
            ++i;
        }
    }
    return r;
}

}  // namespace

// An error while checking existence counts as not existing. Only the last component is matched
// without regard to case; the folders above it must be spelled exactly. When several entries
// match, the first one the listing yields wins.
std::filesystem::path resolve_nome(const std::filesystem::path& pasta, const std::string& nome) {
    namespace fs = std::filesystem;
    const fs::path escrito = fs::path(nome).is_absolute() ? fs::path(nome) : pasta / nome;
    std::error_code erro;
    if (fs::exists(escrito, erro)) return escrito;
    const fs::path dir = escrito.has_parent_path() ? escrito.parent_path() : fs::path(".");
    const std::string procurado = maiusculas_utf8(escrito.filename().string());
    for (fs::directory_iterator it(dir, erro), fim; !erro && it != fim; it.increment(erro)) {
        if (maiusculas_utf8(it->path().filename().string()) == procurado) return it->path();
    }
    return escrito;
}

// When fstat fails, `info` stays zeroed, so the message given is the not-a-regular-file one rather
// than the folder one.
ConteudoArquivo le_arquivo(const std::filesystem::path& caminho, std::uintmax_t limite) {
    ConteudoArquivo lido;
    int fd;
    do {
        // O_NONBLOCK: opening a FIFO without a writer must not hang; it is refused below.
        fd = ::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        lido.erro = descricao_erro_sistema(errno);
        return lido;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        lido.erro = S_ISDIR(info.st_mode) ? "É uma pasta, não um arquivo."
                                          : "Não é um arquivo comum (é um pipe, um soquete ou um dispositivo).";
        ::close(fd);
        return lido;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::string bytes;
    // The reservation is capped at `limite` so that a reported size cannot force a huge
    // allocation.
    bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(static_cast<std::uintmax_t>(info.st_size), limite)));
    char bloco[65536];
    while (true) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n > 0) {
            bytes.append(bloco, static_cast<std::size_t>(n));
            // A file of exactly `limite` bytes is accepted. With the default limit the message
            // reads "mais de 16 MB".
            if (bytes.size() > limite) {
                lido.erro = "O arquivo é grande demais (mais de " + std::to_string(limite >> 20) + " MB).";
                ::close(fd);
                return lido;
            }
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            lido.erro = descricao_erro_sistema(errno);
            ::close(fd);
            return lido;
        }
    }
    ::close(fd);
    lido.lido = true;
    lido.bytes = std::move(bytes);
    return lido;
}

// Empty text gives no lines. "a\n" gives one line and "a\n\nb" gives three, the middle one empty.
// Only one CR right before the end of a line is removed.
std::vector<std::string> divide_linhas(std::string_view texto) {
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        auto fim = texto.find('\n', inicio);
        if (fim == std::string_view::npos) fim = texto.size();
        std::string_view linha = texto.substr(inicio, fim - inicio);
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        linhas.emplace_back(linha);
        inicio = fim + 1;
    }
    return linhas;
}

}  // namespace zelvo::plataforma
