#pragma once
// Program lines: the split of the program text into statements, the line table and the
// structure tables that pair every SE, PARA, ENQUANTO and REPITA with the line that closes it.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "plataforma/catalogo_erros.h"

namespace zelvo {

// One statement of the program text, with the number of the source line it came from.
struct Instrucao {
    int numero_linha = 0;  // 0..9999 (the source line number taken modulo 10000)
    std::string texto;
};

// Splits the text at line ends and at semicolons outside double-quoted literals.
std::vector<Instrucao> Separa_Linhas_Concatenadas(std::string_view programa);

struct TabelaLinhas {
    static constexpr int max_linhas = 32767;
    static constexpr int max_se = 100;
    static constexpr int max_lacos = 30;

    // Index 0 unused; entries 1..total.
    std::vector<std::string> linhas{std::string()};
    std::vector<int> numeros_linha{0};
    int total_linhas = 0;

    std::vector<int> linhas_se{0}, linhas_senao{0}, linhas_fimse{0};
    std::vector<int> linhas_para{0}, linhas_fimpara{0};
    std::vector<char> para_iniciado{false};  // char, not bool: read at every pass
    std::vector<int> linhas_enquanto{0}, linhas_fimenquanto{0};
    std::vector<int> linhas_repita{0}, linhas_ateque{0};

    // For each program line, the entry k of each structure it opens or closes (0 = none), so
    // that a statement finds its own entry without a search.
    struct Entradas {
        int se = 0, senao = 0, para = 0, fimpara = 0, enquanto = 0, fimenquanto = 0, ateque = 0;
    };
    std::vector<Entradas> entradas;

    const std::string& texto(int linha) const;  // "" outside the table
    int numero(int linha) const;                // 0 outside the table

    // The first line from `desde` on whose text, trimmed and upper-cased, is `procurado` (0 when
    // none): where a label or a subroutine stands. The lines are indexed at the first search, so
    // a program with many jumps is not read again for each one.
    int primeira_igual(const std::string& procurado, int desde) const;

private:
    struct IndiceTextos {
        std::unordered_map<std::string, std::vector<int>> linhas_de;
        bool pronto = false;
    };
    mutable IndiceTextos indice_;
};

// A failure of the pre-pass: the code and the program line it is reported at.
struct ErroPreparacao {
    erro::Codigo codigo;
    int linha;
};

// Builds the line table (re-indenting flush-left structures by three blanks a level) and the
// structure tables into `t` (which is left as far as it got when a failure is thrown, so that
// the report can show the line). Throws ErroPreparacao. A statement beyond max_linhas is refused:
// it is kept as the entry after the last only so that the report can show it. The work grows
// with the length of the program alone, however the structures nest.
void monta_tabela(const std::vector<Instrucao>& instrucoes, TabelaLinhas& t);

}  // namespace zelvo
