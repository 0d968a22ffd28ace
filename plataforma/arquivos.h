#pragma once
// File names as programs write them, resolved on a case-sensitive file system, and the reading of
// whole files.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::plataforma {

// `nome` relative to `pasta` (absolute names stay as they are). An existing file with exactly
// that name wins; otherwise an existing file in the same folder whose name matches without regard
// to case; otherwise the name as written.
std::filesystem::path resolve_nome(const std::filesystem::path& pasta, const std::string& nome);

// A whole file as bytes, or why it could not be read.
struct ConteudoArquivo {
    bool lido = false;
    std::string erro;  // UTF-8: why the file could not be read (empty when it was)
    std::string bytes;
};

// Files above this size are refused rather than read into memory.
inline constexpr std::uintmax_t tamanho_maximo_leitura = std::uintmax_t{16} << 20;

// The whole contents of a regular file, the one way every file given from outside is read
// (programs, the boards' input files). Nothing here ever waits: a folder, a FIFO or a device is
// refused at once, and so is a file of more than `limite` bytes, counted while reading too, so
// that a file that keeps growing cannot hold the reader.
ConteudoArquivo le_arquivo(const std::filesystem::path& caminho, std::uintmax_t limite = tamanho_maximo_leitura);

// The lines of a text, ended by LF or CR LF; a last line without its end counts too.
std::vector<std::string> divide_linhas(std::string_view texto);

}  // namespace zelvo::plataforma
