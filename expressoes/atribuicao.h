#pragma once
// Assignment: NAME = right-hand side, with its forms and the statement-level functions.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "expressoes/avaliador.h"
#include "expressoes/contexto.h"
#include "expressoes/variaveis.h"

namespace zelvo {

// One piece of a concatenation: a literal's inner text, or a character variable.
struct PecaConcatenacao {
    erro::Codigo erro{};  // faltam_aspas: unclosed literal; run_time: a lone double quote
    bool literal = false;
    std::string texto;
    NomeVariavel nome;
};

// What the text of an assignment says, worked out once per statement text.
struct FormaAtribuicao {
    enum class Forma {
        Pme, Analogica, Digital, EstadoUsb, Hoje, Randomico, Parte, Tamanho, Valor, Texto,
        Concatenacao, Expressao, Ftecla, Numero, Literal, Copia
    };
    erro::Codigo erro{};  // comando_invalido: nothing after "="
    std::string alvo;
    NomeVariavel nome_alvo;
    std::string direita;
    Forma forma = Forma::Copia;
    ExpressaoCompilada* expressao = nullptr;
    std::vector<PecaConcatenacao> pecas;
    // A function form's argument text; for PARTE its three parts (empty names when a comma is
    // missing: the statement then reports 13).
    bool tem_fecha = false;  // the right-hand side holds a ")" (else 52)
    NomeVariavel argumento;
    int virgulas_parte = 0;
    NomeVariavel parte_inicio, parte_tamanho;
    std::optional<Decimal> inicio_literal, tamanho_literal;  // PARTE's numbers written as such
    NomeVariavel fonte;  // the variable a copy reads
};

FormaAtribuicao prepara_atribuicao(Contexto& contexto, std::string_view comando);

// Every form but a numeric expression into a scalar already found (atribui).
std::optional<Localizacao> atribui_geral(Contexto& contexto, const FormaAtribuicao& forma);

// Carries the assignment out. When the right-hand side is FTECLA nothing is stored: the target is
// returned and the caller waits for the key.
inline std::optional<Localizacao> atribui(Contexto& contexto, const FormaAtribuicao& forma) {
    // The usual statement of a loop, inline: a numeric scalar already found takes the value
    // straight into its cell.
    if (forma.forma == FormaAtribuicao::Forma::Expressao && !forma.erro) {
        if (const int slot = forma.nome_alvo.slot_numerico(contexto.variaveis)) {
            forma.expressao->avalia_em(contexto, contexto.variaveis.valores_numericas[static_cast<std::size_t>(slot)]);
            return std::nullopt;
        }
    }
    return atribui_geral(contexto, forma);
}

}  // namespace zelvo
