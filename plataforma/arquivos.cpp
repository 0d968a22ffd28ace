// Case-insensitive resolution of program-given file names, and whole-file reading.
#include "plataforma/arquivos.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace zelvo::plataforma {

namespace {

bool iguais_sem_caixa(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto ca = static_cast<unsigned char>(a[i]);
        auto cb = static_cast<unsigned char>(b[i]);
        if (ca >= 'a' && ca <= 'z') ca = static_cast<unsigned char>(ca - 32);
        if (cb >= 'a' && cb <= 'z') cb = static_cast<unsigned char>(cb - 32);
        if (ca != cb) return false;
    }
    return true;
}

}  // namespace

std::filesystem::path resolve_nome(const std::filesystem::path& pasta, const std::string& nome) {
    namespace fs = std::filesystem;
    const fs::path escrito = fs::path(nome).is_absolute() ? fs::path(nome) : pasta / nome;
    std::error_code erro;
    if (fs::exists(escrito, erro)) return escrito;
    const fs::path dir = escrito.has_parent_path() ? escrito.parent_path() : fs::path(".");
    const std::string procurado = escrito.filename().string();
    for (fs::directory_iterator it(dir, erro), fim; !erro && it != fim; it.increment(erro)) {
        if (iguais_sem_caixa(it->path().filename().string(), procurado)) return it->path();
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
