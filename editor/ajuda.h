#pragma once
// What the help and examples windows show and where their entries jump: the side menu of the
// help, its instruction index, the list of examples, and the help entry of a keyword under the
// editor's caret (F1). Texts are UTF-8.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zelvo::editor {

// The help document's title: every jump of the help searches it first.
inline constexpr std::string_view titulo_ajuda = "ZELVO - Interpretador";
// The examples document's sentence before the list of programs: every jump there searches it first.
inline constexpr std::string_view inicio_exemplos = "onde o ZELVO foi instalado.";

struct ItemMenuAjuda {
    std::string_view grupo;   // the group the entry stands under
    std::string_view legenda;
    std::string_view titulo;  // the heading the entry jumps to
};

inline constexpr std::array<ItemMenuAjuda, 12> menu_ajuda{{
    {"Barra de Ferramentas", "Itens da barra", "I T E N S   D A   B A R R A"},
    {"Programação", "Instruções", "I N S T R U Ç Õ E S"},
    {"Programação", "Funções", "F U N Ç Õ E S"},
    {"Programação", "Arquivos de dados", "A R Q U I V O S"},
    {"Programação", "Plataformas Experimentais", "P L A T A F O R M A"},
    {"Programação", "Gráficos", "G R Á F I C A S"},
    {"Programação", "Objetos", "O B J E T O S"},
    {"Programação", "Impressão", "I M P R E S S Ã O"},
    {"Diversos", "Operadores", "O P E R A D O R E S"},
    {"Diversos", "Variáveis", "V A R I Á V E I S"},
    {"Diversos", "Cores", "C O R E S"},
    {"Diversos", "Mensagens de erro", "M E N S A G E N S   D E   E R R O"},
}};

// The entry whose click also opens the instruction index.
inline constexpr std::size_t item_instrucoes = 1;

inline constexpr std::array<std::string_view, 28> indice_instrucoes{
    "Atrase",   "Caso",      "Chame",      "CorFundo",     "Cortexto", "Declare",  "Declare Arranjo",
    "Enquanto", "Escreva",   "...Escreva", "Ftecla",       "Interrompa", "Limpa",  "Moldura",
    "MolduraDupla", "Para",  "Pausa",      "Posicione",    "Processe", "Receba",   "Repita",
    "Rotina",   "Se...Senao", "Se",        "Som",          "SubRotina", "VaPara",  "// (Comentários)"};

// Entry i of the index (from 1) jumps to "i. " followed by its caption.
std::string titulo_instrucao(std::size_t numero);

inline constexpr std::array<std::string_view, 16> exemplos{
    "1grau.alg", "2grau.alg", "agenda.alg", "angulo.alg", "chuva.alg",  "datas.alg",  "esfera.alg",
    "maismeno.alg", "forca.alg", "globo.alg", "tiro2.alg", "velha.alg", "paredao.alg",
    "cancela_pme.alg", "cancela_hxp.alg", "boas_vindas.alg"};

// An example's heading: its file name in upper case.
std::string titulo_exemplo(std::string_view arquivo);

// The word of `linha` (UTF-8) at or just before byte `coluna`: letters, digits, "_" and the
// dots of "...ESCREVA"; "//" when the caret stands in a comment's marker; away from any word,
// the operator there (such as "&", "#", "%" or "<="). Upper case.
std::string palavra_no_cursor(std::string_view linha, std::size_t coluna);

// The help heading that explains `palavra` (a keyword, function or colour name in upper case),
// or empty when the help has no entry of its own for it.
std::string_view titulo_da_palavra(std::string_view palavra);

}  // namespace zelvo::editor
