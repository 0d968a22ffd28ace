// Decoding the operand text of ENQUANTO, PARA, ESCREVA and IMPRIMA once per run.
#include "interpretador/decodificacao.h"

#include "expressoes/avaliador.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"

namespace zelvo {

// The condition is the text before FACA (or FAÇA). When neither word is there, the form carries
// only enquanto_sem_faca, which enquanto reports when the line runs, not while it is being
// decoded.
FormaEnquanto prepara_enquanto(Contexto& contexto, std::string_view argumento) {
    FormaEnquanto f;
    const auto condicao = antes_da_palavra(argumento, "FACA", "FAÇA"_cp);
    if (!condicao) {
        f.erro = erro::enquanto_sem_faca;
        return f;
    }
    // A condition that eh_nao_fda accepts is not compiled; for it, enquanto tests the end-of-file
    // flag instead of comparing operands.
    f.nao_fda = eh_nao_fda(*condicao);
    if (!f.nao_fda) f.condicao = prepara_condicao_simples(contexto, *condicao);
    return f;
}

FormaPara prepara_para(Contexto& contexto, std::string_view argumento) {
    FormaPara f;
    // Example: "I=1 ATE 10 FACA" gives ate 4, depois " 10 FACA", faca 3 and inicializacao "I=1 ".
    // So the variable is I, the start is "1" (a number) and the limit text is " 10", leading space
    // included.
    const std::string arg(apara(FuCase(argumento)));
    auto ate = arg.find("ATE");
    if (ate == std::string::npos) ate = arg.find("ATÉ"_cp);
    constexpr std::size_t tamanho_ate = 3;
    const std::string depois = ate == std::string::npos ? std::string() : arg.substr(ate + tamanho_ate);
    auto faca = depois.find(" FACA");
    if (faca == std::string::npos) faca = depois.find(" FAÇA"_cp);
    const std::string inicializacao = ate == std::string::npos ? std::string() : arg.substr(0, ate);
    const auto igual = inicializacao.find('=');
    // Any missing piece gives the same inicio_para_invalido: no ATE, no " FACA" after it, no '='
    // before it, or nothing after the '='.
    if (ate == std::string::npos || faca == std::string::npos || igual == std::string::npos ||
        apara(std::string_view(inicializacao).substr(igual + 1)).empty()) {
        f.erro = erro::inicio_para_invalido;
        return f;
    }
    f.variavel = NomeVariavel(std::string(apara(std::string_view(inicializacao).substr(0, igual))));
    f.texto_inicio = std::string(apara(std::string_view(inicializacao).substr(igual + 1)));
    // A start with an operator is compiled once. Otherwise its first character tells a number from
    // a variable name; that character exists because the start was checked non-empty above.
    if (tem_operador(f.texto_inicio, false)) {
        f.inicio = FormaPara::Inicio::Expressao;
        f.expressao_inicio = &contexto.compilada(f.texto_inicio);
    } else if (f.texto_inicio[0] >= '0' && f.texto_inicio[0] <= '9') {
        f.inicio = FormaPara::Inicio::Numero;
    } else {
        f.inicio = FormaPara::Inicio::Variavel;
        f.variavel_inicio = NomeVariavel(f.texto_inicio);
    }
    f.texto_limite = depois.substr(0, faca);
    // The limit is compiled once here and evaluated again on every pass of the loop.
    f.limite = &contexto.compilada(f.texto_limite);
    return f;
}

FormaItens prepara_itens(Contexto& contexto, std::string_view argumento, Saida saida) {
    FormaItens f;
    const std::string arg = tira_espaco(argumento);
    std::vector<std::string> itens;
    // An empty operand gives ESCREVA no items, while IMPRIMA still passes it to separa_itens. More
    // than ten items records excesso_parametros, but every item is still decoded.
    if (!arg.empty() || saida == Saida::Impressora) itens = separa_itens(arg);
    if (itens.size() > 10) f.erro = erro::excesso_parametros;
    for (std::string& texto : itens) {
        ItemSaida item;
        const std::string maior = FuCase(texto);
        // The tests run in this order: a leading quote, an operator in the uppercased text, a PME_
        // name (screen only), and otherwise a variable name taken from the text as written.
        if (!texto.empty() && texto[0] == '"') {
            // A literal counts as closed only if it has at least two characters and ends in a
            // quote: "AB" in quotes keeps AB. A lone quote becomes LiteralAberto, reported as
            // faltam_aspas only when the item is shown.
            const bool fechado = texto.size() >= 2 && texto.back() == '"';
            item.forma = fechado ? ItemSaida::Forma::Literal : ItemSaida::Forma::LiteralAberto;
            if (fechado) item.texto = texto.substr(1, texto.size() - 2);
        } else if (tem_operador(maior)) {
            item.forma = ItemSaida::Forma::Expressao;
            item.expressao = &contexto.compilada(maior);
        } else if (saida == Saida::Tela && comeca_com(maior, "PME_")) {
            item.forma = ItemSaida::Forma::Pme;
            item.texto = maior;
            // If indice_leitura_pme gives a negative index, texto_do_item shows the name itself
            // instead of a reading.
            item.pme = indice_leitura_pme(maior);
        } else {
            item.forma = ItemSaida::Forma::Nome;
            item.nome = NomeVariavel(texto);
        }
        f.itens.push_back(std::move(item));
    }
    return f;
}

std::string texto_do_item(Contexto& contexto, const ItemSaida& item) {
    switch (item.forma) {
    case ItemSaida::Forma::Literal: return item.texto;
    case ItemSaida::Forma::LiteralAberto: falha(erro::faltam_aspas);
    case ItemSaida::Forma::Expressao: return item.expressao->avalia(contexto).texto_aparado();
    case ItemSaida::Forma::Pme:
        return item.pme >= 0 ? std::to_string(leitura_pme(contexto, item.pme)) : item.texto;
    case ItemSaida::Forma::Nome: break;
    }
    // A name is looked up each time the item is shown and fails with nao_declarada if absent.
    // Numbers are shown through texto_aparado; other types are shown as stored text.
    const Localizacao local = item.nome.localiza(contexto, erro::nao_declarada);
    return local.tipo == tipo_numerico ? valor_numerico(contexto, local).texto_aparado() : valor_texto(contexto, local);
}

}  // namespace zelvo
