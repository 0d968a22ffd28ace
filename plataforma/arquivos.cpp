// Case-insensitive resolution of program-given file names, and whole-file reading.
#include "plataforma/arquivos.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace zelvo::plataforma {

namespace {

// Upper case of a UTF-8 file name for comparison: ASCII letters and the accented letters of
// Latin-1 (à..þ, two bytes beginning with C3), which Portuguese names use.
std::string maiusculas_utf8(const std::string& nome) {
    std::string r = nome;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto c = static_cast<unsigned char>(r[i]);
        if (c >= 'a' && c <= 'z') {
            r[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < r.size()) {
            const auto d = static_cast<unsigned char>(r[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) r[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return r;
}

}  // namespace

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

std::optional<std::string> le_arquivo(const std::filesystem::path& caminho) {
    std::error_code erro;
    if (std::filesystem::is_directory(caminho, erro)) return std::nullopt;
    std::ifstream entrada(caminho, std::ios::binary);
    if (!entrada) return std::nullopt;
    std::string conteudo((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    if (entrada.bad()) return std::nullopt;
    return conteudo;
}

}  // namespace zelvo::plataforma
