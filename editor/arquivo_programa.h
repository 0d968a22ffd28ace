#pragma once
// Program files as the editor reads and writes them: Windows-1252 bytes, CR LF line ends.

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvo::editor {

struct ProgramaLido {
    std::string texto;         // Windows-1252, every line end CR LF
    std::size_t perdidos = 0;  // characters of a UTF-8 file that Windows-1252 cannot hold ('?')
};

// The bytes of a program file: Windows-1252, or UTF-8 when the file is valid UTF-8 with some
// non-ASCII character. Lone LF and lone CR count as line ends too (files made on Linux).
ProgramaLido le_programa(std::string_view bytes);

std::string normaliza_fins_de_linha(std::string_view texto);

// The bytes Salvar writes for a structured text: the text ended by one CR LF. A text that
// already ends with CR LF gets no second one, so opening and saving a file does not grow it.
std::string texto_para_gravar(std::string_view texto);

}  // namespace zelvo::editor
