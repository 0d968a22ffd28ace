#pragma once
// The variable table, the name rule, the lookup of names, elements and text boxes, and the
// conversions of text to numbers.

#include <array>
#include <string>
#include <string_view>

#include "expressoes/decimal.h"
#include "expressoes/erros.h"

namespace zelvo {

class Contexto;

inline constexpr int tipo_nenhum = 0;
inline constexpr int tipo_numerico = 1;
inline constexpr int tipo_caractere = 2;

// Fixed-size tables indexed from 1 (cell 0 exists and no declaration uses it).
struct TabelaVariaveis {
    static constexpr int max_caracteres = 30;
    static constexpr int max_numericas = 60;
    static constexpr int max_arranjos_caracteres = 5;
    static constexpr int max_arranjos_numericos = 10;
    static constexpr int max_elementos = 100;

    std::array<std::string, max_caracteres + 1> nomes_caracteres;
    std::array<std::string, max_caracteres + 1> valores_caracteres;
    int qtd_caracteres = 0;

    std::array<std::string, max_numericas + 1> nomes_numericas;
    std::array<Decimal, max_numericas + 1> valores_numericas;
    int qtd_numericas = 0;

    std::array<std::string, max_arranjos_caracteres + 1> nomes_arranjos_caracteres;
    std::array<Decimal, max_arranjos_caracteres + 1> dimensoes_arranjos_caracteres;
    std::array<std::array<std::string, max_elementos + 1>, max_arranjos_caracteres + 1> elementos_caracteres;
    int qtd_arranjos_caracteres = 0;

    std::array<std::string, max_arranjos_numericos + 1> nomes_arranjos_numericos;
    std::array<Decimal, max_arranjos_numericos + 1> dimensoes_arranjos_numericos;
    std::array<std::array<Decimal, max_elementos + 1>, max_arranjos_numericos + 1> elementos_numericos;
    int qtd_arranjos_numericos = 0;

    // Changes whenever a name is added, so that cached name resolutions know when to look again.
    unsigned geracao = 0;

    // The reset at the start of a run: five preset numeric names, no other names, values cleared.
    // Array elements are cleared too, so that nothing of a previous run shows through.
    void prepara();

    int procura_caractere(std::string_view nome) const;  // slot or 0
    int procura_numerica(std::string_view nome) const;
    int procura_arranjo_caracteres(std::string_view nome) const;
    int procura_arranjo_numerico(std::string_view nome) const;

    // Adds a scalar; excesso_variaveis when the table is full.
    int acrescenta_numerica(std::string nome);
    int acrescenta_caractere(std::string nome);
};

// Where a name leads (the lookup result).
struct Localizacao {
    int tipo = tipo_nenhum;  // 1 numeric, 2 character
    int posicao = 0;         // scalar slot, array number or text box number
    int indice = 0;          // element index when `elemento`
    bool elemento = false;   // the name carried an index in brackets
    int caixa = 0;           // text box number, 0 otherwise
    Decimal valor;           // the value of a numeric variable (see valor_visto_como_numero)
};

// Finds a name, an element NAME[index] or a text box. `nome` is shortened to the part before "["
// when it carried an index. Reports variavel_ou_indice for a bad index and nao_caractere (with
// the name) for a name that is nowhere or any failure of the lookup itself.
Localizacao localiza_variavel(Contexto& contexto, std::string& nome);

// The lookup for statements that name a variable as such: a name that is nowhere is reported with
// `codigo_ausente` (nao_declarada, "Variável não declarada: ", for most statements) instead of
// the lookup's nao_caractere.
Localizacao localiza_ou(Contexto& contexto, std::string nome, erro::Codigo codigo_ausente);

// A number or a variable, as SOM, PASSO, POSICIONE and the graphics statements take it: a literal
// number when the text's first byte is below 'A' (a digit, a sign, a point), else the variable it
// names, looked up as localiza_ou does with `codigo_ausente`. A variable must be numeric (else
// nao_declarada with its name) unless `visto_como_numero`, which reads a text by its leading number.
Decimal valor_de_operando(Contexto& contexto, std::string_view texto, erro::Codigo codigo_ausente, bool visto_como_numero);

Decimal valor_numerico(const Contexto& contexto, const Localizacao& local);
// Any variable's value as a number: a text gives its leading number (visao_numerica).
Decimal valor_visto_como_numero(const Contexto& contexto, const Localizacao& local);
const std::string& valor_texto(const Contexto& contexto, const Localizacao& local);
void armazena_numero(Contexto& contexto, const Localizacao& local, const Decimal& valor);
// Stores a text in place (the cell keeps its room); the text may be a part of the cell itself.
void armazena_texto(Contexto& contexto, const Localizacao& local, std::string_view valor);
// Longest text a variable holds (64 Ki characters): far beyond a screen, an input field or a
// record. A text that doubles in a loop would otherwise take all the memory of the machine; past
// this it is a run-time failure (run_time) like any other overflow.
inline constexpr std::size_t tamanho_maximo_texto = std::size_t{1} << 16;

// For stores that put a text together in the cell itself: the cell, and the check of the length
// it will have, made before the cell changes.
std::string& celula_texto(Contexto& contexto, const Localizacao& local);
inline void confere_tamanho_texto(std::size_t tamanho) {
    if (tamanho > tamanho_maximo_texto) falha(erro::run_time);
}

// Text of a numeric literal as numbers are written in programs: trimmed, a leading point or comma
// gets a zero, a comma is a decimal point, a text that does not begin with a digit or sign is 0.
// A text that still does not convert is run_time.
Decimal Xdec(std::string_view texto);

// The leading number of a text read with a point as decimal separator; 0 when there is none.
Decimal visao_numerica(std::string_view texto);

// Whether a name may be declared: new, upper-case letters and digits beginning with a letter,
// not a reserved word. An empty name is run_time.
bool verifica_var(const Contexto& contexto, std::string_view nome);

}  // namespace zelvo

namespace zelvo {

// A name as a statement writes it, with its lookup remembered while the table does not change
// (plain scalars only: elements and text boxes are looked up every time).
class NomeVariavel {
public:
    NomeVariavel() = default;
    explicit NomeVariavel(std::string nome) : nome_(std::move(nome)) {}

    // The lookup, reporting `codigo_ausente` for a name that is nowhere (see localiza_ou).
    Localizacao localiza(Contexto& contexto, erro::Codigo codigo_ausente) const;
    const std::string& nome() const { return nome_; }
    // The slot of the plain numeric scalar the name was last found as, while the table has not
    // changed since; 0 when the name must be looked up (see localiza).
    int slot_numerico(const TabelaVariaveis& tabela) const {
        return geracao_ == tabela.geracao && lembrada_.tipo == tipo_numerico ? lembrada_.posicao : 0;
    }
    // The same for a plain character scalar.
    int slot_caractere(const TabelaVariaveis& tabela) const {
        return geracao_ == tabela.geracao && lembrada_.tipo == tipo_caractere ? lembrada_.posicao : 0;
    }

private:
    std::string nome_;
    mutable unsigned geracao_ = ~0u;
    mutable Localizacao lembrada_;
};

}  // namespace zelvo
