// A run's life: start and resume, line decoding, the rest of the dispatch, waits and the report.
#include "interpretador/interpretador.h"

#include <algorithm>

#include "expressoes/declaracoes.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "interpretador/decodificacao.h"
#include "servicos/cores.h"

namespace zelvo {

namespace {

// The uppercased keyword must match one of these board statements exactly; each accented word is
// listed in both spellings.
bool eh_placa(std::string_view p) {
    static constexpr std::string_view palavras[] = {
        "MOSTRA_PLACA", "CORBOTAO", "CORBOTÃO"_cp, "ABRA_PME", "P_SAIDAS", "P_SAÍDAS"_cp, "LIGA_SAIDA",
        "LIGA_SAÍDA"_cp, "DESLIGA_SAIDA", "DESLIGA_SAÍDA"_cp, "SERVO_MOTOR_1", "SERVO_MOTOR_2",
        "SERVO_MOTOR_3", "SERVO_MOTOR_4", "SERVO_MOTOR_5", "LSERVO_MOTOR_1", "LSERVO_MOTOR_2",
        "LSERVO_MOTOR_3", "LSERVO_MOTOR_4", "LSERVO_MOTOR_5"};
    return std::find(std::begin(palavras), std::end(palavras), p) != std::end(palavras);
}

// Text with '=' is an assignment unless it starts with one of these keywords, whose operands may
// hold '='. The trailing spaces matter: "SEX=1" is still an assignment, while "SE X=1" is not.
bool eh_atribuicao(std::string_view comando) {
    static constexpr std::string_view excluidos[] = {
        "SE ", "ESCREVA", "RECEBA", "...ESCREVA", "ENQUANTO ", "ATEQUE ", "ATÉQUE "_cp, "PARA ",
        "SEJA ", "CASONAO ", "CASONÃO "_cp};
    if (!contem(comando, "=")) return false;
    for (std::string_view e : excluidos)
        if (comeca_com(comando, e)) return false;
    return true;
}

// The first matching test decides, so graphics keywords win over all others. For an assignment p
// is the whole statement, which normally matches no keyword and falls through to the '=' test.
Comando classifica(const std::string& p, const std::string& comando) {
    using C = Comando;
    if (Grafico::eh_comando(p)) return C::Grafico;
    if (p == "ATRASE") return C::Atrase;
    if (p == "SOM") return C::Som;
    if (eh_placa(p)) return C::Placa;
    if (p == "DECLARE") return C::Declare;
    if (p == "ATIVE") return C::Ative;
    if (p == "DESATIVE") return C::Desative;
    if (p == "CHAME") return C::Chame;
    if (p == "ABRA" || p == "APAGUE" || p == "TOPO" || p == "FECHE" || p == "LEIA" || p == "GRAVE") return C::Arquivo;
    if (p == "IMPRIMA") return C::Imprima;
    if (p == "PULAPAGINA" || p == "PULAPÁGINA"_cp) return C::PulaPagina;
    if (p == "IMPFIM") return C::ImpFim;
    if (p == "PASSO") return C::Passo;
    if (p == "ESCREVA") return C::Escreva;
    if (p == "...ESCREVA") return C::Reescreva;
    if (p == "RECEBA") return C::Receba;
    if (p == "ENQUANTO") return C::Enquanto;
    if (p == "FIMENQUANTO") return C::FimEnquanto;
    if (p == "REPITA") return C::Repita;
    if (p == "ATEQUE" || p == "ATÉQUE"_cp) return C::Ateque;
    if (p == "PARA") return C::Para;
    if (p == "FIMPARA") return C::FimPara;
    if (p == "SE") return C::Se;
    if (p == "SENAO" || p == "SENÃO"_cp) return C::Senao;
    if (p == "FIMSE") return C::FimSe;
    if (p == "FIMCASO") return C::FimCaso;
    if (p == "ATIVACAIXA") return C::AtivaCaixa;
    if (p == "ATIVABOTAO" || p == "ATIVABOTÃO"_cp) return C::AtivaBotao;
    if (p == "PAUSA") return C::Pausa;
    if (p == "PROCESSE") return C::Processe;
    if (p == "FIMSUBROTINA") return C::FimSubrotina;
    // Any word in square brackets is a label, and running it does nothing.
    if (!p.empty() && p.front() == '[' && p.back() == ']') return C::Rotulo;
    if (p == "VAPARA") return C::VaPara;
    if (p == "LIMPA") return C::Limpa;
    if (p == "CORTEXTO") return C::CorTexto;
    if (p == "CORFUNDO") return C::CorFundo;
    if (p == "IMPCOR" || p == "IMPLETRA") return C::ImpCor;
    if (p == "POSICIONE") return C::Posicione;
    if (p == "MOLDURA") return C::Moldura;
    if (p == "MOLDURADUPLA") return C::MolduraDupla;
    if (p == "FIMROTINA" || p == "INTERROMPA") return C::Fim;
    if (p == "CREDITOS") return C::Creditos;
    if (p == "INFORME") return C::Informe;
    if (p == "SEJA") return C::Seja;
    if (p == "CASONAO" || p == "CASONÃO"_cp) return C::CasoNao;
    if (p == "CASO") return C::Caso;
    // After the keywords, text with '=' that is not a // comment is an assignment. Any other
    // non-empty text is invalid; only empty or // text is a comment.
    const bool comentario = comeca_com(comando, "//");
    if (contem(comando, "=") && !comentario) return C::Atribuicao;
    if (!comando.empty() && !comentario) return C::Invalido;
    return C::Comentario;
}

// Statements that set the section to "after executable statements" before they run.
bool marca_secao(Comando c) {
    using C = Comando;
    switch (c) {
    case C::Ative: case C::Desative: case C::Arquivo: case C::Imprima: case C::PulaPagina:
    case C::ImpFim: case C::Passo: case C::Escreva: case C::Reescreva: case C::Receba:
    case C::Enquanto: case C::FimEnquanto: case C::Repita: case C::Ateque: case C::Para:
    case C::FimPara: case C::Se: case C::FimSe: case C::AtivaCaixa: case C::AtivaBotao:
    case C::Pausa: case C::Processe: case C::Rotulo: case C::VaPara: case C::Limpa: case C::Seja:
    case C::CasoNao: case C::Caso:
        return true;
    default:
        return false;
    }
}

}  // namespace

// The board layer gets references to the host's HID library and PME port, and a pause that calls
// back into the host, so the host must outlive this object. contexto_ receives plain pointers to
// the boards, generator and host.
Interpretador::Interpretador(plataforma::Superficies superficies, plataforma::Hospedeiro& hospedeiro,
                             GeradorAleatorio& gerador)
    : objetos_tela_(superficies.objetos),
      hospedeiro_(hospedeiro),
      placas_(std::make_unique<placas::Placas>(hospedeiro.biblioteca_hid(), hospedeiro.porta_pme(),
                                               [&hospedeiro](int ms) { hospedeiro.pausa_placa(ms); })),
      tela_texto_(superficies.tela),
      grafico_(superficies.grafica) {
    contexto_.placas = placas_.get();
    contexto_.gerador = &gerador;
    contexto_.hospedeiro = &hospedeiro;
    // The context reads a box's text through this lambda, which captures this object.
    contexto_.texto_da_caixa = [this](int slot) { return objetos_tela_.texto_caixa(slot); };
    // The execution window is built: a board attached now is announced as plugged.
    placas_->conecta();
}

// Ends the run without telling the host. termina does nothing if the run has already ended.
Interpretador::~Interpretador() { termina(Espera::Encerrada, false); }

// The text is only stored; the line table is built from it at the next prepara_execucao.
void Interpretador::define_programa(std::string texto, std::filesystem::path pasta) {
    carga_.programa = std::move(texto);
    carga_.pasta = std::move(pasta);
}

Espera Interpretador::inicia() {
    // Only a run that has not started yet is started; later calls just return the current wait.
    if (espera_ != Espera::Inicio) return espera_;
    return executa(Espera::Inicio);
}

// Every escaped error becomes one report through errado. Run errors are reported at the current
// line with their detail, preparation errors at their own line, and anything else as run_time.
Espera Interpretador::executa(Espera anterior, bool por_clique) {
    do {
        espera_ = Espera::Executando;
        try {
            executa_linhas(anterior, por_clique);
        } catch (const ErroExecucao& erro) {
            errado(erro.codigo, erro.detalhe, e_.linha_atual);
        } catch (const ErroPreparacao& erro) {
            errado(erro.codigo, {}, erro.linha);
        } catch (const std::exception&) {
            errado(erro::run_time, {}, e_.linha_atual);
        }
        // CHAME loaded another program: it starts from its beginning.
        anterior = Espera::Inicio;
    } while (espera_ == Espera::Inicio);
    return espera_;
}

bool Interpretador::prepara_execucao() {
    // The order matters: the state (and the decoding caches) is reset before the new table is
    // built, and the per-line arrays are then sized from that table.
    reinicia_estado();
    monta_tabela(Separa_Linhas_Concatenadas(carga_.programa), tabela_);
    prepara_por_linha();
    hospedeiro_.execucao_preparada();
    // If the first 500 lines hold no instruction, the run ends quietly through retoma. The first
    // instruction found must be ROTINA, and linha_atual is set first so the error names that line.
    const int inicio = primeira_instrucao();
    if (inicio == 0) return false;
    if (maiusculas(apara(tabela_.linhas[static_cast<std::size_t>(inicio)])) != "ROTINA") {
        e_.linha_atual = inicio;
        falha(erro::inicio_rotina_nao_encontrado);
    }
    // The loop starts at the line after ROTINA. Section 0 still allows DECLARE.
    e_.linha_retomada = inicio;
    e_.secao = 0;
    return true;
}

void Interpretador::reinicia_estado() {
    e_.linha_atual = 0;
    e_.em_subrotina = false;
    e_.linha_retorno = 0;
    e_.contador_ciclos = 0;
    e_.caso.limpa();
    e_.caso.espera_em_seja = false;
    e_.espera_caixas = e_.espera_botao = false;
    e_.clique_entre_instrucoes = 0;
    contexto_.prepara();
    grafico_.prepara_execucao();
    objetos_tela_.remove_todos();
    prepara_recursos();
    tela_texto_.prepara();
    // The PARA step goes back to 1 for every run.
    e_.incremento_para = Decimal::de_inteiro(1);
    e_.codigo_tecla = 0;
    e_.ultimo_caractere.clear();
    // Emptied before the table is built: decoded lines of an earlier program never meet the new
    // table, even when the pre-pass fails.
    por_linha_.decodificadas.clear();
    por_linha_.decodificadas_seja.clear();
    por_linha_.destinos.clear();
}

void Interpretador::prepara_por_linha() {
    // Lines are numbered from 1, so index 0 is unused and each array has total_linhas + 1 entries.
    const auto n = static_cast<std::size_t>(tabela_.total_linhas) + 1;
    por_linha_.decodificadas.resize(n);
    por_linha_.decodificadas_seja.resize(n);
    por_linha_.destinos.assign(n, 0);
    // parada stays empty when there are no breakpoints, which lets executa_linhas skip the step
    // check. Breakpoints are matched against the number tabela_.numero gives a line, not its
    // index.
    por_linha_.parada.assign(carga_.pontos_parada.empty() ? 0 : n, false);
    for (int i = 1; !carga_.pontos_parada.empty() && i <= tabela_.total_linhas; ++i)
        por_linha_.parada[static_cast<std::size_t>(i)] =
            std::find(carga_.pontos_parada.begin(), carga_.pontos_parada.end(), tabela_.numero(i)) != carga_.pontos_parada.end();
}

int Interpretador::primeira_instrucao() const {
    // Blank lines and lines starting with // are skipped. Only the first 500 lines are searched,
    // and 0 means none of them held an instruction.
    for (int i = 1; i <= std::min(tabela_.total_linhas, 500); ++i) {
        const std::string& texto = tabela_.linhas[static_cast<std::size_t>(i)];
        if (apara(texto).empty() || comeca_com(texto, "//")) continue;
        return i;
    }
    return 0;
}

void Interpretador::conclui_espera(Espera anterior, bool por_clique) {
    switch (anterior) {
    // A character target receives the key's text, and any other target receives the key code as a
    // number (0 when no key came). For RECEBA, a numeric variable gets the field's text through
    // Xdec.
    case Espera::TeclaOuTique:
        // The key that came during the wait (or none) goes into the FTECLA target.
        if (e_.local_entrada.tipo == tipo_caractere) armazena_texto(contexto_, e_.local_entrada, e_.ultimo_caractere);
        else armazena_numero(contexto_, e_.local_entrada, Decimal::de_inteiro(e_.codigo_tecla));
        break;
    case Espera::Linha:
        // Enter closed the RECEBA field: its text goes into the variable.
        if (e_.local_entrada.tipo == tipo_numerico)
            armazena_numero(contexto_, e_.local_entrada, Xdec(tela_texto_.texto_campo()));
        else
            armazena_texto(contexto_, e_.local_entrada, tela_texto_.texto_campo());
        tela_texto_.proxima_linha();
        break;
    case Espera::Tecla:
    case Espera::Tique:
        // A key or the tick leaves the text position; a button click moves it down a line.
        if (por_clique) tela_texto_.proxima_linha();
        break;
    // Every other wait, such as boxes and buttons, moves the text position to the next line.
    default: tela_texto_.proxima_linha(); break;
    }
    if (e_.caso.espera_em_seja) {
        // The statement of a SEJA has completed its wait: the CASO ends here.
        e_.caso.espera_em_seja = false;
        if (e_.caso.seja_pendente) {
            e_.caso.limpa();
            // The run resumes after the first FIMCASO found from the SEJA's line, since the loop
            // starts at linha_retomada + 1.
            e_.linha_retomada = linha_do_fimcaso(e_.linha_atual);
        }
    }
}

// What comes before the first line of an entry: a new run's preparation, or the end of the wait
// that stopped the loop. False when there is nothing to run.
bool Interpretador::retoma(Espera anterior, bool por_clique) {
    // There are three kinds of entry. After a hand-back or pause the delay is cleared. A new run
    // is prepared, or ended quietly when it has no instruction. Any other wait is concluded first.
    if (anterior == Espera::Cedida || anterior == Espera::Pausa) {
        // Going on after a hand-back: nothing is stored, no wait ends.
        atraso_pedido_ = 0;
    } else if (anterior == Espera::Inicio) {
        if (!prepara_execucao()) {
            saida();
            return false;
        }
    } else {
        conclui_espera(anterior, por_clique);
    }
    // The host is asked to show the run on every entry, a resume after a hand-back included.
    hospedeiro_.mostra_execucao();
    return true;
}

// Breakpoints and step-by-step mode before a line runs; true when the loop must wait for a key.
bool Interpretador::para_no_passo(bool em_seja) {
    if (!carga_.passo_a_passo && !por_linha_.parada.empty() && por_linha_.parada[static_cast<std::size_t>(e_.linha_atual)]) {
        // A breakpoint: from here on the run goes step by step, starting with the bar.
        carga_.passo_a_passo = true;
        e_.aviso_passo = true;
    }
    if (!carga_.passo_a_passo) return false;
    // Step mode takes two visits per line. The first shows the bar and waits with linha_retomada
    // one line back, so the key returns the loop to the same line. On that second visit
    // aviso_passo is false, so the notice is erased and the line runs.
    if (e_.aviso_passo) {
        tela_texto_.mostra_barra_passo(e_.linha_atual, tabela_.texto(e_.linha_atual));
        e_.aviso_passo = false;
        // With a SEJA pending the loop must come back to the line after the SEJA.
        aguarda(Espera::Tecla, em_seja ? e_.linha_atual : e_.linha_atual - 1);
        return true;
    }
    tela_texto_.apaga_aviso_passo();
    e_.aviso_passo = true;
    return false;
}

void Interpretador::aguarda(Espera espera, int linha_retomada) {
    // The loop restarts at linha_retomada + 1. Passing linha_atual resumes at the next line, and
    // passing linha_atual - 1 repeats the current one.
    e_.linha_retomada = linha_retomada;
    espera_ = espera;
    hospedeiro_.antes_de_esperar();
}

const Interpretador::Decodificada& Interpretador::decodifica(int linha, bool seja) {
    // Each line's decoding is owned by a unique_ptr. The returned reference therefore lasts until
    // that entry is replaced or the caches are cleared.
    auto& lista = seja ? por_linha_.decodificadas_seja : por_linha_.decodificadas;
    auto& lugar = lista[static_cast<std::size_t>(linha)];
    // A SEJA run as the statement of a SEJA replaces the pending text on the same line: the
    // cached decoding holds only while the text is the same.
    std::string comando_seja;
    if (seja) comando_seja = maiusculas(apara(e_.caso.comando_seja));
    if (lugar && (!seja || lugar->comando == comando_seja)) return *lugar;
    auto d = std::make_unique<Decodificada>();
    // Ordinary lines are trimmed and uppercased with FuCase; a SEJA's statement comes from
    // comando_seja, uppercased with maiusculas.
    d->comando = seja ? std::move(comando_seja) : FuCase(apara(tabela_.texto(linha)));
    // An assignment keeps its whole text as the keyword. Other statements split at the first
    // space: "ESCREVA A, B" gives ESCREVA and "A, B", and a statement without a space has an empty
    // argument.
    if (eh_atribuicao(d->comando)) {
        d->palavra_chave = d->comando;
    } else {
        const auto branco = d->comando.find(' ');
        d->palavra_chave = d->comando.substr(0, branco);
        if (branco != std::string::npos) d->argumento = d->comando.substr(branco + 1);
    }
    d->tipo = classifica(d->palavra_chave, d->comando);
    d->marca_secao = marca_secao(d->tipo);
    // Only these statements get a form prepared here; the rest read argumento when they run.
    switch (d->tipo) {
    case Comando::Atribuicao: d->forma = prepara_atribuicao(contexto_, d->comando); break;
    case Comando::Se: d->forma = prepara_condicao_se(contexto_, d->argumento); break;
    case Comando::Ateque: d->forma = prepara_condicao_simples(contexto_, d->argumento); break;
    case Comando::Enquanto: d->forma = prepara_enquanto(contexto_, d->argumento); break;
    case Comando::Para: d->forma = prepara_para(contexto_, d->argumento); break;
    case Comando::Escreva:
    case Comando::Reescreva: d->forma = prepara_itens(contexto_, d->argumento, Saida::Tela); break;
    case Comando::Imprima: d->forma = prepara_itens(contexto_, d->argumento, Saida::Impressora); break;
    default: break;
    }
    lugar = std::move(d);
    return *lugar;
}

// The statements of a loop's body first; the others in despacha_demais.
// Declarations, files, printer, screen, boards and the waits of screen objects.
void Interpretador::despacha_demais(const Decodificada& d, bool& passo_final) {
    using C = Comando;
    switch (d.tipo) {
    case C::Grafico: comandos_graficos(d); break;
    case C::Atrase: atrase(d); break;
    case C::Placa: comandos_placa(d); break;
    case C::Som: som(d); break;
    case C::Ative:
    case C::Desative: ative(d); break;
    case C::Declare:
        // A DECLARE after any section-marking statement fails, while CHAME sets the section to 1.
        // passo_final stays true only for declarations of scalars.
        if (e_.secao > 1) falha(erro::declaracao_em_local_errado);
        declare(d);
        passo_final = tipo_de_declaracao(d.argumento) == Declaracao::Escalares;
        break;
    case C::Arquivo: comandos_arquivo(d); passo_final = false; break;
    case C::Chame: e_.secao = 1; chame(d); break;
    case C::Imprima:
    case C::PulaPagina:
    case C::ImpFim:
    case C::ImpCor: comandos_impressora(d); break;
    case C::AtivaCaixa: ativa_caixa(); break;
    case C::Passo: passo(d); break;
    case C::AtivaBotao: ativa_botao(); break;
    case C::Receba: receba(d); break;
    case C::Pausa:
        // The text screen is refreshed when grafico_.reempilha returns false. The statement then
        // waits for a key and resumes at the next line.
        if (!grafico_.reempilha()) tela_texto_.tela().atualiza();
        aguarda(Espera::Tecla, e_.linha_atual);
        break;
    case C::Limpa: tela_texto_.limpa(); break;
    case C::CorTexto: tela_texto_.define_cor_texto(Cores(apara(d.argumento))); break;
    case C::CorFundo: tela_texto_.define_cor_fundo(Cores(apara(d.argumento))); break;
    case C::Posicione: posicione(d); break;
    case C::Moldura: moldura(d, false); break;
    case C::MolduraDupla: moldura(d, true); break;
    case C::Fim:
        // FIMROTINA and INTERROMPA only show the end panel; the run itself ends when confirma_fim
        // is called.
        espera_ = Espera::PainelFim;
        hospedeiro_.mostra_painel_fim();
        break;
    case C::Creditos: hospedeiro_.mostra_creditos(); break;
    case C::Informe: hospedeiro_.mostra_informe(); break;
    default: break;
    }
}

void EstadoCaso::limpa() {
    // espera_em_seja is left untouched here; reinicia_estado clears it separately.
    seja_pendente = ativo = false;
    comando_seja.clear();
    tipo = 0;
    valor_numerico = Decimal{};
    valor_texto.clear();
}

int Interpretador::linha_do_fimcaso(int desde) const {
    // Lines are searched from desde (at least 1), comparing the first seven characters of the
    // trimmed, uppercased text. Any line beginning with FIMCASO matches, and finding none fails
    // with fimcaso_nao_encontrado.
    for (int j = std::max(desde, 1); j <= tabela_.total_linhas; ++j)
        if (maiusculas(apara(std::string_view(tabela_.linhas[static_cast<std::size_t>(j)])).substr(0, 7)) == "FIMCASO")
            return j;
    falha(erro::fimcaso_nao_encontrado);
}

void Interpretador::fim_do_caso() {
    e_.caso.limpa();
    // The line is put on FIMCASO itself, so the loop's increment passes over it and the FIMCASO
    // statement never runs; limpa does that statement's clearing here.
    e_.linha_atual = linha_do_fimcaso(e_.linha_atual);
}

// saida tells the host that the run ended; abandona ends it without telling.
void Interpretador::saida() { termina(Espera::Encerrada, true); }

void Interpretador::abandona() { termina(Espera::Encerrada, false); }

void Interpretador::termina(Espera fim, bool avisa_hospedeiro) {
    // A run that has already ended is left alone, so only the first ending closes resources and
    // boards.
    if (terminada(espera_)) return;
    espera_ = fim;
    fecha_recursos();
    // The window's closing steps: command 24 to an attached HXP board, the serial port closed.
    placas_->encerra();
    if (avisa_hospedeiro) hospedeiro_.encerra_execucao();
}

// Requests combine by keeping the longest. executa_linhas turns a pending one into a Pausa before
// the next line, and retoma clears it when the run goes on.
void Interpretador::pede_pausa(int milissegundos) { atraso_pedido_ = std::max(atraso_pedido_, milissegundos); }

Espera Interpretador::continua() {
    // Only a hand-back or a pause is resumed here; any other wait is returned unchanged.
    if (espera_ != Espera::Cedida && espera_ != Espera::Pausa) return espera_;
    return executa(espera_);
}

void Interpretador::errado(erro::Codigo codigo, const std::string& detalhe, int linha) {
    // The report replaces any earlier one of the statement; saida closes the program's files.
    const bool operando_do_comando = codigo == erro::rotulo_nao_encontrado || codigo == erro::cor_invalida;
    std::string argumento;
    // For these two codes the message carries the statement's argument from its cached decoding
    // (the SEJA list while a SEJA is pending), if the line is in range. Other codes use detalhe.
    if (operando_do_comando && linha >= 1 && linha < static_cast<int>(por_linha_.decodificadas.size())) {
        const auto& d = (e_.caso.seja_pendente ? por_linha_.decodificadas_seja : por_linha_.decodificadas)[static_cast<std::size_t>(linha)];
        if (d) argumento = d->argumento;
    }
    plataforma::RelatorioErro relatorio;
    relatorio.codigo = codigo;
    relatorio.mensagem = mensagem_erro(codigo, operando_do_comando ? argumento : detalhe);
    relatorio.numero_linha = tabela_.numero(linha);
    relatorio.texto_linha = std::string(apara(tabela_.texto(linha)));
    // The graphics are hidden before the report reaches the host. The run then ends as Erro, with
    // the host told.
    grafico_.esconde();
    hospedeiro_.relata_erro(relatorio);
    termina(Espera::Erro, true);
}

Espera Interpretador::tique() {
    // A dispensed tick is used up once without running anything.
    if (e_.tique_dispensado) {
        e_.tique_dispensado = false;
        return espera_;
    }
    // A tick resumes only a Tique or TeclaOuTique wait.
    if (espera_ == Espera::Tique || espera_ == Espera::TeclaOuTique) return executa(espera_);
    return espera_;
}

Espera Interpretador::confirma_fim() {
    // At the end panel this ends the run with the host told; any other wait is returned as it is.
    if (espera_ == Espera::PainelFim) saida();
    return espera_;
}

}  // namespace zelvo
