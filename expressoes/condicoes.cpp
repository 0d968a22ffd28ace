// Conditions of SE, ENQUANTO, ATEQUE and SEJA.
#include "expressoes/condicoes.h"

#include <algorithm>

#include "expressoes/avaliador.h"
#include "expressoes/contexto.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "expressoes/variaveis.h"

namespace zelvo {

namespace {

bool eh_operador_relacional(char c) { return c == '=' || c == '#' || c == '<' || c == '>'; }

enum Relacao { nenhuma, igual, diferente, menor, maior, menor_igual, maior_igual };

int relacao_de(std::string_view op) {
    if (op == "=") return igual;
    if (op == "#") return diferente;
    if (op == "<") return menor;
    if (op == ">") return maior;
    if (op == "<=") return menor_igual;
    if (op == ">=") return maior_igual;
    return nenhuma;
}

bool testa(int c, int relacao) {
    switch (relacao) {
    case igual: return c == 0;
    case diferente: return c != 0;
    case menor: return c < 0;
    case maior: return c > 0;
    case menor_igual: return c <= 0;
    case maior_igual: return c >= 0;
    default: return false;
    }
}

// A character as a condition compares it: upper-cased outside a part in double quotes.
unsigned char comparado(char c, bool& dentro) {
    if (c == '"') dentro = !dentro;
    return dentro ? static_cast<unsigned char>(c) : maiuscula(static_cast<unsigned char>(c));
}

// Blanks (character 32) off both ends of [inicio, fim).
void apara_ponteiros(const char*& inicio, const char*& fim) {
    while (inicio != fim && *inicio == ' ') ++inicio;
    while (fim != inicio && fim[-1] == ' ') --fim;
}

// Texts compare trimmed and upper-cased outside quotes, by the codes of their characters; read
// where they lie, without a copy.
int compara_textos(const std::string& esquerdo, const std::string& direito) {
    const char* e = esquerdo.data();
    const char* fim_e = e + esquerdo.size();
    const char* d = direito.data();
    const char* fim_d = d + direito.size();
    apara_ponteiros(e, fim_e);
    apara_ponteiros(d, fim_d);
    bool dentro_e = false, dentro_d = false;
    for (; e != fim_e && d != fim_d; ++e, ++d) {
        const unsigned char a = comparado(*e, dentro_e), b = comparado(*d, dentro_d);
        if (a != b) return a < b ? -1 : 1;
    }
    return e != fim_e ? 1 : (d != fim_d ? -1 : 0);
}

// A condition's operand valued (its number goes to the comparison's own): a text is read where it
// lies, a literal's or a variable's own string. A text box's cell is refreshed from the screen by
// every lookup of the box, with the same text within one statement, so it is read when compared.
struct ValorSe {
    int tipo = 0;  // 1 numeric, 2 character
    const std::string* texto = nullptr;
};

// A number operand: converted once when its text converts (unless shortcuts are off); otherwise
// converted (and failing) each time, where the statement meets it.
Decimal numero_do_operando(const OperandoCondicao& o) { return o.numero ? *o.numero : Xdec(o.texto); }

std::optional<Decimal> converte_uma_vez(const Contexto& contexto, const std::string& texto) {
    if (contexto.sem_atalhos) return std::nullopt;
    try {
        return Xdec(texto);
    } catch (const ErroExecucao&) {
        return std::nullopt;
    }
}

// A text found by a lookup: copied, or for SE seen where it lies.
void guarda_texto(ValorComparado& v, const std::string& texto) { v.texto = texto; }
void guarda_texto(ValorSe& v, const std::string& texto) { v.texto = &texto; }

// The value a name operand stands for now (undeclared: 32); a text's number is zero.
template <typename Valor>
void valor_do_nome(Contexto& contexto, const OperandoCondicao& o, Decimal& numero, Valor& v) {
    // A scalar found before is read from its cell.
    const TabelaVariaveis& t = contexto.variaveis;
    if (const int slot = o.nome.slot_numerico(t)) {
        v.tipo = tipo_numerico;
        numero = t.valores_numericas[static_cast<std::size_t>(slot)];
        return;
    }
    if (const int slot = o.nome.slot_caractere(t)) {
        v.tipo = tipo_caractere;
        numero = Decimal();
        guarda_texto(v, t.valores_caracteres[static_cast<std::size_t>(slot)]);
        return;
    }
    const Localizacao local = o.nome.localiza(contexto, erro::nao_declarada);
    v.tipo = local.tipo;
    if (local.tipo == tipo_numerico) {
        numero = valor_numerico(contexto, local);
    } else {
        numero = Decimal();
        guarda_texto(v, valor_texto(contexto, local));
    }
}

// Cuts one comparison text (already free of blanks) at its operator.
Comparacao corta(std::string_view texto, std::string& esquerdo, std::string& direito) {
    Comparacao c;
    std::size_t i = 0;
    while (i < texto.size() && !eh_operador_relacional(texto[i])) ++i;
    if (i == texto.size()) {
        c.erro = erro::falta_operador;
        return c;
    }
    std::size_t j = i;
    while (j < texto.size() && eh_operador_relacional(texto[j])) ++j;
    esquerdo = std::string(texto.substr(0, i));
    c.operador = std::string(texto.substr(i, j - i));
    c.relacao = relacao_de(c.operador);
    direito = std::string(texto.substr(j));
    if (direito.empty()) c.erro = erro::falta_operando;
    return c;
}

bool entre_aspas(std::string_view texto) { return texto.size() >= 2 && texto.back() == '"'; }

// The operand rules of SE.
OperandoCondicao prepara_operando_se(Contexto& contexto, std::string_view texto) {
    OperandoCondicao o;
    if (!texto.empty() && texto[0] == '"') {
        o.forma = entre_aspas(texto) ? OperandoCondicao::Forma::Texto : OperandoCondicao::Forma::TextoAberto;
        if (o.forma == OperandoCondicao::Forma::Texto) o.texto = std::string(texto.substr(1, texto.size() - 2));
        return o;
    }
    const std::string maior = FuCase(texto);
    if (tem_operador(maior)) {
        o.forma = OperandoCondicao::Forma::Expressao;
        o.expressao = &contexto.compilada(maior);
    } else if (!maior.empty() && eh_digito(maior[0])) {
        o.forma = OperandoCondicao::Forma::Numero;
        o.numero = converte_uma_vez(contexto, maior);
    } else if (comeca_com(maior, "PME_")) {
        o.forma = OperandoCondicao::Forma::Pme;
        o.pme = indice_leitura_pme(maior);
    } else {
        o.nome = NomeVariavel(maior);
    }
    o.texto = maior;
    return o;
}

// Values one operand into `v`, which the caller reuses, and its number into `numero`, the
// comparison's own: zero for a text; a PME reading of another ending leaves it as the previous
// condition left it.
void valor_operando_se(Contexto& contexto, const OperandoCondicao& o, Decimal& numero, ValorSe& v) {
    switch (o.forma) {
    case OperandoCondicao::Forma::TextoAberto: falha(erro::expressao_invalida);
    case OperandoCondicao::Forma::Texto:
        v.tipo = tipo_caractere;
        v.texto = &o.texto;
        numero = Decimal();
        return;
    case OperandoCondicao::Forma::Expressao: v.tipo = tipo_numerico; o.expressao->avalia_em(contexto, numero); return;
    case OperandoCondicao::Forma::Numero: v.tipo = tipo_numerico; numero = numero_do_operando(o); return;
    case OperandoCondicao::Forma::Pme:
        v.tipo = tipo_numerico;
        if (o.pme >= 0) numero = Decimal::de_inteiro(leitura_pme(contexto, o.pme));
        return;
    case OperandoCondicao::Forma::Nome: valor_do_nome(contexto, o, numero, v); return;
    }
    v.tipo = tipo_nenhum;
}

}  // namespace

bool operador_valido(std::string_view op) {
    return op == "=" || op == "#" || op == "<" || op == ">" || op == "<=" || op == ">=";
}

bool testelog(const Decimal& esquerdo, int relacao, const Decimal& direito) {
    return testa(compara(esquerdo, direito), relacao);
}

bool testelog(const std::string& esquerdo, int relacao, const std::string& direito) {
    return testa(compara_textos(esquerdo, direito), relacao);
}


CondicaoSe prepara_condicao_se(Contexto& contexto, std::string_view argumento) {
    CondicaoSe r;
    const auto achada = antes_da_palavra(argumento, "ENTAO", "ENTÃO"_cp);
    if (!achada) {
        r.erro = erro::se_sem_entao;
        return r;
    }
    const std::string_view condicao = *achada;
    if (eh_fda(condicao)) {
        r.forma = CondicaoSe::Forma::Fda;
        return r;
    }
    if (eh_nao_fda(condicao)) {
        r.forma = CondicaoSe::Forma::NaoFda;
        return r;
    }
    std::string_view partes[2] = {condicao, {}};
    if (const auto e = condicao.find(" E "); e != std::string_view::npos) {
        r.conector = 1;
        partes[0] = condicao.substr(0, e);
        partes[1] = condicao.substr(e + 3);
    } else if (const auto ou = condicao.find(" OU "); ou != std::string_view::npos) {
        r.conector = 2;
        partes[0] = condicao.substr(0, ou);
        partes[1] = condicao.substr(ou + 4);
    }
    for (int k = 0; k < (r.conector ? 2 : 1); ++k) {
        std::string esquerdo, direito;
        r.partes[k] = corta(tira_espaco(partes[k]), esquerdo, direito);
        if (r.partes[k].erro) continue;
        r.partes[k].esquerdo = prepara_operando_se(contexto, esquerdo);
        r.partes[k].direito = prepara_operando_se(contexto, direito);
    }
    return r;
}

bool avalia_condicao_se(Contexto& contexto, const CondicaoSe& condicao, bool pareado) {
    if (condicao.erro) falha(condicao.erro);
    if (condicao.forma != CondicaoSe::Forma::Relacional) {
        if (!pareado) falha(erro::estrutura_condicional_errada);
        return (condicao.forma == CondicaoSe::Forma::Fda) == contexto.fim_de_arquivo;
    }
    // Every part is valued (and type-checked) before the statement's pairing and the operators
    // are checked; a comparison itself cannot fail, so each is made as soon as its part is valued.
    const int partes = condicao.conector ? 2 : 1;
    bool resultados[2] = {false, false};
    ValorSe esquerdo, direito;
    for (int k = 0; k < partes; ++k) {
        const Comparacao& c = condicao.partes[k];
        if (c.erro) falha(c.erro);
        valor_operando_se(contexto, c.esquerdo, contexto.numero_esquerdo, esquerdo);
        valor_operando_se(contexto, c.direito, contexto.numero_direito, direito);
        if (direito.tipo != esquerdo.tipo) falha(erro::tipos_diferentes);
        resultados[k] = esquerdo.tipo != tipo_caractere
                            ? testelog(contexto.numero_esquerdo, c.relacao, contexto.numero_direito)
                            : testelog(*esquerdo.texto, c.relacao, *direito.texto);
    }
    if (!pareado) falha(erro::estrutura_condicional_errada);
    for (int k = 0; k < partes; ++k)
        if (!condicao.partes[k].relacao) falha(erro::operador_invalido, condicao.partes[k].operador);
    if (condicao.conector == 1) return resultados[0] && resultados[1];
    if (condicao.conector == 2) return resultados[0] || resultados[1];
    return resultados[0];
}

CondicaoSimples prepara_condicao_simples(Contexto& contexto, std::string_view texto, bool guarda) {
    CondicaoSimples r;
    auto compila = [&](OperandoCondicao& o, const std::string& expressao) {
        if (guarda) {
            o.expressao = &contexto.compilada(expressao);
        } else {
            o.propria = std::make_shared<ExpressaoCompilada>(expressao, contexto.sem_atalhos);
            o.expressao = o.propria.get();
        }
    };
    std::string esquerdo, direito;
    r.comparacao = corta(tira_espaco(texto), esquerdo, direito);
    if (r.comparacao.erro) return r;
    // Left operand: a literal, an expression, a number or a variable.
    OperandoCondicao& e = r.comparacao.esquerdo;
    if (!esquerdo.empty() && esquerdo[0] == '"') {
        e.forma = entre_aspas(esquerdo) ? OperandoCondicao::Forma::Texto : OperandoCondicao::Forma::TextoAberto;
        if (e.forma == OperandoCondicao::Forma::Texto) e.texto = esquerdo.substr(1, esquerdo.size() - 2);
    } else {
        e.texto = FuCase(esquerdo);
        if (tem_operador(e.texto)) {
            e.forma = OperandoCondicao::Forma::Expressao;
            compila(e, e.texto);
        } else if (!e.texto.empty() && eh_digito(e.texto[0])) {
            e.forma = OperandoCondicao::Forma::Numero;
            e.numero = converte_uma_vez(contexto, e.texto);
        } else {
            e.nome = NomeVariavel(e.texto);
        }
    }
    // Right operand: its form is checked against the left operand's type when valued.
    OperandoCondicao& d = r.comparacao.direito;
    if (direito[0] == '"') {
        d.forma = entre_aspas(direito) ? OperandoCondicao::Forma::Texto : OperandoCondicao::Forma::TextoAberto;
        if (d.forma == OperandoCondicao::Forma::Texto) d.texto = direito.substr(1, direito.size() - 2);
    } else if (tem_operador(direito)) {
        d.forma = OperandoCondicao::Forma::Expressao;
        d.texto = direito;
        compila(d, direito);
    } else if (!eh_digito(direito[0])) {
        d.forma = OperandoCondicao::Forma::Nome;
        d.texto = direito;
        d.nome = NomeVariavel(direito);
    } else {
        d.forma = OperandoCondicao::Forma::Numero;
        d.texto = direito;
        d.numero = converte_uma_vez(contexto, direito);
    }
    return r;
}

std::pair<ValorComparado, ValorComparado> operandos_simples(Contexto& contexto, const CondicaoSimples& condicao) {
    const Comparacao& c = condicao.comparacao;
    if (c.erro) falha(c.erro);
    ValorComparado e, d;
    switch (c.esquerdo.forma) {
    case OperandoCondicao::Forma::TextoAberto: falha(erro::expressao_invalida);
    case OperandoCondicao::Forma::Texto: e.tipo = tipo_caractere; e.texto = c.esquerdo.texto; break;
    case OperandoCondicao::Forma::Expressao: e.tipo = tipo_numerico; c.esquerdo.expressao->avalia_em(contexto, e.numero); break;
    case OperandoCondicao::Forma::Numero: e.tipo = tipo_numerico; e.numero = numero_do_operando(c.esquerdo); break;
    default: valor_do_nome(contexto, c.esquerdo, e.numero, e); break;
    }
    switch (c.direito.forma) {
    case OperandoCondicao::Forma::TextoAberto: falha(erro::expressao_invalida);
    case OperandoCondicao::Forma::Texto:
        if (e.tipo != tipo_caractere) falha(erro::tipos_diferentes);
        d.tipo = tipo_caractere;
        d.texto = c.direito.texto;
        break;
    case OperandoCondicao::Forma::Expressao:
        if (e.tipo != tipo_numerico) falha(erro::tipos_diferentes);
        d.tipo = tipo_numerico;
        c.direito.expressao->avalia_em(contexto, d.numero);
        break;
    case OperandoCondicao::Forma::Nome:
        valor_do_nome(contexto, c.direito, d.numero, d);
        if (d.tipo != e.tipo) falha(erro::tipos_diferentes);
        break;
    default:
        if (e.tipo != tipo_numerico) falha(erro::tipos_diferentes);
        d.tipo = tipo_numerico;
        d.numero = numero_do_operando(c.direito);
    }
    return {std::move(e), std::move(d)};
}

bool compara_simples(const CondicaoSimples& condicao, ValorComparado esquerdo, ValorComparado direito) {
    if (!condicao.comparacao.relacao) falha(erro::operador_invalido, condicao.comparacao.operador);
    const int relacao = condicao.comparacao.relacao;
    return esquerdo.tipo != tipo_caractere ? testelog(esquerdo.numero, relacao, direito.numero)
                                           : testelog(esquerdo.texto, relacao, direito.texto);
}

}  // namespace zelvo
