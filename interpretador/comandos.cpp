// The statements: declarations, control structures, the text screen and keys, CHAME, ATRASE, SOM.
#include <cmath>

#include "expressoes/avaliador.h"
#include "expressoes/declaracoes.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "interpretador/decodificacao.h"
#include "interpretador/interpretador.h"
#include "plataforma/arquivos.h"
#include "plataforma/programa.h"
#include "servicos/cores.h"

namespace zelvo {

namespace {

// Only capitals A to Z and bytes from 0xC0 up count as letters, so a part starting with a
// lower-case letter is read as a number, not looked up.
bool eh_letra(unsigned char c) { return (c >= 'A' && c <= 'Z') || c >= 0xC0; }

// A trimmed part that is empty or does not start with a letter is parsed as a literal number, so "
// 12 " gives 12. Anything else is looked up as a name, and must be numeric or the run fails with
// the code given.
double numero_de_parte(Contexto& contexto, std::string_view texto, erro::Codigo codigo_nao_numerica) {
    const std::string t(apara(texto));
    if (t.empty() || !eh_letra(static_cast<unsigned char>(t[0]))) return Xdec(t).para_double();
    const Localizacao local = localiza_ou(contexto, t, codigo_nao_numerica);
    if (local.tipo != tipo_numerico) falha(codigo_nao_numerica, t);
    return valor_numerico(contexto, local).para_double();
}

// ATRASE's milliseconds: the argument's leading number, whole (halves to even). Unlike SOM's
// arguments, a name is not looked up: it has no leading number, so it gives 0, no pause.
int milissegundos_de_atrase(std::string_view argumento) {
    // 2.5 rounds to 2 and 3.5 to 4. Zero, negative values and NaN all fail the ms > 0 test and
    // give 0. Values are capped at 86400000 ms, one day.
    const double ms = std::nearbyint(visao_numerica(argumento).para_double());
    return ms > 0 ? static_cast<int>(std::min(ms, 86400000.0)) : 0;
}

}  // namespace

// ---- Declarations and programs ------------------------------------------------------------

void Interpretador::declare(const Decodificada& d) {
    // Only a scalar declaration sets e_.secao. A data file declaration goes through
    // comandos_arquivo, which also consumes the record lines that follow it.
    switch (tipo_de_declaracao(d.argumento)) {
    case Declaracao::Escalares:
        declara_escalares(contexto_, d.argumento);
        e_.secao = 1;
        break;
    case Declaracao::Arranjo: declara_arranjo(contexto_, d.argumento); break;
    case Declaracao::CaixaDeTexto:
    case Declaracao::BotaoDeComando: declara_objeto(d); break;
    case Declaracao::Arquivo: comandos_arquivo(d); break;
    }
}

void Interpretador::chame(const Decodificada& d) {
    // The loading message is shown and the screen refreshed before the file is read. That refresh
    // counts like a backward jump for anything that counts refreshes.
    plataforma::Tela& tela = tela_texto_.tela();
    tela.limpa();
    tela.escreve(1, 1, "Carregando " + d.argumento + "...", tela_texto_.cor_desenho());
    hospedeiro_.define_titulo(d.argumento);
    tela.atualiza();
    // The message and title use the argument as written, but the file is looked up by its trimmed
    // name.
    const std::string nome(apara(d.argumento));
    // Read as zelvo-exec reads a program; a FIFO or a device in its place is refused, not waited on.
    const plataforma::ProgramaLido lido =
        nome.empty() ? plataforma::ProgramaLido{} : plataforma::le_programa(plataforma::resolve_nome(carga_.pasta, nome));
    // An empty name is never read: a default ProgramaLido goes to the refusal check. Any non-empty
    // refusal text fails with algoritmo_nao_encontrado.
    if (!plataforma::recusa_execucao(lido, nome).empty()) falha(erro::algoritmo_nao_encontrado, nome);
    // The loaded text replaces the program, the breakpoints are cleared and the wait becomes
    // Inicio.
    carga_.programa = lido.texto;
    carga_.pontos_parada.clear();
    espera_ = Espera::Inicio;
}

void Interpretador::atrase(const Decodificada& d) {
    // The refresh comes first, so text written before ATRASE is visible during the pause.
    tela_texto_.tela().atualiza();
    if (const int ms = milissegundos_de_atrase(d.argumento); ms > 0) pede_pausa(ms);
}

void Interpretador::som(const Decodificada& d) {
    // Only the first comma splits the two values. Either side left empty takes 99: ",500" plays 99
    // at duration 500.
    const auto virgula = d.argumento.find(',');
    if (virgula == std::string::npos) falha(erro::faltam_coordenadas);
    const Decimal padrao = Decimal::de_inteiro(99);
    const double frequencia = valor_de_argumento(std::string_view(d.argumento).substr(0, virgula), padrao).para_double();
    const double duracao = valor_de_argumento(std::string_view(d.argumento).substr(virgula + 1), padrao).para_double();
    // The host gets the unrounded duration. Only the pause is rounded and capped, and a duration
    // below 1 gives no pause.
    hospedeiro_.toca_som(frequencia, duracao);
    // The run waits for the tone to end.
    if (duracao >= 1) pede_pausa(static_cast<int>(std::min(std::nearbyint(duracao), 86400000.0)));
}

Decimal Interpretador::valor_de_argumento(std::string_view texto, const Decimal& padrao) {
    const std::string_view t = apara(texto);
    // An empty (or all-space) operand falls back to the default instead of being evaluated.
    return t.empty() ? padrao : valor_de_operando(contexto_, t, erro::nao_caractere, true);
}

// ---- Control structures ---------------------------------------------------------------------

void Interpretador::ateque(const Decodificada& d) {
    // Each evaluation of the test counts a cycle. The count resets only when the condition is
    // true, so the 3001st false pass in a row fails.
    if (++e_.contador_ciclos > 3000) falha(erro::limite_de_ciclos);
    // The end-of-file tests close a reading loop as they do in SE and ENQUANTO.
    const std::string_view condicao = apara(d.argumento);
    const bool fda = eh_fda(condicao);
    const bool nao_fda = eh_nao_fda(condicao);
    bool verdadeira = false;
    if (fda || nao_fda) {
        // With FDA the test is true at end of file. With NAO FDA, fda is false, so the test is
        // true while the file has not ended.
        verdadeira = fda == contexto_.fim_de_arquivo;
    } else {
        const CondicaoSimples& c = std::get<CondicaoSimples>(d.forma);
        auto [esquerdo, direito] = operandos_simples(contexto_, c);
        // The operands are evaluated before the operator is checked, so an operand error is the
        // one reported.
        if (!operador_valido(c.comparacao.operador)) falha(erro::operador_invalido, c.comparacao.operador);
        verdadeira = compara_simples(c, std::move(esquerdo), std::move(direito));
    }
    // The table links this line to its REPITA through an index, where 0 means no matching REPITA.
    // That is found only after the condition has been evaluated.
    const int k = tabela_.entradas[static_cast<std::size_t>(e_.linha_atual)].ateque;
    if (k == 0) falha(erro::ateque_sem_repita);
    if (verdadeira) {
        e_.contador_ciclos = 0;
    } else {
        // A false condition moves to the REPITA line and refreshes the screen, which bounds the
        // loop like other backward jumps.
        e_.linha_atual = tabela_.linhas_repita[static_cast<std::size_t>(k)];
        tela_texto_.tela().atualiza();
    }
}

void Interpretador::passo(const Decodificada& d) {
    const std::string_view t = apara(d.argumento);
    // With no argument the step is 1.
    const Decimal valor = t.empty() ? Decimal::de_inteiro(1) : valor_de_operando(contexto_, t, erro::nao_declarada, false);
    // The step is held in single precision, as a real of that size.
    const auto incremento = static_cast<float>(valor.para_double());
    // Narrowing to float means a step such as 0.1 is kept as the float nearest to it. If that
    // float cannot become a Decimal, the run fails with run_time.
    const auto decimal = Decimal::de_float7(incremento);
    if (!decimal) falha(erro::run_time);
    e_.incremento_para = *decimal;
}

Decimal Interpretador::inicio_do_para(const FormaPara& f) {
    switch (f.inicio) {
    case FormaPara::Inicio::Expressao: return f.expressao_inicio->avalia(contexto_);
    case FormaPara::Inicio::Numero:
        for (char c : f.texto_inicio)
            if (!((c >= '0' && c <= '9') || c == '.')) falha(erro::inicio_para_invalido);
        return Xdec(f.texto_inicio);
    case FormaPara::Inicio::Variavel: break;
    }
    // The variable form drops out of the switch to this lookup, and the variable must be numeric.
    const Localizacao origem = f.variavel_inicio.localiza(contexto_, erro::nao_numerica);
    if (origem.tipo != tipo_numerico) falha(erro::nao_numerica, f.texto_inicio);
    return valor_numerico(contexto_, origem);
}

void Interpretador::caso(const Decodificada& d) {
    // Only one CASO may be active at a time.
    if (e_.caso.ativo) falha(erro::casos_aninhados);
    e_.caso.ativo = true;
    e_.caso.seja_pendente = false;
    const std::string arg(apara(d.argumento));
    // The forms are tried in this order: '&' concatenation, expression with an operator, leading
    // digit, quoted text, then a name. For example, "AB" & X with X holding "C" gives the text
    // "ABC", with at most 10 pieces.
    if (contem(arg, "&")) {
        const std::vector<std::string_view> pecas = separa(arg, '&');
        if (pecas.size() > 10) falha(erro::excesso_parametros);
        std::string valor;
        for (std::string_view bruta : pecas) {
            const std::string_view peca = apara(bruta);
            if (!peca.empty() && peca[0] == '"') {
                if (peca.size() < 2 || peca.back() != '"') falha(erro::faltam_aspas);
                valor += peca.substr(1, peca.size() - 2);
                continue;
            }
            std::string nome(peca);
            const Localizacao local = localiza_variavel(contexto_, nome);
            // In a concatenation every unquoted piece must be a character variable.
            if (local.tipo != tipo_caractere) falha(erro::nao_caractere, nome);
            valor += valor_texto(contexto_, local);
        }
        e_.caso.tipo = tipo_caractere;
        e_.caso.valor_texto = std::move(valor);
    } else if (tem_operador(arg, false)) {
        e_.caso.tipo = tipo_numerico;
        e_.caso.valor_numerico = avaliacao(contexto_, arg);
    } else if (!arg.empty() && arg[0] >= '0' && arg[0] <= '9') {
        for (char c : arg)
            if (!((c >= '0' && c <= '9') || c == '.')) falha(erro::expressao_invalida);
        e_.caso.tipo = tipo_numerico;
        e_.caso.valor_numerico = Xdec(arg);
    } else if (!arg.empty() && arg[0] == '"') {
        const auto fecha = arg.find('"', 1);
        if (fecha == std::string::npos) falha(erro::expressao_invalida);
        e_.caso.tipo = tipo_caractere;
        // Only the text up to the second quote is kept, so "AB"XY gives AB.
        e_.caso.valor_texto = arg.substr(1, fecha - 1);
    } else {
        const Localizacao local = localiza_ou(contexto_, arg, erro::nao_declarada);
        e_.caso.tipo = local.tipo;
        if (local.tipo == tipo_numerico) e_.caso.valor_numerico = valor_numerico(contexto_, local);
        else e_.caso.valor_texto = valor_texto(contexto_, local);
    }
}

void Interpretador::seja(const Decodificada& d, bool casonao) {
    if (!e_.caso.ativo) falha(erro::seja_fora_de_caso);
    const std::string& arg = d.argumento;
    auto p = arg.find("FACA ");
    // The statement needs FACA or FAÇA followed by a space. Everything after it is kept as the
    // command to run.
    if (p == std::string::npos) p = arg.find("FAÇA "_cp);
    if (p == std::string::npos) falha(erro::seja_sem_faca);
    e_.caso.comando_seja = arg.substr(p + 5);
    // CASONAO always marks its command pending, without testing anything.
    if (casonao) {
        e_.caso.seja_pendente = true;
        return;
    }
    const std::string cauda = arg.substr(0, p);
    std::string partes[2] = {cauda, {}};
    int conector = 0;
    // The text before FACA may join two tests with one E or one OU. A second connector after the
    // first one fails.
    if (const auto e = cauda.find(" E "); e != std::string::npos) {
        if (cauda.find(" E ", e + 1) != std::string::npos || cauda.find(" OU ", e + 1) != std::string::npos) falha(erro::excesso_operadores_logicos);
        conector = 1;
        partes[0] = cauda.substr(0, e);
        partes[1] = cauda.substr(e + 3);
    } else if (const auto ou = cauda.find(" OU "); ou != std::string::npos) {
        if (cauda.find(" E ", ou + 1) != std::string::npos || cauda.find(" OU ", ou + 1) != std::string::npos) falha(erro::excesso_operadores_logicos);
        conector = 2;
        partes[0] = cauda.substr(0, ou);
        partes[1] = cauda.substr(ou + 4);
    }
    // Each test is rebuilt as the CASO value followed by the SEJA text without spaces. CASO 5 with
    // SEJA > 3 FACA ... becomes "5>3", and a text value is put in quotes.
    const std::string valor = e_.caso.tipo == tipo_numerico ? e_.caso.valor_numerico.texto_aparado()
                                                             : "\"" + e_.caso.valor_texto + "\"";
    const int n = conector ? 2 : 1;
    CondicaoSimples condicoes[2];
    std::pair<ValorComparado, ValorComparado> operandos[2];
    // Both tests are prepared and their operands evaluated before any operator is checked or
    // compared. With E, the second test is evaluated even when the first is false.
    for (int k = 0; k < n; ++k) {
        condicoes[k] = prepara_condicao_simples(contexto_, valor + tira_espaco(partes[k]), false);
        operandos[k] = operandos_simples(contexto_, condicoes[k]);
    }
    for (int k = 0; k < n; ++k)
        if (!operador_valido(condicoes[k].comparacao.operador)) falha(erro::operador_invalido, condicoes[k].comparacao.operador);
    bool resultados[2] = {false, false};
    for (int k = 0; k < n; ++k)
        resultados[k] = compara_simples(condicoes[k], std::move(operandos[k].first), std::move(operandos[k].second));
    const bool verdadeira = conector == 1 ? resultados[0] && resultados[1]
                                          : (conector == 2 ? resultados[0] || resultados[1] : resultados[0]);
    // A false result leaves seja_pendente as it was.
    if (verdadeira) e_.caso.seja_pendente = true;
}

void Interpretador::vapara(const Decodificada& d) {
    int& destino = por_linha_.destinos[static_cast<std::size_t>(e_.linha_atual)];
    if (destino == 0) {
        // Unlike PROCESSE, the label is trimmed but not upper-cased.
        const std::string rotulo = "[" + std::string(apara(d.argumento)) + "]";
        destino = tabela_.primeira_igual(rotulo, 1);
        if (destino == 0) falha(erro::rotulo_nao_encontrado, rotulo);
    }
    e_.linha_atual = destino;
    // A jump abandons any CASO in progress.
    e_.caso.limpa();
    tela_texto_.tela().atualiza();
}

void Interpretador::processe(const Decodificada& d) {
    // Subroutines do not nest, so PROCESSE inside one fails.
    if (e_.em_subrotina) falha(erro::subrotina_dentro_de_subrotina);
    int& destino = por_linha_.destinos[static_cast<std::size_t>(e_.linha_atual)];
    const std::string cabecalho = "SUBROTINA " + maiusculas(apara(d.argumento));
    if (destino == 0) {
        // The search starts after the calling line, so a SUBROTINA written above the call is never
        // found.
        destino = tabela_.primeira_igual(cabecalho, e_.linha_atual + 1);
        if (destino == 0) falha(erro::subrotina_nao_encontrada, cabecalho);
    }
    e_.linha_retorno = e_.linha_atual;
    // When a SEJA's command is pending, the return goes to the CASO's FIMCASO line, so the CASO is
    // left after the subroutine.
    if (e_.caso.seja_pendente) {
        e_.caso.limpa();
        e_.linha_retorno = linha_do_fimcaso(e_.linha_atual);
    }
    e_.linha_atual = destino;
    e_.em_subrotina = true;
}

void Interpretador::fimsubrotina() {
    if (!e_.em_subrotina) falha(erro::fim_subrotina_improprio);
    // Returning ends any CASO state and resumes at the saved line.
    e_.caso.seja_pendente = e_.caso.ativo = false;
    e_.em_subrotina = false;
    e_.linha_atual = e_.linha_retorno;
}

// ---- Text screen ----------------------------------------------------------------------------

void Interpretador::escreva_comando(const Decodificada& d, bool mesma_linha) {
    const FormaItens& f = std::get<FormaItens>(d.forma);
    // A parse error kept in the form is raised only when the statement runs.
    if (f.erro) falha(f.erro);
    // Items are turned into text on demand, by index, as the screen writes them.
    tela_texto_.escreva(mesma_linha, f.itens.size(), [&](std::size_t i) { return texto_do_item(contexto_, f.itens[i]); });
}

void Interpretador::receba(const Decodificada& d) {
    const std::string& arg = d.argumento;
    std::string nome;
    std::optional<std::string> pergunta;
    const auto aspas = arg.find('"');
    if (aspas == std::string::npos) {
        // Without quotes, the whole argument with its spaces removed is the variable name.
        nome = tira_espaco(arg);
    } else {
        const auto fecha = arg.find('"', aspas + 1);
        if (fecha == std::string::npos) falha(erro::faltam_aspas);
        // The prompt is the text between the first two quotes, and a comma must follow. For
        // "Idade?", IDADE the prompt is Idade? and the name IDADE.
        pergunta = arg.substr(aspas + 1, fecha - aspas - 1);
        const std::string resto = tira_espaco(arg.substr(fecha + 1));
        if (resto.empty()) falha(erro::falta_nome_variavel);
        if (resto[0] != ',') falha(erro::falta_virgula);
        nome = resto.substr(1);
    }
    // The variable is located before the field opens, so an undeclared name fails before any
    // prompt appears.
    e_.local_entrada = localiza_ou(contexto_, nome, erro::nao_declarada);
    tela_texto_.abre_campo(pergunta);
    aguarda(Espera::Linha, e_.linha_atual);
}

Espera Interpretador::tecla_baixada(int codigo_tecla) {
    // The key code is recorded except while the run has yielded or is pausing. The wait is
    // returned unchanged.
    if (espera_ != Espera::Cedida && espera_ != Espera::Pausa) e_.codigo_tecla = codigo_tecla;
    return espera_;
}

Espera Interpretador::tecla_pressionada(unsigned char codigo) {
    switch (espera_) {
    case Espera::Tecla:
    case Espera::Tique:
        // A key ends a Tecla or Tique wait at once, with the key as the last character.
        e_.ultimo_caractere.assign(1, static_cast<char>(codigo));
        return executa(espera_);
    case Espera::TeclaOuTique:
        // FTECLA has no field of its own (the field's place and count are the last RECEBA's):
        // keys are not typed, and Enter resumes the wait at once, ahead of its tick, which is
        // still to come.
        e_.ultimo_caractere.assign(1, static_cast<char>(codigo));
        if (codigo != 13) return espera_;
        e_.tique_dispensado = true;
        return executa(espera_);
    case Espera::Linha:
        // Enter closes the RECEBA field and the run goes on.
        e_.ultimo_caractere.assign(1, static_cast<char>(codigo));
        // digita returns true when the key closes the field. Other keys stay in the Linha wait.
        return tela_texto_.digita(codigo) ? executa(Espera::Linha) : espera_;
    // In any other wait the key is ignored.
    default: return espera_;
    }
}

void Interpretador::posicione(const Decodificada& d) {
    const auto virgula = d.argumento.find(',');
    if (virgula == std::string::npos) falha(erro::falta_linha_coluna);
    auto parte = [&](std::string_view texto, double& destino) {
        const std::string_view t = apara(texto);
        if (!t.empty()) destino = valor_de_operando(contexto_, t, erro::nao_declarada, false).para_double();
    };
    double linha = tela_texto_.linha(), coluna = tela_texto_.coluna();
    parte(std::string_view(d.argumento).substr(0, virgula), linha);
    // The line is set before the column is evaluated, so an error in the column part leaves the
    // new line in place.
    tela_texto_.define_linha(linha);
    parte(std::string_view(d.argumento).substr(virgula + 1), coluna);
    tela_texto_.define_coluna(coluna);
}

void Interpretador::moldura(const Decodificada& d, bool dupla) {
    const std::string& arg = d.argumento;
    // A missing comma fails with faltam_coordenadas. Otherwise anything other than exactly five
    // pieces (four numbers and a colour) fails with a count error.
    if (arg.find(',') == std::string::npos) falha(erro::faltam_coordenadas);
    const std::vector<std::string_view> partes = separa(arg, ',');
    if (partes.size() < 5) falha(erro::faltam_parametros);
    if (partes.size() > 5) falha(erro::excesso_parametros);
    const double linha1 = numero_de_parte(contexto_, partes[0], erro::nao_numerica);
    const double coluna1 = numero_de_parte(contexto_, partes[1], erro::nao_numerica);
    const double linha2 = numero_de_parte(contexto_, partes[2], erro::nao_numerica);
    const double coluna2 = numero_de_parte(contexto_, partes[3], erro::nao_numerica);
    tela_texto_.moldura(linha1, coluna1, linha2, coluna2, Cores(apara(partes[4])), dupla);
}

}  // namespace zelvo
