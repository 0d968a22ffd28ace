#pragma once
// Interpretador: one run of a program in an execution window: the pre-pass, the execution loop
// with its statement dispatch and waits, the control structures and the text screen statements.
//
// A run is not a thread. `inicia` and the event entry points (keys, the 150 ms tick, the end
// panel's OK, the screen objects) run statements until the program waits, then return; the host
// calls the entry point of the event that ends the wait.
//
// A run also gives control back between two statements without waiting for anything (`cedido`):
// when the host asks for it (Hospedeiro::deve_ceder, so a window stays painted during long loops)
// and for the timed pauses of ATRASE and SOM (`atraso_pedido`). The host then calls `continua`,
// at once or after the pause. While a run is handed back no statement runs and no wait state
// changes: keys and ticks are ignored, so a host queues the key events that arrive meanwhile and
// delivers them after `continua` returns.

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
#include "plataforma/hospedeiro.h"
#include "plataforma/superficies.h"
#include "servicos/grafico.h"
#include "servicos/arquivos_dados.h"

namespace zelvo {

class Interpretador {
public:
    Interpretador(plataforma::Superficies superficies, plataforma::Hospedeiro& hospedeiro, GeradorAleatorio& gerador);
    ~Interpretador();

    // The program to run (Windows-1252 text, any line ends) and the folder that relative file
    // names are resolved against.
    void define_programa(std::string texto, std::filesystem::path pasta = {});
    void define_passo_a_passo(bool ligado) { modo_passo_a_passo_ = ligado; }
    // Breakpoints: source line numbers (as the error report gives them). A run not in step mode
    // switches to it before the first statement of a marked line. CHAME clears them: they name
    // lines of the program that was loaded first.
    void define_pontos_parada(std::vector<int> numeros_de_linha) { pontos_parada_ = std::move(numeros_de_linha); }
    // Step mode is on: asked from the start, or reached at a breakpoint.
    bool passo_a_passo() const { return modo_passo_a_passo_; }

    // The start click: split the text and run until the program waits or ends.
    void inicia();
    // Key press (a Windows-1252 character code) and key down (a Windows virtual-key code).
    void tecla_pressionada(unsigned char codigo);
    void tecla_baixada(int codigo_tecla);
    // The 150 ms timer: timed re-entry, or the end of a run that no longer waits. The first tick
    // after an Enter that ended an FTECLA wait belongs to that wait and does nothing.
    void tique();
    // The end panel's OK button.
    void confirma_fim();
    // Goes on with a run that was handed back (see `cedido`).
    void continua();
    // The hidden resume control got the focus: Enter in the last text box of an ATIVACAIXA wait.
    // It resumes a run that waits for the screen objects (aguarda_caixas, aguarda_botao).
    void retoma_objetos();
    // A click on command button 1..20: its variable becomes 1 and the run resumes from the wait
    // it is in. Ignored for a slot without a declared button, while a RECEBA field is open and
    // when no wait is pending (running, handed back, end panel, ended).
    void clica_botao(int slot);
    // The window closes in the middle of a run: the run ends where it stands, its files closed.
    void abandona();

    // Asks a running loop to stop before its next statement (safe from another thread).
    void pede_parada() { parada_pedida_.store(true, std::memory_order_relaxed); }

    // What the host needs to know between events.
    bool encerrado() const { return encerrado_; }           // the window would be closed
    bool painel_fim_visivel() const { return painel_fim_; }  // FIMROTINA / INTERROMPA reached
    bool interrompido() const { return interrompido_; }     // stopped by pede_parada
    bool erro_relatado() const { return erro_relatado_; }
    bool aguarda_tecla() const { return !encerrado_ && !painel_fim_ && (e_.aguardando_tecla || e_.modo_entrada); }
    bool aguarda_tique() const { return !encerrado_ && !painel_fim_ && e_.reentrada_timer; }
    bool aguarda_ftecla() const { return aguarda_tique() && e_.ftecla_pendente; }
    // The second pass of ATIVACAIXA waits for the boxes to be filled, of ATIVABOTAO for a click.
    bool aguarda_caixas() const;
    bool aguarda_botao() const;
    // Handed back between statements; `atraso_pedido` is the pause (ms) before `continua`.
    bool cedido() const { return cedido_; }
    int atraso_pedido() const { return atraso_pedido_; }
    // Program lines the loop has reached so far (wraps around): a host that shows the variables
    // refreshes them only when it moved, so an idle tick does not count as a step.
    unsigned linhas_percorridas() const { return linhas_percorridas_; }

    Contexto& contexto() { return contexto_; }
    // The window's coordinate label reads the graphics state.
    const Grafico& grafico() const { return grafico_; }
    plataforma::ObjetosTela& objetos_tela() { return objetos_tela_; }

private:
    struct Decodificada;
    struct Caso;

    // Which screen-object wait holds the run after the second pass of ATIVACAIXA or ATIVABOTAO.
    enum class EsperaObjeto { Nenhuma, Caixas, Botao };

    // The interpreter state record.
    struct Estado {
        int linha_atual = 0;
        int linha_retomada = 0;
        int secao = 0;
        bool em_execucao = false;
        bool aviso_passo = true;
        bool suspenso = false;
        bool aguardando_tecla = false;
        bool ftecla_pendente = false;
        bool reentrada_timer = false;
        double linha_tela = 1;
        double coluna_tela = 1;
        int cor_texto = 0;
        int cor_fundo = 15;
        plataforma::Cor cor_desenho{};
        // The PARA step: a single-precision real, kept as the decimal its 7 digits give.
        Decimal incremento_para = Decimal::de_inteiro(1);
        int contador_ciclos = 0;
        bool em_subrotina = false;
        int linha_retorno = 0;
        // CASO
        bool caso_ativo = false;
        bool seja_pendente = false;
        std::string comando_seja;
        int tipo_caso = 0;
        Decimal valor_caso_numerico;
        std::string valor_caso_texto;
        bool espera_em_seja = false;  // a statement run for a SEJA waits: its resume ends the CASO
        // Input field (RECEBA, FTECLA)
        bool modo_entrada = false;
        bool entrada_concluida = false;
        std::string texto_entrada;
        Localizacao local_entrada;
        double linha_entrada = 1, coluna_entrada = 1;
        int qtd_digitados = 0;
        plataforma::Cor cor_sob_cursor{255, 255, 255};
        std::string ultimo_caractere;
        int codigo_tecla = 0;
        // Screen objects: the first passes of ATIVACAIXA and ATIVABOTAO set their wait flags.
        bool espera_caixas = false;
        bool espera_botao = false;
        bool botao_pressionado = false;
        EsperaObjeto espera_objeto = EsperaObjeto::Nenhuma;
    };

    void executa();
    void executa_linhas();
    void prepara_execucao();
    void saida();
    void errado(int codigo, const std::string& detalhe, int linha);
    // The end of a run, however it ends, closes what the program opened: data files, and the
    // printer document not ended by IMPFIM is handed over.
    void fecha_recursos();
    // The start of a run (CHAME's too): what an earlier program opened is closed, nothing declared.
    void prepara_recursos();
    void pede_pausa(int milissegundos);

    const Decodificada& decodifica(int linha, bool seja);
    void despacha(const Decodificada& d, bool& passo_final);
    void fim_do_caso();
    void limpa_caso();
    int linha_do_fimcaso(int desde) const;
    void espera(int linha_retomada);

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
    void declara_objeto(const Decodificada& d);
    void ativa_caixa();
    void ativa_botao();
    // A screen object ends a wait: resume the run (the hidden resume control's focus).
    void retoma();
    void comandos_arquivo(const Decodificada& d);
    void comandos_impressora(const Decodificada& d);

    // Text screen.
    void escreva(double linha, double coluna, std::string texto);
    void define_cor_texto(int indice);
    void apaga_campo(bool com_desvios);
    void desenha_campo(bool com_cursor);
    Decimal valor_de_argumento(std::string_view texto, const Decimal& padrao);

    plataforma::Tela& tela_;
    plataforma::AreaGrafica& area_grafica_;
    plataforma::ObjetosTela& objetos_tela_;
    plataforma::Hospedeiro& hospedeiro_;
    Contexto contexto_;
    Grafico grafico_;

    std::string programa_;
    std::filesystem::path pasta_;
    bool modo_passo_a_passo_ = false;
    std::vector<int> pontos_parada_;
    std::vector<bool> parada_;  // per program line, built by the pre-pass from pontos_parada_

    TabelaLinhas tabela_;
    std::vector<std::unique_ptr<Decodificada>> decodificadas_;
    std::vector<std::unique_ptr<Decodificada>> decodificadas_seja_;
    std::vector<int> destinos_;  // cached jump targets of VAPARA and PROCESSE lines (0 = unknown)

    Estado e_;
    bool executando_ = false;
    bool encerrado_ = false;
    bool painel_fim_ = false;
    bool inicio_visivel_ = true;
    bool timer_ativo_ = true;
    // Enter ended an FTECLA wait before its tick: that tick is still to come and ends nothing.
    bool tique_dispensado_ = false;
    bool interrompido_ = false;
    bool erro_relatado_ = false;
    bool reiniciar_ = false;  // CHAME loaded another program
    bool cedido_ = false;
    int atraso_pedido_ = 0;
    unsigned linhas_percorridas_ = 0;
    std::atomic<bool> parada_pedida_{false};

    // Data files and printing (arquivos.cpp).
    ArquivosDados arquivos_;
    bool documento_aberto_ = false;     // printed since the last IMPFIM
    bool impressora_preparada_ = false; // the run has set the printer's colour
};

}  // namespace zelvo
