#pragma once
// Interpretador: one run of a program in an execution window: the pre-pass, the execution loop
// with its statement dispatch and waits, the control structures and the text screen statements.
//
// A run is not a thread. Every entry point (the start, keys, the 150 ms tick, a click, the end
// panel's OK, going on after a hand-back) runs statements until the program waits, then returns
// what the run now waits for (`Espera`); the host switches on that value and calls the entry
// point of the event that ends the wait.
//
// A run also gives control back between two statements without waiting for anything
// (Espera::Cedida, Espera::Pausa): when the host asks for it (Hospedeiro::deve_ceder, so a
// window stays painted during long loops) and for the timed pauses of ATRASE and SOM. The host
// then calls `continua`, at once or after the pause. While a run is handed back no statement runs
// and no wait changes: keys and ticks are ignored, so a host queues the key events that arrive
// meanwhile and delivers them after `continua` returns; a button click only sets its variable, at
// once, so the next statement sees it (and an ATIVABOTAO that is the next statement takes it).

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "expressoes/atribuicao.h"
#include "expressoes/condicoes.h"
#include "expressoes/contexto.h"
#include "interpretador/linhas.h"
#include "placas/placas.h"
#include "plataforma/hospedeiro.h"
#include "plataforma/superficies.h"
#include "servicos/grafico.h"
#include "servicos/arquivos_dados.h"
#include "servicos/tela_texto.h"

namespace zelvo {

// What a run waits for when an entry point returns: the one value a host switches on.
enum class Espera {
    Inicio,        // built: the start click (inicia) has not come
    Executando,    // statements are running (an entry point called from inside the run sees this)
    Cedida,        // handed back between statements: `continua` goes on, at once
    Pausa,         // ATRASE or SOM: `continua` after `atraso_pedido()` milliseconds
    Tecla,         // any key: the step bar, PAUSA
    Linha,         // a RECEBA field: keys are typed into it up to Enter
    TeclaOuTique,  // FTECLA: a key may come until the next tick, which resumes the run (so does Enter)
    Tique,         // first pass of ATIVACAIXA or ATIVABOTAO: the next tick (or a key) runs the line again
    Caixas,        // ATIVACAIXA: Enter in the last text box (retoma_objetos) or a button click
    Botao,         // ATIVABOTAO: a button click
    PainelFim,     // FIMROTINA or INTERROMPA: the end panel's OK (confirma_fim)
    Interrompida,  // pede_parada stopped the run between two statements
    Encerrada,     // the run ended: the window would close
    Erro,          // the run ended with an error report
};

// The run has ended, however it ended; no entry point runs anything any more.
constexpr bool terminada(Espera e) { return e == Espera::Encerrada || e == Espera::Erro; }

struct FormaPara;

// A CASO under way: the value its SEJA lines compare with, and the statement of the SEJA that
// matched, run on the line after it.
struct EstadoCaso {
    bool ativo = false;
    bool seja_pendente = false;  // comando_seja runs next, then the CASO ends
    std::string comando_seja;
    int tipo = 0;  // tipo_numerico or tipo_caractere
    Decimal valor_numerico;
    std::string valor_texto;
    bool espera_em_seja = false;  // a statement run for a SEJA waits: its resume ends the CASO

    // Every field but espera_em_seja back to none.
    void limpa();
};

class Interpretador {
public:
    Interpretador(plataforma::Superficies superficies, plataforma::Hospedeiro& hospedeiro, GeradorAleatorio& gerador);
    // A run still going when it is destroyed ends as `abandona` ends it.
    ~Interpretador();

    // The program to run (Windows-1252 text, any line ends) and the folder that relative file
    // names are resolved against.
    void define_programa(std::string texto, std::filesystem::path pasta = {});
    void define_passo_a_passo(bool ligado) { carga_.passo_a_passo = ligado; }
    // Breakpoints: source line numbers (as the error report gives them). A run not in step mode
    // switches to it before the first statement of a marked line. CHAME clears them: they name
    // lines of the program that was loaded first.
    void define_pontos_parada(std::vector<int> numeros_de_linha) { carga_.pontos_parada = std::move(numeros_de_linha); }
    // Every speed shortcut off (see Contexto::sem_atalhos): a testing aid, asked before the run.
    void define_sem_atalhos(bool ligado) { contexto_.sem_atalhos = ligado; }
    // Step mode is on: asked from the start, or reached at a breakpoint.
    bool passo_a_passo() const { return carga_.passo_a_passo; }

    // ---- Entry points: each returns what the run now waits for. --------------------------
    // The start click: split the text and run until the program waits or ends.
    Espera inicia();
    // Key down (a Windows virtual-key code; FTECLA stores it) and key press (a Windows-1252
    // character code). A key press ends a Tecla or Tique wait, is typed into a RECEBA field
    // (Enter ends it) and with Enter ends an FTECLA wait ahead of its tick.
    Espera tecla_baixada(int codigo_tecla);
    Espera tecla_pressionada(unsigned char codigo);
    // The 150 ms timer: ends a Tique or TeclaOuTique wait. The first tick after an Enter that
    // ended an FTECLA wait belongs to that wait and does nothing.
    Espera tique();
    // The end panel's OK button.
    Espera confirma_fim();
    // Goes on with a run that was handed back (Cedida, Pausa).
    Espera continua();
    // The hidden resume control got the focus: Enter in the last text box of an ATIVACAIXA wait.
    // It resumes a run that waits for the screen objects (Caixas, Botao).
    Espera retoma_objetos();
    // Enter in text box `slot`: the keyboard goes to the next declared box; Enter in the last
    // one resumes the run as the hidden resume control does (retoma_objetos).
    Espera enter_na_caixa(int slot);
    // A click on command button 1..20: its variable becomes 1 and the run resumes from the wait
    // it is in; while the run is handed back (Cedida, Pausa) only the variable is set, and an
    // ATIVABOTAO run as the next statement takes the click as the one it waits for. Ignored
    // for a slot without a declared button, while a RECEBA field is open, at the end panel and
    // once the run has ended.
    Espera clica_botao(int slot);
    // The window closes in the middle of a run: the run ends where it stands (see `termina`).
    void abandona();

    // Asks a running loop to stop before its next statement (safe from another thread).
    void pede_parada() { parada_pedida_.store(true, std::memory_order_relaxed); }

    Espera espera() const { return espera_; }
    // With Espera::Pausa, the pause (ms) before `continua`.
    int atraso_pedido() const { return atraso_pedido_; }
    // Program lines the loop has reached so far (wraps around): a host that shows the variables
    // refreshes them only when it moved, so an idle tick does not count as a step.
    unsigned linhas_percorridas() const { return linhas_percorridas_; }

    Contexto& contexto() { return contexto_; }
    // The boards of this execution window: a host ticks them, the board panel shows them.
    placas::Placas& placas() { return *placas_; }
    // The window's coordinate label reads the graphics state.
    const Grafico& grafico() const { return grafico_; }
    plataforma::ObjetosTela& objetos_tela() { return objetos_tela_; }

private:
    struct Decodificada;

    // The interpreter state record.
    struct Estado {
        int linha_atual = 0;
        int linha_retomada = 0;
        int secao = 0;
        bool aviso_passo = true;
        // The PARA step: a single-precision real, kept as the decimal its 7 digits give.
        Decimal incremento_para = Decimal::de_inteiro(1);
        int contador_ciclos = 0;
        bool em_subrotina = false;
        int linha_retorno = 0;
        EstadoCaso caso;
        // The variable of the input field (RECEBA, FTECLA) and the last key.
        Localizacao local_entrada;
        std::string ultimo_caractere;
        int codigo_tecla = 0;
        // Screen objects: the first passes of ATIVACAIXA and ATIVABOTAO, done; the second is next.
        bool espera_caixas = false;
        bool espera_botao = false;
        // Enter ended an FTECLA wait before its tick: that tick is still to come and ends nothing.
        bool tique_dispensado = false;
        // The last click that came while the run was handed back (0: none), and the lines
        // reached by then: the one statement right after may be an ATIVABOTAO that takes it.
        int clique_entre_instrucoes = 0;
        unsigned linhas_no_clique = 0;
    };

    // Runs from the wait `anterior` (a click ended it when `por_clique`) until the next wait.
    Espera executa(Espera anterior, bool por_clique = false);
    void executa_linhas(Espera anterior, bool por_clique);
    bool retoma(Espera anterior, bool por_clique);
    bool para_no_passo(bool em_seja);
    // What ending the wait `anterior` stores and moves before the loop goes on.
    void conclui_espera(Espera anterior, bool por_clique);
    // False when the program has no statement (the run has ended then).
    bool prepara_execucao();
    // Its steps: the run's state and services back to their start; the per-line caches sized to
    // the new line table; the first line that is not blank or a comment among the first 500
    // (0: none), which must be ROTINA.
    void reinicia_estado();
    void prepara_por_linha();
    int primeira_instrucao() const;
    void saida();
    void errado(erro::Codigo codigo, const std::string& detalhe, int linha);

    // THE TWO HOOKS of a run's life. Each is called from this one place only, so what must
    // happen around waits and at the end is added here and nowhere else.
    //
    // `aguarda`: the program now waits (`espera`: Tecla, Linha, TeclaOuTique, Tique, Caixas or
    // Botao; the loop resumes after `linha_retomada`). It runs before the wait takes its first
    // key, once per wait: the step bar, PAUSA, a RECEBA field, an FTECLA wait, each pass of
    // ATIVACAIXA and ATIVABOTAO. The end panel, a hand-back and a timed pause are not waits.
    // It tells the host (Hospedeiro::antes_de_esperar): where time does not pass for real, the
    // board ticks belong there (the next simulated board state, one Timer_serial tick, one HXP
    // polling tick), and a wait whose keys have run out has had them before the run ends.
    void aguarda(Espera espera, int linha_retomada);
    // `termina`: the run ends, however it ends (SAIDA after the end panel or an error report, a
    // program without statements, the window closing, the run destroyed while it waits). It runs
    // once: it closes what the program opened (data files; a printer document not ended by
    // IMPFIM is handed over) and is where an attached board gets its closing command. The host
    // is told (Hospedeiro::encerra_execucao) unless it is the one that ended the run.
    void termina(Espera fim, bool avisa_hospedeiro);
    // Closes data files and hands the printer document over (termina, and CHAME's new start).
    void fecha_recursos();
    // The start of a run (CHAME's too): what an earlier program opened is closed, nothing declared.
    void prepara_recursos();
    void pede_pausa(int milissegundos);

    const Decodificada& decodifica(int linha, bool seja);
    void despacha(const Decodificada& d, bool& passo_final);
    void despacha_demais(const Decodificada& d, bool& passo_final);
    void fim_do_caso();
    int linha_do_fimcaso(int desde) const;

    // Statements.
    void declare(const Decodificada& d);
    void chame(const Decodificada& d);
    void escreva_comando(const Decodificada& d, bool mesma_linha);
    void receba(const Decodificada& d);
    void posicione(const Decodificada& d);
    void moldura(const Decodificada& d, bool dupla);
    void enquanto(const Decodificada& d);
    void fimenquanto();
    void ateque(const Decodificada& d);
    void passo(const Decodificada& d);
    void para(const Decodificada& d);
    Decimal inicio_do_para(const FormaPara& f);
    // The counter's value on the first pass, which starts loop k.
    Decimal primeiro_valor_do_contador(const FormaPara& f, std::size_t k);
    // Past the limit (evaluated now), the loop ends after its FIMPARA.
    void sai_do_para_se_passou(const FormaPara& f, std::size_t k, const Decimal& contador);
    void fimpara();
    void se(const Decodificada& d);
    void senao();
    void caso(const Decodificada& d);
    void seja(const Decodificada& d, bool casonao);
    void vapara(const Decodificada& d);
    void processe(const Decodificada& d);
    void fimsubrotina();
    void atribuicao(const Decodificada& d);
    void atrase(const Decodificada& d);
    void som(const Decodificada& d);
    void comandos_graficos(const Decodificada& d);
    void comandos_placa(const Decodificada& d);
    void ative(const Decodificada& d);
    void cor_botao(const Decodificada& d);
    void declara_objeto(const Decodificada& d);
    void ativa_caixa();
    void ativa_botao();
    // The variable of button `slot` (a declared one) becomes 1.
    void marca_botao(int slot);
    void comandos_arquivo(const Decodificada& d);
    void comandos_impressora(const Decodificada& d);

    Decimal valor_de_argumento(std::string_view texto, const Decimal& padrao);

    plataforma::ObjetosTela& objetos_tela_;
    plataforma::Hospedeiro& hospedeiro_;
    // Built with the run (the execution window) and kept across CHAME: the port ABRA_PME opened
    // and the readings stay; `termina` ends them.
    std::unique_ptr<placas::Placas> placas_;
    Contexto contexto_;
    TelaTexto tela_texto_;
    Grafico grafico_;

    // What the host gave the run: the program, the folder of its relative names, breakpoints and
    // step mode (which a breakpoint turns on).
    struct Carga {
        std::string programa;
        std::filesystem::path pasta;
        bool passo_a_passo = false;
        std::vector<int> pontos_parada;
    };
    // What the pre-pass builds per program line, CHAME's too.
    struct PorLinha {
        std::vector<std::unique_ptr<Decodificada>> decodificadas;
        std::vector<std::unique_ptr<Decodificada>> decodificadas_seja;
        std::vector<int> destinos;  // cached jump targets of VAPARA and PROCESSE lines (0 = unknown)
        std::vector<char> parada;   // breakpoints, from Carga::pontos_parada
    };
    // What the program opened: data files and the printer document.
    struct Recursos {
        ArquivosDados arquivos;
        bool documento_aberto = false;      // printed since the last IMPFIM
        bool impressora_preparada = false;  // the run has set the printer's colour
    };

    Carga carga_;
    TabelaLinhas tabela_;
    PorLinha por_linha_;

    Estado e_;
    Espera espera_ = Espera::Inicio;
    int atraso_pedido_ = 0;
    unsigned linhas_percorridas_ = 0;
    std::atomic<bool> parada_pedida_{false};

    Recursos recursos_;  // arquivos.cpp
};

}  // namespace zelvo
