// The statement loop and its dispatch, with the statements that loops run most (assignment, PARA,
// FIMPARA, SE, SENAO, ENQUANTO, FIMENQUANTO) compiled into it.
#include "expressoes/avaliador.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "interpretador/decodificacao.h"
#include "interpretador/interpretador.h"

namespace zelvo {

void Interpretador::executa_linhas(Espera anterior, bool por_clique) {
    if (!retoma(anterior, por_clique)) return;
    // The window closed while the resume had it: the run is over. After each statement the same
    // check comes below (a message box may have had the window).
    if (espera_ != Espera::Executando) return;
    for (e_.linha_atual = e_.linha_retomada + 1;; ++e_.linha_atual) {
        // This is checked before every line, so a stop request ends the run ahead of any pending
        // delay, decoding or statement.
        if (parada_pedida_.load(std::memory_order_relaxed)) {
            espera_ = Espera::Interrompida;
            return;
        }
        // The clock is asked only every 64 statements: a statement takes well under a
        // microsecond, and the host's ~20 ms is far coarser than that.
        if (atraso_pedido_ > 0 || ((++linhas_percorridas_ & 63u) == 0 && hospedeiro_.deve_ceder())) {
            // The loop restarts at linha_retomada + 1, so continua runs this not-yet-run line. A
            // requested delay takes precedence and yields Pausa rather than Cedida.
            e_.linha_retomada = e_.linha_atual - 1;
            espera_ = atraso_pedido_ > 0 ? Espera::Pausa : Espera::Cedida;
            return;
        }
        if (e_.linha_atual > tabela_.total_linhas) falha(erro::fim_rotina_nao_encontrado);

        const bool em_seja = e_.caso.seja_pendente;
        // The statement held by a pending SEJA runs as if on the SEJA's own line. The loop's
        // increment is undone, and decodifica rebuilds the statement from comando_seja instead of
        // using the per-line cache.
        if (em_seja) --e_.linha_atual;
        const auto& lugar = por_linha_.decodificadas[static_cast<std::size_t>(e_.linha_atual)];
        const Decodificada& d = lugar && !em_seja ? *lugar : decodifica(e_.linha_atual, em_seja);
        // Without step mode or breakpoints the step check is skipped entirely. When it sets a
        // Tecla wait, the line does not run yet.
        if ((carga_.passo_a_passo || !por_linha_.parada.empty()) && para_no_passo(em_seja)) return;

        // Statements that clear passo_final (PROCESSE, VAPARA, SEJA, FIMCASO and others) do not
        // end a pending CASO when they finish.
        bool passo_final = true;
        despacha(d, passo_final);
        if (espera_ != Espera::Executando) {
            // A wait of the statement of a SEJA: its resume ends the CASO.
            if (em_seja && e_.caso.seja_pendente && !terminada(espera_) && espera_ != Espera::Inicio &&
                espera_ != Espera::PainelFim)
                e_.caso.espera_em_seja = true;
            return;
        }
        // A SEJA's statement that finished without waiting ends the CASO: fim_do_caso puts the
        // line on FIMCASO, and the increment goes past it.
        if (passo_final && e_.caso.seja_pendente) fim_do_caso();
    }
}

// Compiled into the loop, with the statements below: their call and return would cost as much as
// a short statement itself.
[[gnu::always_inline]] inline void Interpretador::despacha(const Decodificada& d, bool& passo_final) {
    using C = Comando;
    // Section 2 makes any later DECLARE fail with declaracao_em_local_errado, since
    // despacha_demais rejects secao > 1.
    if (d.marca_secao) e_.secao = 2;
    switch (d.tipo) {
    case C::Atribuicao: atribuicao(d); break;
    case C::Se: se(d); break;
    case C::Senao: senao(); break;
    case C::FimSe: break;
    case C::Para: para(d); break;
    case C::FimPara: fimpara(); break;
    case C::Enquanto: enquanto(d); break;
    case C::FimEnquanto: fimenquanto(); break;
    case C::Repita: e_.contador_ciclos = 0; break;
    case C::Ateque: ateque(d); break;
    case C::Rotulo: break;
    case C::Comentario: break;
    case C::Escreva: escreva_comando(d, false); break;
    case C::Reescreva: escreva_comando(d, true); break;
    case C::Processe: processe(d); passo_final = false; break;
    case C::FimSubrotina: fimsubrotina(); passo_final = false; break;
    case C::VaPara: vapara(d); passo_final = false; break;
    case C::Caso: caso(d); break;
    case C::Seja: seja(d, false); passo_final = false; break;
    case C::CasoNao: seja(d, true); passo_final = false; break;
    case C::FimCaso:
        e_.caso.seja_pendente = e_.caso.ativo = false;
        passo_final = false;
        break;
    case C::Invalido: falha(erro::comando_invalido);
    default: despacha_demais(d, passo_final); break;
    }
}

// ---- The statements of loops -----------------------------------------------------------------

[[gnu::always_inline]] inline void Interpretador::atribuicao(const Decodificada& d) {
    // atribui returns a target only for an assignment that must wait for a key. Any other
    // assignment is already stored when it returns.
    const auto alvo = atribui(contexto_, std::get<FormaAtribuicao>(d.forma));
    if (!alvo) return;
    // FTECLA: wait up to one tick for a key.
    e_.codigo_tecla = 0;
    e_.ultimo_caractere.clear();
    tela_texto_.esvazia_campo();
    // conclui_espera stores the key in this target when the wait ends. Resuming at linha_atual + 1
    // then goes on after this line.
    e_.local_entrada = *alvo;
    aguarda(Espera::TeclaOuTique, e_.linha_atual);
}

[[gnu::always_inline]] inline void Interpretador::enquanto(const Decodificada& d) {
    // One counter serves every loop: it grows on each FIMENQUANTO and restarts on exit or REPITA.
    // Counting from zero, an ENQUANTO fails after its 3001st completed pass.
    if (e_.contador_ciclos > 3000) falha(erro::limite_de_ciclos);
    // k numbers this ENQUANTO in the pre-pass table; 0 means it has no matching FIMENQUANTO.
    const int k = tabela_.entradas[static_cast<std::size_t>(e_.linha_atual)].enquanto;
    if (k == 0) falha(erro::fim_estrutura_nao_encontrado);
    const FormaEnquanto& f = std::get<FormaEnquanto>(d.forma);
    if (f.erro) falha(f.erro);
    bool sai = false;
    if (f.nao_fda) {
        // The end-of-file form also clears the CASO state, as SE does for its non-relational
        // forms.
        sai = contexto_.fim_de_arquivo;
        e_.caso.limpa();
    } else {
        auto [esquerdo, direito] = operandos_simples(contexto_, f.condicao);
        sai = !compara_simples(f.condicao, std::move(esquerdo), std::move(direito));
    }
    if (sai) {
        // Landing on the FIMENQUANTO line lets the loop's increment continue after it.
        e_.linha_atual = tabela_.linhas_fimenquanto[static_cast<std::size_t>(k)];
        e_.contador_ciclos = 0;
    }
}

[[gnu::always_inline]] inline void Interpretador::fimenquanto() {
    const int k = tabela_.entradas[static_cast<std::size_t>(e_.linha_atual)].fimenquanto;
    if (k == 0) falha(erro::fimenquanto_sem_enquanto);
    // Going to the line before ENQUANTO makes the increment land on it, so the condition is tested
    // again. The text screen is refreshed on every pass.
    e_.linha_atual = tabela_.linhas_enquanto[static_cast<std::size_t>(k)] - 1;
    ++e_.contador_ciclos;
    tela_texto_.tela().atualiza();
}

[[gnu::always_inline]] inline void Interpretador::para(const Decodificada& d) {
    // para_iniciado[k] separates the first entry, which sets the start value, from later passes,
    // which add incremento_para (1 at the start of a run). An overflowing sum fails with run_time.
    const int k = tabela_.entradas[static_cast<std::size_t>(e_.linha_atual)].para;
    if (k == 0) falha(erro::fim_estrutura_nao_encontrado);
    const FormaPara& f = std::get<FormaPara>(d.forma);
    if (f.erro) falha(f.erro);
    const auto kk = static_cast<std::size_t>(k);
    // A numeric scalar found before is stepped in its cell, the sum built straight into it.
    if (const int slot = f.variavel.slot_numerico(contexto_.variaveis)) {
        Decimal& contador = contexto_.variaveis.valores_numericas[static_cast<std::size_t>(slot)];
        if (!tabela_.para_iniciado[kk]) contador = primeiro_valor_do_contador(f, kk);
        else if (!contador.acrescenta(e_.incremento_para)) falha(erro::run_time);
        sai_do_para_se_passou(f, kk, contador);
        return;
    }
    const Localizacao variavel = f.variavel.localiza(contexto_, erro::nao_numerica);
    if (variavel.tipo != tipo_numerico) falha(erro::nao_numerica, f.variavel.nome());
    Decimal valor = valor_numerico(contexto_, variavel);
    if (!tabela_.para_iniciado[kk]) valor = primeiro_valor_do_contador(f, kk);
    else if (!valor.acrescenta(e_.incremento_para)) falha(erro::run_time);
    armazena_numero(contexto_, variavel, valor);
    sai_do_para_se_passou(f, kk, valor_numerico(contexto_, variavel));
}

// The flag is set only after inicio_do_para returns, so a start that fails leaves the loop
// uninitialised for the next attempt.
Decimal Interpretador::primeiro_valor_do_contador(const FormaPara& f, std::size_t k) {
    Decimal inicio = inicio_do_para(f);
    tabela_.para_iniciado[k] = true;
    return inicio;
}

void Interpretador::sai_do_para_se_passou(const FormaPara& f, std::size_t k, const Decimal& contador) {
    Decimal limite;
    try {
        // Any error while evaluating the limit is reported as expressao_nao_encontrada, with the
        // trimmed limit text.
        f.limite->avalia_em(contexto_, limite);
    } catch (const ErroExecucao&) {
        falha(erro::expressao_nao_encontrada, std::string(apara(f.texto_limite)));
    }
    // Example, I=1 ATE 3: passes run with 1, 2 and 3. At 4 the line jumps onto FIMPARA, which the
    // increment passes, and the flag clears so a later entry starts again from the start value.
    if (contador > limite) {
        e_.linha_atual = tabela_.linhas_fimpara[k];
        tabela_.para_iniciado[k] = false;
    }
}

[[gnu::always_inline]] inline void Interpretador::fimpara() {
    const int k = tabela_.entradas[static_cast<std::size_t>(e_.linha_atual)].fimpara;
    if (k == 0) falha(erro::fimpara_sem_para);
    // As with FIMENQUANTO, going to the line before PARA makes PARA run next and step the counter.
    e_.linha_atual = tabela_.linhas_para[static_cast<std::size_t>(k)] - 1;
    tela_texto_.tela().atualiza();
}

[[gnu::always_inline]] inline void Interpretador::se(const Decodificada& d) {
    const CondicaoSe& condicao = std::get<CondicaoSe>(d.forma);
    const int k = tabela_.entradas[static_cast<std::size_t>(e_.linha_atual)].se;
    const bool verdadeira = avalia_condicao_se(contexto_, condicao, k != 0);
    if (condicao.forma != CondicaoSe::Forma::Relacional) e_.caso.limpa();
    // A false condition jumps onto the line recorded in linhas_senao for this SE, and the loop's
    // increment moves past it.
    if (!verdadeira) e_.linha_atual = tabela_.linhas_senao[static_cast<std::size_t>(k)];
}

[[gnu::always_inline]] inline void Interpretador::senao() {
    const int k = tabela_.entradas[static_cast<std::size_t>(e_.linha_atual)].senao;
    // Running SENAO skips to the line of its FIMSE. A SENAO outside a structure fails, and so does
    // one without a FIMSE.
    if (k == 0) falha(erro::estrutura_condicional_errada);
    const int fim = tabela_.linhas_fimse[static_cast<std::size_t>(k)];
    if (fim == 0) falha(erro::fimse_nao_encontrado);
    e_.linha_atual = fim;
}

}  // namespace zelvo
