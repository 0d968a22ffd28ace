#pragma once
// Interpretador: one run of a program in an execution window: the pre-pass, the execution loop
// with its statement dispatch and waits, the control structures and the text screen statements.
//
// A run is not a thread. `inicia` and the event entry points (keys, the 150 ms tick, the end
// panel's OK) run statements until the program waits, then return; the host calls the entry
// point of the event that ends the wait.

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
#include "plataforma/tela.h"

namespace zelvo {

class Interpretador {
public:
    Interpretador(plataforma::Tela& tela, plataforma::Hospedeiro& hospedeiro, GeradorAleatorio& gerador);
    ~Interpretador();

    // The program to run (Windows-1252 text, any line ends) and the folder that relative file
    // names are resolved against.
    void define_programa(std::string texto, std::filesystem::path pasta = {});
    void define_passo_a_passo(bool ligado) { modo_passo_a_passo_ = ligado; }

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

    Contexto& contexto() { return contexto_; }

private:
    struct Decodificada;
    struct Caso;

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
    };

    void executa();
    void executa_linhas();
    void prepara_execucao();
    void saida();
    void errado(int codigo, const std::string& detalhe, int linha);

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

    // Text screen.
    void escreva(double linha, double coluna, std::string texto);
    void define_cor_texto(int indice);
    void apaga_campo(bool com_desvios);
    void desenha_campo(bool com_cursor);
    Decimal valor_de_argumento(std::string_view texto, const Decimal& padrao);

    plataforma::Tela& tela_;
    plataforma::Hospedeiro& hospedeiro_;
    Contexto contexto_;

    std::string programa_;
    std::filesystem::path pasta_;
    bool modo_passo_a_passo_ = false;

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
    std::atomic<bool> parada_pedida_{false};
};

}  // namespace zelvo
