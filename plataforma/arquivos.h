#pragma once
// File names as programs write them, resolved on a case-sensitive file system.

#include <filesystem>
#include <optional>
#include <string>

namespace zelvo::plataforma {

// `nome` relative to `pasta` (absolute names stay as they are). An existing file with exactly
// that name wins; otherwise an existing file in the same folder whose name matches without regard
// to case; otherwise the name as written.
std::filesystem::path resolve_nome(const std::filesystem::path& pasta, const std::string& nome);

// Whole file contents, or nullopt when it cannot be read.
std::optional<std::string> le_arquivo(const std::filesystem::path& caminho);

}  // namespace zelvo::plataforma
