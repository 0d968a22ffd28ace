// Assignment and the functions HOJE, RANDOMICO, PARTE, TAMANHO, VALOR, TEXTO and concatenation.
#include "expressoes/atribuicao.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "expressoes/avaliador.h"
#include "expressoes/contexto.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "placas/placas.h"

namespace zelvo {

namespace {

bool inicio_e(std::string_view texto, std::string_view palavra) {
    return apara(texto.substr(0, palavra.size())) == palavra;
}

void exige_tipo(const Localizacao& alvo, int tipo, erro::Codigo codigo) {
    if (alvo.tipo != tipo) falha(codigo);
}

// A name as the lookup leaves it: shortened before its index when it carries one in brackets.
std::string sem_indice(const std::string& nome) {
    const auto abre = nome.find('[');
    return abre != std::string::npos && nome.find(']') != std::string::npos ? nome.substr(0, abre) : nome;
}

// A character variable named as a function argument (not found or numeric: 35 with the name).
[[gnu::noinline]] const std::string& texto_procurado(Contexto& contexto, const NomeVariavel& nome) {
    const Localizacao local = nome.localiza(contexto, erro::nao_caractere);
    if (local.tipo != tipo_caractere) falha(erro::nao_caractere, sem_indice(nome.nome()));
    return valor_texto(contexto, local);
}

// The same, read from the slot of a scalar found before.
inline const std::string& texto_do_argumento(Contexto& contexto, const NomeVariavel& nome) {
    if (const int slot = nome.slot_caractere(contexto.variaveis))
        return contexto.variaveis.valores_caracteres[static_cast<std::size_t>(slot)];
    return texto_procurado(contexto, nome);
}

void armazena_pme(Contexto& contexto, const Localizacao& alvo, std::string_view direita) {
    exige_tipo(alvo, tipo_numerico, erro::expressao_invalida_caractere);
    // Another ending stores nothing and reports nothing.
    if (const int k = indice_leitura_pme(direita); k >= 0)
        armazena_numero(contexto, alvo, Decimal::de_inteiro(leitura_pme(contexto, k)));
}

void armazena_entrada_hxp(Contexto& contexto, const Localizacao& alvo, std::string_view direita,
                          std::size_t tamanho_palavra, int maximo, bool analogica, erro::Codigo codigo) {
    exige_tipo(alvo, tipo_numerico, erro::expressao_invalida_caractere);
    const std::string canal(apara(direita.substr(tamanho_palavra)));
    if (canal.empty()) falha(erro::nome_variavel_nao_definido);
    const Decimal n = visao_numerica(canal);
    const auto inteiro = n.inteiro32_par();
    if (!n.inteiro() || !inteiro || *inteiro < 1 || *inteiro > maximo) falha(codigo);
    int valor = 0;
    if (contexto.placas) valor = analogica ? contexto.placas->analogica(*inteiro) : contexto.placas->digital(*inteiro);
    armazena_numero(contexto, alvo, Decimal::de_inteiro(valor));
}

// A start or length of PARTE: a number when it begins with a digit, else a numeric variable
// (not found or not numeric: 35 with the text as written).
[[gnu::noinline]] Decimal numero_procurado(Contexto& contexto, const NomeVariavel& texto) {
    const std::string& t = texto.nome();
    if (!t.empty() && eh_digito(t[0])) return Xdec(t);
    Localizacao local;
    try {
        local = texto.localiza(contexto, erro::nao_caractere);
    } catch (const ErroExecucao& e) {
        if (e.codigo == erro::nao_caractere) falha(erro::nao_caractere, t);
        throw;
    }
    if (local.tipo != tipo_numerico) falha(erro::nao_caractere, t);
    return valor_numerico(contexto, local);
}

// The same, without a copy when written as a number or read from the slot of a scalar found
// before; otherwise read into `lido`.
inline const Decimal& numero_da_parte(Contexto& contexto, const NomeVariavel& texto, const std::optional<Decimal>& literal,
                                      std::optional<Decimal>& lido) {
    if (literal) return *literal;
    if (const int slot = texto.slot_numerico(contexto.variaveis))
        return contexto.variaveis.valores_numericas[static_cast<std::size_t>(slot)];
    return lido.emplace(numero_procurado(contexto, texto));
}

// A number made an integer, halves to the even neighbour; a whole number is taken as it stands.
std::optional<std::int32_t> inteiro_par(const Decimal& n) {
    const int128 m = n.mantissa();
    if (n.escala() == 0 && m == static_cast<std::int32_t>(m)) return static_cast<std::int32_t>(m);
    return n.inteiro32_par();
}

bool abaixo_de_um(const Decimal& n) { return n.escala() == 0 ? n.mantissa() < 1 : n < Decimal::de_inteiro(1); }

// PARTE into a character target's cell.
void funcao_parte(Contexto& contexto, std::string& destino, const FormaAtribuicao& forma) {
    if (!forma.tem_fecha) falha(erro::expressao_errada);
    if (forma.virgulas_parte < 2) falha(erro::falta_virgula);
    std::optional<Decimal> lido_inicio, lido_tamanho;
    const Decimal& inicio = numero_da_parte(contexto, forma.parte_inicio, forma.inicio_literal, lido_inicio);
    const auto quantos = inteiro_par(numero_da_parte(contexto, forma.parte_tamanho, forma.tamanho_literal, lido_tamanho));
    if (!quantos) falha(erro::run_time);
    if (abaixo_de_um(inicio) || *quantos < 1) falha(erro::parametro_fora_de_faixa);
    const std::string& t = texto_do_argumento(contexto, forma.argumento);
    // The start is a position: its fraction goes as a position conversion would take it.
    const auto i = inteiro_par(inicio);
    if (!i || static_cast<long long>(*i) + *quantos > static_cast<long long>(t.size()) + 1) falha(erro::parametro_fora_de_faixa);
    // Straight into the target's cell, which may be t itself.
    confere_tamanho_texto(static_cast<std::size_t>(*quantos));
    destino.assign(t, static_cast<std::size_t>(*i - 1), static_cast<std::size_t>(*quantos));
}

// Puts the pieces together in the target's cell, reusing its room: a target that is its own
// first piece is appended to. A target that is a later piece is read as it was before the
// statement, so then the text is put together apart first.
void junta_pecas(std::string& destino, const std::string* const* textos, std::size_t quantas, std::size_t tamanho) {
    for (std::size_t i = 1; i < quantas; ++i) {
        if (textos[i] != &destino) continue;
        std::string resultado;
        resultado.reserve(tamanho);
        for (std::size_t k = 0; k < quantas; ++k) resultado += *textos[k];
        destino = std::move(resultado);
        return;
    }
    if (textos[0] != &destino) destino.assign(*textos[0]);
    for (std::size_t i = 1; i < quantas; ++i) destino += *textos[i];
}

// A concatenation into a character target's cell.
void concatena(Contexto& contexto, std::string& destino, const FormaAtribuicao& forma) {
    if (forma.pecas.size() > 10) falha(erro::excesso_parametros);
    // Every piece is found first (its failures in order), then the text is put together once.
    const std::string* textos[10];
    std::size_t tamanho = 0;
    for (std::size_t i = 0; i < forma.pecas.size(); ++i) {
        const PecaConcatenacao& peca = forma.pecas[i];
        if (peca.erro) falha(peca.erro);
        if (peca.literal) {
            textos[i] = &peca.texto;
        } else if (const int slot = peca.nome.slot_caractere(contexto.variaveis)) {
            textos[i] = &contexto.variaveis.valores_caracteres[static_cast<std::size_t>(slot)];
        } else {
            const Localizacao local = peca.nome.localiza(contexto, erro::nao_caractere);
            if (local.tipo != tipo_caractere) falha(erro::nao_caractere, peca.nome.nome());
            textos[i] = &valor_texto(contexto, local);
        }
        tamanho += textos[i]->size();
    }
    confere_tamanho_texto(tamanho);
    junta_pecas(destino, textos, forma.pecas.size(), tamanho);
}

// The pieces of a concatenation: split at every "&" once blanks are gone.
std::vector<PecaConcatenacao> pecas_de(const std::string& direita) {
    const std::string texto = tira_espaco(direita);
    std::vector<PecaConcatenacao> pecas;
    for (std::string_view bruta : separa(texto, '&')) {
        PecaConcatenacao peca;
        if (!bruta.empty() && bruta[0] == '"') {
            peca.literal = true;
            if (bruta.size() == 1) peca.erro = erro::run_time;
            else if (bruta.back() != '"') peca.erro = erro::faltam_aspas;
            else peca.texto = std::string(bruta.substr(1, bruta.size() - 2));
        } else {
            peca.nome = NomeVariavel(maiusculas(apara(bruta)));
        }
        pecas.push_back(std::move(peca));
    }
    return pecas;
}

// Which form a right-hand side takes, tested in this order.
FormaAtribuicao::Forma forma_da_direita(const std::string& d) {
    using F = FormaAtribuicao::Forma;
    if (inicio_e(d, "PME_")) return F::Pme;
    if (inicio_e(d, "ANALOGICA") || inicio_e(d, "ANALÓGICA"_cp)) return F::Analogica;
    if (inicio_e(d, "DIGITAL")) return F::Digital;
    if (inicio_e(d, "ESTADO_USB")) return F::EstadoUsb;
    if (inicio_e(d, "HOJE()")) return F::Hoje;
    if (inicio_e(d, "RANDOMICO(")) return F::Randomico;
    if (inicio_e(d, "PARTE(")) return F::Parte;
    if (inicio_e(d, "TAMANHO(")) return F::Tamanho;
    if (inicio_e(d, "VALOR(")) return F::Valor;
    if (inicio_e(d, "TEXTO(")) return F::Texto;
    if (contem(d, "&")) return F::Concatenacao;
    if (tem_operador(d, false)) return F::Expressao;
    if (d == "FTECLA") return F::Ftecla;
    if (eh_digito(d[0])) return F::Numero;
    if (d[0] == '"') return F::Literal;
    return F::Copia;
}

// A number written in a statement, converted once; nothing when it is no number or does not
// convert (the statement then converts it, and fails, when it runs), or when shortcuts are off.
std::optional<Decimal> literal(const Contexto& contexto, const std::string& texto) {
    if (contexto.sem_atalhos || texto.empty() || !eh_digito(texto[0])) return std::nullopt;
    try {
        return Xdec(texto);
    } catch (const ErroExecucao&) {
        return std::nullopt;
    }
}

// The argument of a function form: from after the first "(" to before the last character.
void prepara_argumento(const Contexto& contexto, FormaAtribuicao& r) {
    const std::string& d = r.direita;
    r.tem_fecha = d.find(')') != std::string::npos;
    if (!r.tem_fecha) return;
    const auto abre = d.find('(');
    std::string argumento;
    if (abre != std::string::npos && abre + 1 <= d.size() - 1)
        argumento = std::string(apara(std::string_view(d).substr(abre + 1, d.size() - 1 - (abre + 1))));
    if (r.forma != FormaAtribuicao::Forma::Parte) {
        r.argumento = NomeVariavel(std::move(argumento));
        return;
    }
    // PARTE(t, i, n): t as written before the first comma, i and n trimmed.
    const auto virgula1 = argumento.find(',');
    if (virgula1 == std::string::npos) return;
    r.virgulas_parte = 1;
    const std::string_view resto = std::string_view(argumento).substr(virgula1 + 1);
    const auto virgula2 = resto.find(',');
    if (virgula2 == std::string_view::npos) return;
    r.virgulas_parte = 2;
    r.argumento = NomeVariavel(argumento.substr(0, virgula1));
    r.parte_inicio = NomeVariavel(std::string(apara(resto.substr(0, virgula2))));
    r.parte_tamanho = NomeVariavel(std::string(apara(resto.substr(virgula2 + 1))));
    r.inicio_literal = literal(contexto, r.parte_inicio.nome());
    r.tamanho_literal = literal(contexto, r.parte_tamanho.nome());
}

}  // namespace

FormaAtribuicao prepara_atribuicao(Contexto& contexto, std::string_view comando) {
    using F = FormaAtribuicao::Forma;
    FormaAtribuicao r;
    const auto igual = comando.find('=');
    r.alvo = std::string(apara(comando.substr(0, igual)));
    r.nome_alvo = NomeVariavel(r.alvo);
    r.direita = std::string(apara(comando.substr(igual + 1)));
    if (r.direita.empty()) {
        r.erro = erro::comando_invalido;
        return r;
    }
    const std::string& d = r.direita;
    r.forma = forma_da_direita(d);
    switch (r.forma) {
    case F::Randomico: case F::Parte: case F::Tamanho: case F::Valor: case F::Texto: prepara_argumento(contexto, r); break;
    case F::Concatenacao: r.pecas = pecas_de(d); break;
    case F::Expressao: r.expressao = &contexto.compilada(d); break;
    case F::Copia: r.fonte = NomeVariavel(d); break;
    default: break;
    }
    return r;
}

namespace {

// The board readings: PME_xx, ANALOGICA n, DIGITAL n and ESTADO_USB.
void atribui_leitura(Contexto& contexto, const Localizacao& alvo, const FormaAtribuicao& forma) {
    using F = FormaAtribuicao::Forma;
    const std::string& d = forma.direita;
    switch (forma.forma) {
    case F::Pme: armazena_pme(contexto, alvo, d); break;
    case F::Analogica: armazena_entrada_hxp(contexto, alvo, d, 9, 3, true, erro::entrada_analogica_invalida); break;
    case F::Digital: armazena_entrada_hxp(contexto, alvo, d, 7, 4, false, erro::entrada_digital_invalida); break;
    default:
        exige_tipo(alvo, tipo_numerico, erro::expressao_invalida_caractere);
        armazena_numero(contexto, alvo, Decimal::de_inteiro(contexto.placas ? contexto.placas->estado_usb() : 0));
        break;
    }
}

void funcao_randomico(Contexto& contexto, const Localizacao& alvo, const FormaAtribuicao& forma) {
    exige_tipo(alvo, tipo_numerico, erro::tipos_diferentes);
    if (!forma.tem_fecha) falha(erro::expressao_errada);
    const std::string& argumento = forma.argumento.nome();
    if (argumento.empty()) falha(erro::faltam_parametros);
    Decimal n;
    if (static_cast<unsigned char>(argumento[0]) <= 64) {
        n = visao_numerica(argumento);
    } else {
        const Localizacao local = forma.argumento.localiza(contexto, erro::nao_numerica);
        if (local.tipo != tipo_numerico) falha(erro::nao_numerica, argumento);
        n = valor_numerico(contexto, local);
    }
    const double r = contexto.gerador ? contexto.gerador->proximo() : 0.0;
    const auto valor = Decimal::de_double15(std::floor(r * n.para_double() + 1));
    if (!valor) falha(erro::run_time);
    armazena_numero(contexto, alvo, *valor);
}

// TAMANHO's result.
Decimal funcao_tamanho(Contexto& contexto, const FormaAtribuicao& forma) {
    if (!forma.tem_fecha) falha(erro::expressao_errada);
    return Decimal::de_inteiro(static_cast<std::int64_t>(texto_do_argumento(contexto, forma.argumento).size()));
}

// HOJE(), RANDOMICO(n), PARTE(t, i, n), TAMANHO(t), VALOR(t) and TEXTO(x).
void atribui_funcao(Contexto& contexto, const Localizacao& alvo, const FormaAtribuicao& forma) {
    using F = FormaAtribuicao::Forma;
    switch (forma.forma) {
    case F::Hoje: {
        exige_tipo(alvo, tipo_caractere, erro::tipos_diferentes);
        const plataforma::Data hoje = contexto.hospedeiro ? contexto.hospedeiro->hoje() : plataforma::Data{};
        char texto[16];
        std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", hoje.dia % 100, hoje.mes % 100, hoje.ano % 10000);
        armazena_texto(contexto, alvo, texto);
        break;
    }
    case F::Randomico: funcao_randomico(contexto, alvo, forma); break;
    case F::Parte:
        exige_tipo(alvo, tipo_caractere, erro::tipos_diferentes);
        funcao_parte(contexto, celula_texto(contexto, alvo), forma);
        break;
    case F::Tamanho:
        exige_tipo(alvo, tipo_numerico, erro::tipos_diferentes);
        armazena_numero(contexto, alvo, funcao_tamanho(contexto, forma));
        break;
    case F::Valor:
        exige_tipo(alvo, tipo_numerico, erro::tipos_diferentes);
        if (!forma.tem_fecha) falha(erro::expressao_errada);
        armazena_numero(contexto, alvo, Xdec(texto_do_argumento(contexto, forma.argumento)));
        break;
    default: {
        exige_tipo(alvo, tipo_caractere, erro::tipos_diferentes);
        if (!forma.tem_fecha) falha(erro::expressao_errada);
        const Localizacao local = forma.argumento.localiza(contexto, erro::nao_caractere);
        if (local.tipo != tipo_numerico) falha(erro::nao_caractere, sem_indice(forma.argumento.nome()));
        armazena_texto(contexto, alvo, valor_numerico(contexto, local).texto_aparado());
        break;
    }
    }
}

// The forms a loop repeats, into a target found before as a scalar: its cell is written without
// a lookup, and its type needs no check. False for anything else, which takes the general way.
bool atribui_escalar(Contexto& contexto, const FormaAtribuicao& forma) {
    using F = FormaAtribuicao::Forma;
    TabelaVariaveis& t = contexto.variaveis;
    if (const int slot = forma.nome_alvo.slot_caractere(t)) {
        std::string& destino = t.valores_caracteres[static_cast<std::size_t>(slot)];
        switch (forma.forma) {
        case F::Concatenacao: concatena(contexto, destino, forma); return true;
        case F::Parte: funcao_parte(contexto, destino, forma); return true;
        case F::Copia: {
            // From a character scalar found before; any other source is looked up the general way.
            const int fonte = forma.fonte.slot_caractere(t);
            if (!fonte) return false;
            const std::string& texto = t.valores_caracteres[static_cast<std::size_t>(fonte)];
            confere_tamanho_texto(texto.size());
            destino.assign(texto);
            return true;
        }
        default: return false;
        }
    }
    if (const int slot = forma.nome_alvo.slot_numerico(t); slot && forma.forma == F::Tamanho) {
        t.valores_numericas[static_cast<std::size_t>(slot)] = funcao_tamanho(contexto, forma);
        return true;
    }
    return false;
}

// A concatenation, an expression, a number or text literal, or a copy of another variable.
void atribui_valor(Contexto& contexto, const Localizacao& alvo, const FormaAtribuicao& forma) {
    using F = FormaAtribuicao::Forma;
    const std::string& d = forma.direita;
    switch (forma.forma) {
    case F::Concatenacao:
        if (alvo.tipo == tipo_numerico) falha(erro::nao_caractere, forma.alvo);
        concatena(contexto, celula_texto(contexto, alvo), forma);
        break;
    case F::Expressao:
        exige_tipo(alvo, tipo_numerico, erro::expressao_invalida_caractere);
        armazena_numero(contexto, alvo, forma.expressao->avalia(contexto));
        break;
    case F::Numero:
        for (char c : d)
            if (!(eh_digito(c) || c == '.')) falha(erro::expressao_invalida);
        exige_tipo(alvo, tipo_numerico, erro::tipos_diferentes);
        armazena_numero(contexto, alvo, Xdec(d));
        break;
    case F::Literal: {
        const auto fecha = d.find('"', 1);
        if (fecha == std::string::npos) falha(erro::expressao_invalida);
        exige_tipo(alvo, tipo_caractere, erro::tipos_diferentes);
        armazena_texto(contexto, alvo, std::string_view(d).substr(1, fecha - 1));
        break;
    }
    default: {
        const Localizacao fonte = forma.fonte.localiza(contexto, erro::nao_declarada);
        if (fonte.tipo != alvo.tipo) falha(erro::tipos_diferentes);
        if (alvo.tipo == tipo_numerico) armazena_numero(contexto, alvo, valor_numerico(contexto, fonte));
        else armazena_texto(contexto, alvo, valor_texto(contexto, fonte));
        break;
    }
    }
}

// The target looked up, then the right-hand side's form. Apart, so that the forms into a scalar
// found before do not pay for its frame.
[[gnu::noinline]] std::optional<Localizacao> atribui_procurando(Contexto& contexto, const FormaAtribuicao& forma) {
    using F = FormaAtribuicao::Forma;
    const Localizacao alvo = forma.nome_alvo.localiza(contexto, erro::nao_declarada);
    switch (forma.forma) {
    case F::Pme: case F::Analogica: case F::Digital: case F::EstadoUsb:
        atribui_leitura(contexto, alvo, forma);
        break;
    case F::Hoje: case F::Randomico: case F::Parte: case F::Tamanho: case F::Valor: case F::Texto:
        atribui_funcao(contexto, alvo, forma);
        break;
    case F::Ftecla: return alvo;
    default: atribui_valor(contexto, alvo, forma); break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Localizacao> atribui_geral(Contexto& contexto, const FormaAtribuicao& forma) {
    if (forma.erro) falha(forma.erro);
    if (atribui_escalar(contexto, forma)) return std::nullopt;
    return atribui_procurando(contexto, forma);
}

}  // namespace zelvo
