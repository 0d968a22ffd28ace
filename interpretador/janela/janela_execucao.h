#pragma once
// JanelaExecucao: the execution window, host of one run of a program (the windowed counterpart
// of zelvo-exec's loop): start label, timers, keys, the end panel and the hand-backs of a run.

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QFont>
#include <QTimer>
#include <QWidget>

#include "interpretador/interpretador.h"
#include "plataforma/hospedeiro.h"
#include "plataforma/qt/fabrica_impressora.h"

class QLabel;

namespace zelvo {

namespace plataforma {
class Impressora;
class Tom;
}
class JanelaVariaveis;
class PainelFim;
class PlacasJanela;
class SuperficieExecucao;

// The editor's settings that a run takes with it.
struct ConfiguracaoExecucao {
    QString familia_fonte;            // empty: the execution font of this machine
    int tamanho_fonte_execucao = 14;  // the window draws at this size minus 2
    bool passo_a_passo = false;
    std::vector<int> pontos_parada;  // source line numbers where the run turns to step mode
    std::string porta_serial;        // the PME board's port chosen in the editor (empty: none)
    plataforma::AvisoPdf aviso_pdf;  // hears of each PDF document the run prints
};

class JanelaExecucao : public QWidget, public plataforma::Hospedeiro {
    Q_OBJECT
public:
    // `programa` is Windows-1252 text; `nome` is the title until the first line runs; relative
    // file names of the program are resolved against `pasta`.
    JanelaExecucao(std::string programa, std::filesystem::path pasta, const QString& nome,
                   const ConfiguracaoExecucao& configuracao = {}, QWidget* parent = nullptr);
    ~JanelaExecucao() override;

    // The start click ("Clique aqui para iniciar" or the highlighted picture).
    void inicia();

    // For the host program and tests. Null once the window has released its run.
    Interpretador* interpretador() { return interpretador_.get(); }
    SuperficieExecucao& superficie() { return *superficie_; }
    QLabel* rotulo_inicio() const { return rotulo_inicio_; }
    QLabel* imagem_inicio(int qual) const { return qual == 1 ? imagem1_ : imagem2_; }
    PainelFim* painel_fim() const { return painel_fim_; }
    JanelaVariaveis* janela_variaveis() const { return variaveis_; }
    bool run_liberado() const { return !interpretador_; }

    // plataforma::Hospedeiro
    void mostra_execucao() override;
    void define_titulo(std::string_view titulo) override;
    void mostra_painel_fim() override;
    void encerra_execucao() override;
    void relata_erro(const plataforma::RelatorioErro& relatorio) override;
    void mostra_creditos() override;
    void mostra_informe() override;
    void toca_som(double frequencia_hz, double duracao_ms) override;
    bool deve_ceder() override;
    plataforma::Data hoje() override;
    void execucao_preparada() override;
    plataforma::Impressora* impressora() override;
    plataforma::BibliotecaHid* biblioteca_hid() override;
    plataforma::PortaSerial* porta_pme() override;
    std::string porta_escolhida() override { return porta_serial_; }
    void pausa_placa(int milissegundos) override;
    void mostra_placa() override;
    PlacasJanela* placas() const { return placas_.get(); }

Q_SIGNALS:
    // The run stopped with an error report; the window closes right after.
    void erro_relatado(const zelvo::plataforma::RelatorioErro& relatorio);
    // The window closed and released its run (however the run ended).
    void execucao_encerrada();
    // The program passed its pre-pass and runs: the editor that started it steps aside.
    void editor_deve_minimizar();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    struct Tecla {
        int codigo = 0;
        std::optional<unsigned char> caractere;
    };
    // A key or a click on a button (`botao` 1..20) that came while the run could not take it.
    struct Pendente {
        Tecla tecla;
        int botao = 0;
    };

    // Every entry into the run goes through here: the clock of the hand-backs restarts (control
    // just came from the event loop), keys and clicks queued meanwhile are delivered, and what
    // the run left (a hand-back, an error, its end) is acted on.
    void chama(const std::function<Espera(Interpretador&)>& entrada);
    void depois_da_chamada(Espera espera);
    // Keys and clicks go through one queue: each reaches the run as soon as the run can take it,
    // keys in the order they came (entrega_pendentes).
    void enfileira(const Pendente& pendente);
    Espera entrega_pendentes(Espera espera);
    Espera entrega(const Tecla& tecla);
    void mostra_destaque(bool destacado);
    void mostra_titulo(const QString& titulo);
    void libera_execucao();
    // The execution window, and the variables window beside it, where they open.
    void posiciona();
    void mostra_variaveis();

    QFont fonte_;
    QString nome_;
    bool passo_a_passo_ = false;
    SuperficieExecucao* superficie_ = nullptr;
    GeradorAleatorio gerador_;
    // Declared before the run: the run's end (its destructor) may still hand a document over,
    // and send the HXP board its closing command.
    std::unique_ptr<plataforma::Impressora> impressora_;
    plataforma::AvisoPdf aviso_pdf_;
    std::string porta_serial_;
    std::unique_ptr<PlacasJanela> placas_;
    std::unique_ptr<Interpretador> interpretador_;

    QLabel* rotulo_inicio_ = nullptr;
    QLabel* imagem1_ = nullptr;
    QLabel* imagem2_ = nullptr;
    bool destaque_armado_ = true;
    PainelFim* painel_fim_ = nullptr;
    JanelaVariaveis* variaveis_ = nullptr;
    // The loop's line count when the variables were last listed: marks show what the last step
    // changed, so the 150 ms ticks that run nothing leave them alone.
    std::optional<unsigned> linhas_listadas_;
    std::unique_ptr<plataforma::Tom> tom_;

    QTimer timer1_;
    // Goes on with a handed-back run: a real timer (not a posted call), so that the frame timer
    // due at the same time fires between two slices of the run.
    QTimer continuacao_;
    QElapsedTimer desde_o_laco_;
    std::deque<Pendente> pendentes_;
    std::optional<plataforma::RelatorioErro> relatorio_;
    int profundidade_ = 0;      // entries into the run on the stack (a message box nests them)
    bool titulo_limpo_ = false;
    bool fechamento_agendado_ = false;
    bool fechada_ = false;
    bool centrada_ = false;
};

}  // namespace zelvo
