// DECLARE of scalars and arrays.
#include "expressoes/declaracoes.h"

#include "expressoes/contexto.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"

namespace zelvo {

namespace {

// Removes the type word at the end of `texto` and returns the type (tipo_variavel_invalido when there is none).
int tira_tipo(std::string& texto) {
    // Gives the length of the first word in the list that `texto` ends with, or 0 when none
    // matches, so the caller knows how much to cut.
    auto termina = [&](std::initializer_list<std::string_view> palavras) -> std::size_t {
        for (std::string_view p : palavras)
            if (termina_com(texto, p)) return p.size();
        return 0;
    };
    std::size_t n = 0;
    int tipo = tipo_nenhum;
    // No word in one group is a suffix of a word in another (a text ending in "NUMERICOS" does not
    // end in "NUMERICO"), so the order of these tests does not change which type is found.
    if ((n = termina({"NUMERICO", "NUMERICA", "NUMÉRICO"_cp, "NUMÉRICA"_cp}))) tipo = tipo_numerico;
    else if ((n = termina({"NUMERICOS", "NUMERICAS", "NUMÉRICOS"_cp, "NUMÉRICAS"_cp}))) tipo = tipo_numerico;
    else if ((n = termina({"CARACTERE"}))) tipo = tipo_caractere;
    else if ((n = termina({"CARACTER"}))) tipo = tipo_caractere;
    else if ((n = termina({"CARACTERES"}))) tipo = tipo_caractere;
    else falha(erro::tipo_variavel_invalido);
    // Cuts only the matched type word: "A,B NUMERICO" gives n = 8 and leaves "A,B ".
    texto.erase(texto.size() - n);
    return tipo;
}

}  // namespace

Declaracao tipo_de_declaracao(std::string_view argumento) {
    const std::string maior = maiusculas(argumento);
    // These tests look anywhere in the upper-cased text, so they win over the prefix tests below.
    if (contem(maior, "CAIXADETEXTO")) return Declaracao::CaixaDeTexto;
    if (contem(maior, "BOTAODECOMANDO") || contem(maior, "BOTÃODECOMANDO"_cp)) return Declaracao::BotaoDeComando;
    // "ARQUIVO(" is exactly 8 characters, so it matches only when it starts the untrimmed
    // argument.
    const std::string_view inicio = apara(std::string_view(maior).substr(0, 8));
    if (inicio == "ARQUIVO(") return Declaracao::Arquivo;
    if (apara(maior).substr(0, 8) == "ARRANJO ") return Declaracao::Arranjo;
    return Declaracao::Escalares;
}

void declara_escalares(Contexto& contexto, std::string_view argumento) {
    // The shortest text accepted here is a one-letter name, a blank and the 9-letter type, as in
    // "X NUMERICO".
    if (argumento.size() < 10) falha(erro::declaracao_incompleta);
    std::string texto(argumento);
    const int tipo = tira_tipo(texto);
    texto = tira_espaco(apara(texto));
    if (texto.empty()) falha(erro::nome_variavel_nao_definido);
    // A leading, trailing or doubled comma is refused, so `separa` never yields an empty name.
    if (texto.find(',') != std::string::npos &&
        (texto.front() == ',' || texto.back() == ',' || texto.find(",,") != std::string::npos))
        falha(erro::excesso_virgulas_declaracao);
    for (std::string_view parte : separa(texto, ',')) {
        std::string nome(parte);
        if (!verifica_var(contexto, nome)) falha(erro::variavel_nao_permitida, nome);
        if (tipo == tipo_numerico) contexto.variaveis.acrescenta_numerica(std::move(nome));
        else contexto.variaveis.acrescenta_caractere(std::move(nome));
    }
}

void declara_arranjo(Contexto& contexto, std::string_view argumento) {
    // Drops the 8 characters of "ARRANJO ", which tipo_de_declaracao matched after the same trim.
    std::string texto(apara(apara(argumento).substr(8)));
    if (texto.size() < 10) falha(erro::declaracao_incompleta);
    const int tipo = tira_tipo(texto);
    texto = tira_espaco(apara(texto));
    if (texto.empty()) falha(erro::nome_variavel_nao_definido);
    const auto abre = texto.find('[');
    const auto fecha = texto.find(']');
    if (abre == std::string::npos || fecha == std::string::npos) falha(erro::tipo_variavel_invalido);
    if (fecha < abre) falha(erro::run_time);
    const Decimal tamanho = Xdec(texto.substr(abre + 1, fecha - abre - 1));
    // The size is read as a decimal and must lie in 1..max_elementos, both ends included.
    if (tamanho < Decimal::de_inteiro(1) || tamanho > Decimal::de_inteiro(TabelaVariaveis::max_elementos)) falha(erro::dimensao_invalida);
    std::string nome = texto.substr(0, abre);
    if (!verifica_var(contexto, nome)) falha(erro::variavel_nao_permitida, nome);
    TabelaVariaveis& t = contexto.variaveis;
    if (tipo == tipo_numerico) {
        if (t.qtd_arranjos_numericos >= TabelaVariaveis::max_arranjos_numericos) falha(erro::excesso_arranjos);
        // The count is incremented before use, so arrays take slots 1..max and slot 0 is never
        // written; the check above keeps the slot within that range.
        const auto a = static_cast<std::size_t>(++t.qtd_arranjos_numericos);
        t.nomes_arranjos_numericos[a] = std::move(nome);
        t.dimensoes_arranjos_numericos[a] = tamanho;
    } else {
        if (t.qtd_arranjos_caracteres >= TabelaVariaveis::max_arranjos_caracteres) falha(erro::excesso_arranjos);
        const auto a = static_cast<std::size_t>(++t.qtd_arranjos_caracteres);
        t.nomes_arranjos_caracteres[a] = std::move(nome);
        t.dimensoes_arranjos_caracteres[a] = tamanho;
    }
    // Incremented only for arrays, after the name and size are stored.
    ++t.geracao;
}

}  // namespace zelvo
