#pragma once
// The printed listing of a program: its heading and the order in which it reaches the printer.

#include <string>
#include <string_view>

#include "plataforma/impressora.h"

namespace zelvo::editor {

struct DataImpressao {
    int dia = 1;
    int mes = 1;
    int ano = 2000;
};

inline constexpr const char* titulo_impressao = "Impress\xc3\xa3o";  // UTF-8
inline constexpr const char* pergunta_impressao = "Deseja imprimir este algoritmo?";
inline constexpr int tamanho_listagem = 10;
// The heading starts at this print column (from 1).
inline constexpr int coluna_cabecalho = 4;

// The heading's text (Windows-1252), without the blanks before its column: the file name in upper
// case, then "  (Impresso em dd/mm/yyyy)".
std::string cabecalho_listagem(std::string_view nome_arquivo, DataImpressao data);

// Prints the listing as one document: the heading in bold and underlined, an empty line, then
// every line of `texto` (Windows-1252, CR LF or LF line ends) as it is. The printer's failures
// are thrown as they come.
void imprime_listagem(plataforma::Impressora& impressora, std::string_view nome_arquivo, std::string_view texto,
                      DataImpressao data);

}  // namespace zelvo::editor
