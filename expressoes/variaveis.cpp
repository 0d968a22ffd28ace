// The variable table, lookups, the name rule and the number readers.
#include "expressoes/variaveis.h"

#include <algorithm>

#include "expressoes/contexto.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"

namespace zelvo {

namespace {

// Reserved words that the character rule alone would let through (the others hold "_", "." or
// accented letters).
constexpr std::string_view palavras_reservadas[] = {
    "FTECLA", "ESCREVA", "RECEBA", "DECLARE", "LIMPA", "CORTEXTO", "CORFUNDO", "POSICIONE",
    "MOLDURA", "VAPARA", "SE", "SENAO", "FIMSE", "ROTINA", "FIMROTINA", "MOLDURADUPLA",
    "INTERROMPA", "PAUSA", "E", "OU", "ATIVACAIXA", "MOD", "DIV", "RAIZ", "SENO", "ATIVABOTAO",
    "COS", "TRUNCA", "ARREDONDA", "HOJE", "ATRASE", "SOM", "LOG", "TAN", "ATN", "EXP", "ATIVE",
    "ARRED1", "ARRED2", "ARRED3", "ARRED4", "ENQUANTO", "FIMENQUANTO", "PARA", "FIMPARA",
    "HABILITAGRADE", "ATE", "FACA", "CASO", "FIMCASO", "DESABILITAGRADE", "SEJA", "REPITA",
    "ATEQUE", "FIM", "CORBOTAO", "CASONAO", "ABRA", "LEIA", "GRAVE", "FDA", "NAO", "TOPO", "FECHE",
    "CHAME", "APAGUE", "SUBROTINA", "FIMSUBROTINA", "PROCESSE", "IMPRIMA", "ESCALA", "ELIPSE",
    "PULAPAGINA", "IMPFIM", "IMPLETRA", "IMPCOR", "PASSO", "GRAFICO", "CORPONTO", "PONTO", "LINHA",
    "CIRCULO", "FECHAGRAFICO", "LIMPAGRAFICO", "TAMANHOPONTO",
};

// A linear scan of slots 1 to quantidade with exact byte comparison; slot 0 is never looked at, so
// 0 can mean absent.
template <typename Nomes>
int procura(const Nomes& nomes, int quantidade, std::string_view nome) {
    for (int i = 1; i <= quantidade; ++i)
        if (nomes[static_cast<std::size_t>(i)] == nome) return i;
    return 0;
}

// Only ASCII upper-case letters and digits pass: lower case and accented letters fail the name
// rule.
bool letra_ou_digito(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Element index of an index value: halves go to the even neighbour, as an index conversion does.
int indice_do_elemento(const Decimal& indice) {
    const auto inteiro = indice.inteiro32_par();
    // An index that gives no 32-bit integer, or a negative one, is variavel_ou_indice; zero passes
    // this test.
    if (!inteiro || *inteiro < 0) falha(erro::variavel_ou_indice);
    return *inteiro;
}

}  // namespace

// Slots 1 to 5 hold the preset ARD_LEITURA names, so the first declared numeric takes slot 6 and
// 55 remain for the program. Array names are not erased; zeroing the counts hides them from every
// lookup. Raising geracao makes every remembered NomeVariavel lookup stale.
void TabelaVariaveis::prepara() {
    qtd_caracteres = 0;
    for (auto& v : valores_caracteres) v.clear();
    for (auto& n : nomes_caracteres) n.clear();
    for (auto& v : valores_numericas) v = Decimal{};
    for (auto& n : nomes_numericas) n.clear();
    nomes_numericas[1] = "ARD_LEITURA_2";
    nomes_numericas[2] = "ARD_LEITURA_3";
    nomes_numericas[3] = "ARD_LEITURA_4";
    nomes_numericas[4] = "ARD_LEITURA_5";
    nomes_numericas[5] = "ARD_LEITURA_6";
    qtd_numericas = 5;
    qtd_arranjos_caracteres = 0;
    qtd_arranjos_numericos = 0;
    for (auto& arranjo : elementos_caracteres)
        for (auto& e : arranjo) e.clear();
    for (auto& arranjo : elementos_numericos) arranjo.fill(Decimal{});
    ++geracao;
}

int TabelaVariaveis::procura_caractere(std::string_view nome) const {
    return procura(nomes_caracteres, qtd_caracteres, nome);
}
int TabelaVariaveis::procura_numerica(std::string_view nome) const {
    return procura(nomes_numericas, qtd_numericas, nome);
}
int TabelaVariaveis::procura_arranjo_caracteres(std::string_view nome) const {
    return procura(nomes_arranjos_caracteres, qtd_arranjos_caracteres, nome);
}
int TabelaVariaveis::procura_arranjo_numerico(std::string_view nome) const {
    return procura(nomes_arranjos_numericos, qtd_arranjos_numericos, nome);
}

int TabelaVariaveis::acrescenta_numerica(std::string nome) {
    // The check comes before the increment, so at most max_numericas slots are used, preset ones
    // included, and a failure leaves the table unchanged.
    if (qtd_numericas >= max_numericas) falha(erro::excesso_variaveis);
    ++qtd_numericas;
    nomes_numericas[static_cast<std::size_t>(qtd_numericas)] = std::move(nome);
    // Existing slots do not move, yet any added name makes every remembered lookup be redone at
    // its next use.
    ++geracao;
    return qtd_numericas;
}

int TabelaVariaveis::acrescenta_caractere(std::string nome) {
    if (qtd_caracteres >= max_caracteres) falha(erro::excesso_variaveis);
    ++qtd_caracteres;
    nomes_caracteres[static_cast<std::size_t>(qtd_caracteres)] = std::move(nome);
    ++geracao;
    return qtd_caracteres;
}

namespace {

// The index of NAME[index]: a numeric scalar's value when it begins with a letter, else a literal.
Decimal indice_do_nome(const TabelaVariaveis& t, const std::string& nome, std::size_t abre, std::size_t fecha) {
    // The text between the brackets, trimmed and upper-cased: for "V[ i ]" it is "I".
    const std::string texto_indice = maiusculas(apara(std::string_view(nome).substr(abre + 1, fecha - abre - 1)));
    if (texto_indice.empty()) falha(erro::variavel_ou_indice);
    Decimal indice;
    // A first byte above 64 reads as a numeric scalar's name. A name not found leaves the index at
    // 0, so it fails the test below with variavel_ou_indice, as does a variable holding less than
    // 1.
    if (static_cast<unsigned char>(texto_indice[0]) > 64) {
        const int slot = t.procura_numerica(texto_indice);
        if (slot > 0) indice = t.valores_numericas[static_cast<std::size_t>(slot)];
        if (indice < Decimal::de_inteiro(1)) falha(erro::variavel_ou_indice);
        return indice;
    }
    try {
        // A literal gets no lower bound here beyond the negative test of indice_do_elemento. A
        // Xdec failure becomes nao_caractere with the whole name, which localiza_ou turns into the
        // statement's own code.
        return Xdec(texto_indice);
    } catch (const ErroExecucao&) {
        falha(erro::nao_caractere, nome);
    }
}

// An element NAME[index] of a character or numeric array; `nome` is left shortened to NAME.
Localizacao localiza_elemento(const TabelaVariaveis& t, std::string& nome, std::size_t abre, std::size_t fecha) {
    // A closing bracket before the opening one cannot be read: a failure of the lookup itself.
    if (fecha < abre) falha(erro::nao_caractere, nome);
    // The index is read before the erase, which drops the bracket part from the caller's string.
    const Decimal indice = indice_do_nome(t, nome, abre, fecha);
    nome.erase(abre);
    Localizacao r;
    r.elemento = true;
    // Character arrays are searched first, so a name in both kinds resolves as character. The
    // bound is tested on the unrounded index: with dimension 10, 10.4 fails although it would
    // round to 10, while 9.5 passes and becomes element 10.
    if (const int a = t.procura_arranjo_caracteres(nome)) {
        if (indice > t.dimensoes_arranjos_caracteres[static_cast<std::size_t>(a)]) falha(erro::variavel_ou_indice);
        r.tipo = tipo_caractere;
        r.posicao = a;
        r.indice = indice_do_elemento(indice);
        return r;
    }
    if (const int a = t.procura_arranjo_numerico(nome)) {
        if (indice > t.dimensoes_arranjos_numericos[static_cast<std::size_t>(a)]) falha(erro::variavel_ou_indice);
        r.tipo = tipo_numerico;
        r.posicao = a;
        r.indice = indice_do_elemento(indice);
        // Only a numeric element carries its value in the result; a character one is read through
        // valor_texto.
        r.valor = t.elementos_numericos[static_cast<std::size_t>(a)][static_cast<std::size_t>(r.indice)];
        return r;
    }
    falha(erro::nao_caractere, nome);
}

// A screen text box by name, its cell refreshed from the screen; false when there is none.
bool localiza_caixa(Contexto& contexto, const std::string& nome, Localizacao& r) {
    // The bound keeps a count above capacity inside the array; the first box with the name wins.
    for (int i = 1; i <= std::min(contexto.qtd_caixas, Contexto::max_caixas); ++i) {
        CaixaTexto& caixa = contexto.caixas[static_cast<std::size_t>(i)];
        if (caixa.nome != nome) continue;
        r.caixa = r.posicao = i;
        // Only boxes numbered up to objetos_na_tela are refreshed, and only when texto_da_caixa is
        // set; other boxes keep their stored values.
        const bool na_tela = i <= Contexto::objetos_na_tela && contexto.texto_da_caixa;
        if (caixa.tipo == 'N') {
            r.tipo = tipo_numerico;
            // The screen text is read by its leading number: "12abc" gives 12, a text with no
            // digits gives 0.
            if (na_tela) caixa.valor_numerico = visao_numerica(contexto.texto_da_caixa(i));
            r.valor = caixa.valor_numerico;
        } else {
            r.tipo = tipo_caractere;
            if (na_tela) caixa.valor_caractere = contexto.texto_da_caixa(i);
        }
        return true;
    }
    return false;
}

}  // namespace

// Resolution order: an element when both brackets are present, then character scalars, numeric
// scalars and text boxes, so a scalar hides a box of the same name. "A[" without "]" is searched
// as a plain name and ends in nao_caractere.
Localizacao localiza_variavel(Contexto& contexto, std::string& nome) {
    const TabelaVariaveis& t = contexto.variaveis;
    const auto abre = nome.find('[');
    const auto fecha = nome.find(']');
    if (abre != std::string::npos && fecha != std::string::npos) return localiza_elemento(t, nome, abre, fecha);
    Localizacao r;
    if (const int s = t.procura_caractere(nome)) {
        r.tipo = tipo_caractere;
        r.posicao = s;
        return r;
    }
    if (const int s = t.procura_numerica(nome)) {
        r.tipo = tipo_numerico;
        r.posicao = s;
        r.valor = t.valores_numericas[static_cast<std::size_t>(s)];
        return r;
    }
    if (localiza_caixa(contexto, nome, r)) return r;
    falha(erro::nao_caractere, nome);
}

// nome is taken by value, so the shortening of an element's name does not reach the caller.
Localizacao localiza_ou(Contexto& contexto, std::string nome, erro::Codigo codigo_ausente) {
    try {
        return localiza_variavel(contexto, nome);
    } catch (const ErroExecucao& e) {
        // An index error keeps its own report; a name that is nowhere is the statement's report.
        if (e.codigo == erro::nao_caractere) falha(codigo_ausente, e.detalhe);
        // Any other code, such as variavel_ou_indice, is rethrown unchanged.
        throw;
    }
}

Decimal valor_de_operando(Contexto& contexto, std::string_view texto, erro::Codigo codigo_ausente, bool visto_como_numero) {
    // An empty text or a first byte below 'A' (digit, sign, point, blank) is a literal, and Xdec
    // gives 0 for an empty or blank one; so "-3" is read as a number and "X" is looked up.
    if (texto.empty() || static_cast<unsigned char>(texto[0]) < 'A') return Xdec(texto);
    const Localizacao local = localiza_ou(contexto, std::string(texto), codigo_ausente);
    if (visto_como_numero) return valor_visto_como_numero(contexto, local);
    // A character variable without visto_como_numero is reported as nao_declarada with its name
    // even though it exists.
    if (local.tipo != tipo_numerico) falha(erro::nao_declarada, std::string(texto));
    return valor_numerico(contexto, local);
}

Decimal valor_visto_como_numero(const Contexto& contexto, const Localizacao& local) {
    return local.tipo == tipo_numerico ? valor_numerico(contexto, local) : visao_numerica(valor_texto(contexto, local));
}

Decimal valor_numerico(const Contexto& contexto, const Localizacao& local) {
    const TabelaVariaveis& t = contexto.variaveis;
    const auto p = static_cast<std::size_t>(local.posicao);
    // The caixa test comes first because posicao then holds a box number, not a slot; elemento is
    // tested before the scalar case for the same reason.
    if (local.caixa) return contexto.caixas[p].valor_numerico;
    if (local.elemento) return t.elementos_numericos[p][static_cast<std::size_t>(local.indice)];
    return t.valores_numericas[p];
}

const std::string& valor_texto(const Contexto& contexto, const Localizacao& local) {
    const TabelaVariaveis& t = contexto.variaveis;
    const auto p = static_cast<std::size_t>(local.posicao);
    if (local.caixa) return contexto.caixas[p].valor_caractere;
    if (local.elemento) return t.elementos_caracteres[p][static_cast<std::size_t>(local.indice)];
    return t.valores_caracteres[p];
}

void armazena_numero(Contexto& contexto, const Localizacao& local, const Decimal& valor) {
    TabelaVariaveis& t = contexto.variaveis;
    const auto p = static_cast<std::size_t>(local.posicao);
    if (local.caixa) contexto.caixas[p].valor_numerico = valor;
    else if (local.elemento) t.elementos_numericos[p][static_cast<std::size_t>(local.indice)] = valor;
    else t.valores_numericas[p] = valor;
}

std::string& celula_texto(Contexto& contexto, const Localizacao& local) {
    TabelaVariaveis& t = contexto.variaveis;
    const auto p = static_cast<std::size_t>(local.posicao);
    if (local.caixa) return contexto.caixas[p].valor_caractere;
    if (local.elemento) return t.elementos_caracteres[p][static_cast<std::size_t>(local.indice)];
    return t.valores_caracteres[p];
}

void armazena_texto(Contexto& contexto, const Localizacao& local, std::string_view valor) {
    // The length is checked before the cell changes, so an oversized text fails with the cell
    // intact.
    confere_tamanho_texto(valor.size());
    celula_texto(contexto, local).assign(valor);
}

Decimal Xdec(std::string_view entrada) {
    // Traces: "-.5" becomes "-0.5", ",25" becomes "0.25", "" and "abc" become "0"; past the next
    // line texto is never empty, so texto[0] is in range.
    std::string texto(apara(entrada));
    if (texto.empty()) texto = "0";
    if (comeca_com(texto, "-.")) texto = "-0." + texto.substr(2);
    else if (texto[0] == '.' || texto[0] == ',') texto = "0" + texto;
    // Every comma becomes a point, so "1,2,3" turns into "1.2.3" and is run_time if de_texto
    // rejects it.
    std::replace(texto.begin(), texto.end(), ',', '.');
    const char c = texto[0];
    if (!((c >= '0' && c <= '9') || c == '+' || c == '-')) texto = "0";
    const auto valor = Decimal::de_texto(texto);
    if (!valor) falha(erro::run_time);
    return *valor;
}

Decimal visao_numerica(std::string_view texto) {
    // Blanks, tabs and line feeds are skipped anywhere, as a reader of typed numbers does.
    std::string limpo;
    // Blanks inside the number are dropped too: "1 2" reads as 12.
    for (char c : texto)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') limpo.push_back(c);
    std::size_t i = 0;
    std::string numero;
    // One optional sign, then digits with at most one point, stopping at the first other byte:
    // "3.5kg" gives 3.5, while "-", "." and "abc" give 0.
    if (i < limpo.size() && (limpo[i] == '+' || limpo[i] == '-')) numero.push_back(limpo[i++]);
    bool digitos = false, ponto = false;
    for (; i < limpo.size(); ++i) {
        const char c = limpo[i];
        if (c >= '0' && c <= '9') { numero.push_back(c); digitos = true; }
        else if (c == '.' && !ponto) { numero.push_back(c); ponto = true; }
        else break;
    }
    if (!digitos) return Decimal{};
    // E or D starts an exponent, kept only when at least one digit follows: "2E" and "2E+" give 2,
    // "1.5D3" gives 1500.
    if (i < limpo.size() && (limpo[i] == 'E' || limpo[i] == 'e' || limpo[i] == 'D' || limpo[i] == 'd')) {
        std::string expoente = "E";
        std::size_t j = i + 1;
        if (j < limpo.size() && (limpo[j] == '+' || limpo[j] == '-')) expoente.push_back(limpo[j++]);
        const std::size_t inicio = j;
        while (j < limpo.size() && limpo[j] >= '0' && limpo[j] <= '9') expoente.push_back(limpo[j++]);
        if (j > inicio) numero += expoente;
    }
    const auto valor = Decimal::de_texto(numero);
    if (!valor) falha(erro::run_time);
    return *valor;
}

bool verifica_var(const Contexto& contexto, std::string_view nome) {
    if (nome.empty()) falha(erro::run_time);
    const TabelaVariaveis& t = contexto.variaveis;
    // A name already used by any scalar or array is refused; text box names are not among those
    // checked.
    if (t.procura_caractere(nome) || t.procura_numerica(nome) || t.procura_arranjo_numerico(nome) ||
        t.procura_arranjo_caracteres(nome))
        return false;
    if (!(nome[0] >= 'A' && nome[0] <= 'Z')) return false;
    if (!std::all_of(nome.begin(), nome.end(), [](char c) { return letra_ou_digito(static_cast<unsigned char>(c)); }))
        return false;
    // The reserved-word match is exact and comes last, after the character rule.
    return std::find(std::begin(palavras_reservadas), std::end(palavras_reservadas), nome) ==
           std::end(palavras_reservadas);
}

}  // namespace zelvo

namespace zelvo {

Localizacao NomeVariavel::localiza(Contexto& contexto, erro::Codigo codigo_ausente) const {
    const TabelaVariaveis& t = contexto.variaveis;
    // On a hit only a numeric value is refreshed from its slot, since the remembered copy dates
    // from the earlier lookup; a character scalar carries no value.
    if (geracao_ == t.geracao) {
        Localizacao r = lembrada_;
        if (r.tipo == tipo_numerico) r.valor = t.valores_numericas[static_cast<std::size_t>(r.posicao)];
        return r;
    }
    // A failing lookup throws before anything is remembered.
    Localizacao r = localiza_ou(contexto, nome_, codigo_ausente);
    // Only plain scalars are remembered, and nothing at all when sem_atalhos is set, so elements
    // and boxes are looked up on every call.
    if (!r.elemento && !r.caixa && !contexto.sem_atalhos) {
        geracao_ = t.geracao;
        lembrada_ = r;
    }
    return r;
}

}  // namespace zelvo
