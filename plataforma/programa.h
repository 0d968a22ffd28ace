#pragma once
// Program files (.alg), read the same way by every entry point: the editor, zelvo-exec,
// `zelvo --executar` and CHAME.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::plataforma {

// A character of the file that Windows-1252 cannot hold, where it stands (line and column from
// 1, the column counted in characters).
struct CaractereSemByte {
    std::size_t linha = 0;
    std::size_t coluna = 0;
    char32_t codigo = 0;
};

struct ProgramaLido {
    bool lido = false;
    std::string erro;  // UTF-8: why the file could not be read (empty when it was)
    // Windows-1252, every line end CR LF; a character listed in `sem_byte` stands as '?'.
    std::string texto;
    std::vector<CaractereSemByte> sem_byte;
};

// Reads a program file through le_arquivo: only a regular file, of reasonable size.
// The bytes are Windows-1252, or UTF-8 when they begin with a byte-order mark (dropped) or are
// valid UTF-8 holding some non-ASCII character (files made on Linux). Lone LF and lone CR count
// as line ends too.
ProgramaLido le_programa(const std::filesystem::path& caminho);

// The decoding half of le_programa, for bytes already in memory.
ProgramaLido decodifica_programa(std::string_view bytes);

// What a student reads about the characters a program cannot hold, one sentence a character,
// at most `maximo` of them and a count of the rest (UTF-8):
//   O caractere ≥ na linha 2, coluna 12 não pode ser usado; troque-o por >= (código U+2265).
// A blank or an invisible character is described, not shown; where the usual characters the
// student meant are obvious (">=" for ≥), the sentence says to type them instead.
std::string aviso_sem_byte(const std::vector<CaractereSemByte>& caracteres, std::size_t maximo = 12);

// Why a run cannot use the program (UTF-8, several lines), or empty when it can: the file could
// not be read, or it holds characters that the interpreter's Windows-1252 text cannot keep.
std::string recusa_execucao(const ProgramaLido& programa, const std::string& nome);

// The system's description of an errno value, in Portuguese.
std::string descricao_erro_sistema(int codigo);

}  // namespace zelvo::plataforma
