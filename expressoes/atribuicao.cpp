// Assignment and the functions HOJE, RANDOMICO, PARTE, TAMANHO, VALOR, TEXTO and concatenation.
#include "expressoes/atribuicao.h"

#include <cmath>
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

// Argument of a function form: from after the first "(" to before the last character.
std::string argumento_funcao(const std::string& direita) {
    if (direita.find(')') == std::string::npos) falha(erro::expressao_errada);
    const auto abre = direita.find('(');
    if (abre == std::string::npos || abre + 1 > direita.size() - 1) return {};
    return std::string(apara(std::string_view(direita).substr(abre + 1, direita.size() - 1 - (abre + 1))));
}

// A character variable named as a function argument (not found or numeric: 35 with the name).
const std::string& texto_do_argumento(Contexto& contexto, std::string nome) {
    const Localizacao local = localiza_variavel(contexto, nome);
    if (local.tipo != tipo_caractere) falha(erro::nao_caractere, nome);
    return valor_texto(contexto, local);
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

void funcao_parte(Contexto& contexto, const Localizacao& alvo, const std::string& direita) {
    exige_tipo(alvo, tipo_caractere, erro::tipos_diferentes);
    const std::string argumento = argumento_funcao(direita);
    const auto virgula1 = argumento.find(',');
    if (virgula1 == std::string::npos) falha(erro::falta_virgula);
    const std::string texto = argumento.substr(0, virgula1);
    const std::string resto = argumento.substr(virgula1 + 1);
    const auto virgula2 = resto.find(',');
    if (virgula2 == std::string::npos) falha(erro::falta_virgula);
    const std::string texto_inicio(apara(std::string_view(resto).substr(0, virgula2)));
    const std::string texto_tamanho(apara(std::string_view(resto).substr(virgula2 + 1)));
    auto numero = [&](const std::string& t) {
        if (!t.empty() && eh_digito(t[0])) return Xdec(t);
        std::string nome = t;
        Localizacao local;
        try {
            local = localiza_variavel(contexto, nome);
        } catch (const ErroExecucao& e) {
            if (e.codigo == erro::nao_caractere) falha(erro::nao_caractere, t);
            throw;
        }
        if (local.tipo != tipo_numerico) falha(erro::nao_caractere, t);
        return valor_numerico(contexto, local);
    };
    const Decimal inicio = numero(texto_inicio);
    const auto quantos = numero(texto_tamanho).inteiro32_par();
    if (!quantos) falha(erro::run_time);
    if (inicio < Decimal::de_inteiro(1) || *quantos < 1) falha(erro::parametro_fora_de_faixa);
    const std::string& t = texto_do_argumento(contexto, texto);
    // The start is a position: its fraction goes as a position conversion would take it.
    const auto i = inicio.inteiro32_par();
    if (!i || static_cast<long long>(*i) + *quantos > static_cast<long long>(t.size()) + 1) falha(erro::parametro_fora_de_faixa);
    armazena_texto(contexto, alvo, t.substr(static_cast<std::size_t>(*i - 1), static_cast<std::size_t>(*quantos)));
}

void concatena(Contexto& contexto, const Localizacao& alvo, const FormaAtribuicao& forma) {
    if (alvo.tipo == tipo_numerico) falha(erro::nao_caractere, forma.alvo);
    if (forma.pecas.size() > 10) falha(erro::excesso_parametros);
    std::string resultado;
    for (const PecaConcatenacao& peca : forma.pecas) {
        if (peca.erro) falha(peca.erro);
        if (peca.literal) {
            resultado += peca.texto;
            continue;
        }
        const Localizacao local = peca.nome.localiza(contexto, erro::nao_caractere);
        if (local.tipo != tipo_caractere) falha(erro::nao_caractere, peca.nome.nome());
        resultado += valor_texto(contexto, local);
    }
    armazena_texto(contexto, alvo, std::move(resultado));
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
    if (inicio_e(d, "PME_")) r.forma = F::Pme;
    else if (inicio_e(d, "ANALOGICA") || inicio_e(d, "ANALÓGICA"_cp)) r.forma = F::Analogica;
    else if (inicio_e(d, "DIGITAL")) r.forma = F::Digital;
    else if (inicio_e(d, "ESTADO_USB")) r.forma = F::EstadoUsb;
    else if (inicio_e(d, "HOJE()")) r.forma = F::Hoje;
    else if (inicio_e(d, "RANDOMICO(")) r.forma = F::Randomico;
    else if (inicio_e(d, "PARTE(")) r.forma = F::Parte;
    else if (inicio_e(d, "TAMANHO(")) r.forma = F::Tamanho;
    else if (inicio_e(d, "VALOR(")) r.forma = F::Valor;
    else if (inicio_e(d, "TEXTO(")) r.forma = F::Texto;
    else if (contem(d, "&")) {
        r.forma = F::Concatenacao;
        r.pecas = pecas_de(d);
    }
    else if (tem_operador(d, false)) {
        r.forma = F::Expressao;
        r.expressao = &contexto.compilada(d);
    } else if (d == "FTECLA") r.forma = F::Ftecla;
    else if (eh_digito(d[0])) r.forma = F::Numero;
    else if (d[0] == '"') r.forma = F::Literal;
    else r.forma = F::Copia;
    return r;
}

std::optional<Localizacao> atribui(Contexto& contexto, const FormaAtribuicao& forma) {
    using F = FormaAtribuicao::Forma;
    if (forma.erro) falha(forma.erro);
    const Localizacao alvo = forma.nome_alvo.localiza(contexto, erro::nao_declarada);
    const std::string& d = forma.direita;
    switch (forma.forma) {
    case F::Pme: armazena_pme(contexto, alvo, d); break;
    case F::Analogica: armazena_entrada_hxp(contexto, alvo, d, 9, 3, true, erro::entrada_analogica_invalida); break;
    case F::Digital: armazena_entrada_hxp(contexto, alvo, d, 7, 4, false, erro::entrada_digital_invalida); break;
    case F::EstadoUsb:
        exige_tipo(alvo, tipo_numerico, erro::expressao_invalida_caractere);
        armazena_numero(contexto, alvo, Decimal::de_inteiro(contexto.placas ? contexto.placas->estado_usb() : 0));
        break;
    case F::Hoje: {
        exige_tipo(alvo, tipo_caractere, erro::tipos_diferentes);
        const plataforma::Data hoje = contexto.hospedeiro ? contexto.hospedeiro->hoje() : plataforma::Data{};
        char texto[16];
        std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", hoje.dia % 100, hoje.mes % 100, hoje.ano % 10000);
        armazena_texto(contexto, alvo, texto);
        break;
    }
    case F::Randomico: {
        exige_tipo(alvo, tipo_numerico, erro::tipos_diferentes);
        const std::string argumento = argumento_funcao(d);
        if (argumento.empty()) falha(erro::faltam_parametros);
        Decimal n;
        if (static_cast<unsigned char>(argumento[0]) <= 64) {
            n = visao_numerica(argumento);
        } else {
            const Localizacao local = localiza_ou(contexto, argumento, erro::nao_numerica);
            if (local.tipo != tipo_numerico) falha(erro::nao_numerica, argumento);
            n = valor_numerico(contexto, local);
        }
        const double r = contexto.gerador ? contexto.gerador->proximo() : 0.0;
        const auto valor = Decimal::de_double15(std::floor(r * n.para_double() + 1));
        if (!valor) falha(erro::run_time);
        armazena_numero(contexto, alvo, *valor);
        break;
    }
    case F::Parte: funcao_parte(contexto, alvo, d); break;
    case F::Tamanho: {
        exige_tipo(alvo, tipo_numerico, erro::tipos_diferentes);
        const std::size_t n = texto_do_argumento(contexto, argumento_funcao(d)).size();
        armazena_numero(contexto, alvo, Decimal::de_inteiro(static_cast<std::int64_t>(n)));
        break;
    }
    case F::Valor: {
        exige_tipo(alvo, tipo_numerico, erro::tipos_diferentes);
        armazena_numero(contexto, alvo, Xdec(texto_do_argumento(contexto, argumento_funcao(d))));
        break;
    }
    case F::Texto: {
        exige_tipo(alvo, tipo_caractere, erro::tipos_diferentes);
        std::string nome = argumento_funcao(d);
        const Localizacao local = localiza_variavel(contexto, nome);
        if (local.tipo != tipo_numerico) falha(erro::nao_caractere, nome);
        armazena_texto(contexto, alvo, valor_numerico(contexto, local).texto_aparado());
        break;
    }
    case F::Concatenacao: concatena(contexto, alvo, forma); break;
    case F::Expressao:
        exige_tipo(alvo, tipo_numerico, erro::expressao_invalida_caractere);
        armazena_numero(contexto, alvo, forma.expressao->avalia(contexto));
        break;
    case F::Ftecla: return alvo;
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
        armazena_texto(contexto, alvo, d.substr(1, fecha - 1));
        break;
    }
    case F::Copia: {
        const Localizacao fonte = localiza_ou(contexto, d, erro::nao_declarada);
        if (fonte.tipo != alvo.tipo) falha(erro::tipos_diferentes);
        if (alvo.tipo == tipo_numerico) armazena_numero(contexto, alvo, valor_numerico(contexto, fonte));
        else armazena_texto(contexto, alvo, valor_texto(contexto, fonte));
        break;
    }
    }
    return std::nullopt;
}

}  // namespace zelvo
