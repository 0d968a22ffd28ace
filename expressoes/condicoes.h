#pragma once
// Conditions: the comparisons of SE (with E / OU and the end-of-file tests), the simple
// conditions of ENQUANTO, ATEQUE and SEJA, and the comparison primitive testelog.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "expressoes/decimal.h"
#include "expressoes/erros.h"
#include "expressoes/variaveis.h"

namespace zelvo {

class Contexto;
class ExpressaoCompilada;

struct ValorComparado {
    int tipo = 0;  // 1 numeric, 2 character
    Decimal numero;
    std::string texto;
};

// The comparison of SE, ENQUANTO, ATEQUE and SEJA under `relacao` (the operator as
// Comparacao::relacao codes it): two numbers by value, or two texts trimmed and upper-cased outside
// double quotes, by the codes of their characters (read where they lie, without a copy).
bool testelog(const Decimal& esquerdo, int relacao, const Decimal& direito);
bool testelog(const std::string& esquerdo, int relacao, const std::string& direito);
bool operador_valido(std::string_view operador);

// One operand as its text says (worked out once per statement text).
struct OperandoCondicao {
    enum class Forma { Texto, TextoAberto, Expressao, Numero, Pme, Nome } forma = Forma::Nome;
    std::string texto;  // the literal's inner text, the number or the name
    ExpressaoCompilada* expressao = nullptr;
    std::shared_ptr<ExpressaoCompilada> propria;  // an expression not kept in the run's cache
    int pme = -1;  // index of a PME reading, -1 for an unknown ending
    std::optional<Decimal> numero;  // a number's value, when its text converts
    NomeVariavel nome;              // a name, with its lookup remembered
};

struct Comparacao {
    erro::Codigo erro{};  // falta_operador, falta_operando
    OperandoCondicao esquerdo, direito;
    std::string operador;
    int relacao = 0;  // the operator as testelog codes it; 0 when it is none of the six
};

// SE condition (the text of the statement's operand, up to ENTAO).
struct CondicaoSe {
    erro::Codigo erro{};  // se_sem_entao
    enum class Forma { Fda, NaoFda, Relacional } forma = Forma::Relacional;
    int conector = 0;  // 0 none, 1 E, 2 OU
    Comparacao partes[2];
};

CondicaoSe prepara_condicao_se(Contexto& contexto, std::string_view argumento);

// Evaluates an SE condition. `pareado` tells whether the statement has its place in the structure
// table: estrutura_condicional_errada is reported where the statement looks itself up, when it
// has none.
bool avalia_condicao_se(Contexto& contexto, const CondicaoSe& condicao, bool pareado);

// The simple condition of ENQUANTO, ATEQUE and each part of SEJA.
struct CondicaoSimples {
    Comparacao comparacao;
};

// `guarda`: keep compiled expressions in the run's cache (false for texts built at run time,
// such as a SEJA's condition, which would otherwise fill it).
CondicaoSimples prepara_condicao_simples(Contexto& contexto, std::string_view texto, bool guarda = true);
// The two operands, valued and type-checked (falta_operador to tipos_diferentes,
// nao_declarada and those of the evaluation).
std::pair<ValorComparado, ValorComparado> operandos_simples(Contexto& contexto, const CondicaoSimples& condicao);
// Operator check (20) and comparison.
bool compara_simples(const CondicaoSimples& condicao, ValorComparado esquerdo, ValorComparado direito);

}  // namespace zelvo
