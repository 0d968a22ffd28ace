#pragma once
// The bridge's two exchange files: reading the first line of envia.txt, and replacing recebe.txt
// whole so that a reader never sees half a line.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "monitores/comum/ponte.h"

namespace zelvo::monitores {

inline constexpr const char* arquivo_envia = "envia.txt";
inline constexpr const char* arquivo_recebe = "recebe.txt";

// The first line of a regular file (an empty file gives an empty, unfinished line); none when it
// cannot be read now (missing, not a regular file, refused). Never waits.
std::optional<LinhaLida> le_primeira_linha(const std::filesystem::path& arquivo);

// Replaces the file by `linha` + CR LF: written into a new file of a unique name beside it, then
// renamed over it. 0 when it did, else the system's error code (the caller tries again later);
// the folder is made again when it went missing.
int escreve_linha(const std::filesystem::path& arquivo, std::string_view linha);

}  // namespace zelvo::monitores
