#pragma once
// Program files as the editor writes them: Windows-1252 bytes, CR LF line ends. Every entry point
// reads them through plataforma::le_programa.

#include <string>
#include <string_view>

namespace zelvo::editor {

// The bytes Salvar writes for a structured text: the text ended by one CR LF. A text that
// already ends with CR LF gets no second one, so opening and saving a file does not grow it.
std::string texto_para_gravar(std::string_view texto);

}  // namespace zelvo::editor
