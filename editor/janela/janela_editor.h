#pragma once
// JanelaEditor: the main window of zelvo, holding the program text of one .alg file: files,
// structuring, find and replace, the error panel of a run, and the commands that start a run.

#include <QMainWindow>
#include <QPointer>
#include <cstddef>
#include <memory>
#include <vector>

#include "editor/estado_editor.h"
#include "editor/estruturacao.h"
#include "editor/janela/dialogos.h"
#include "placas/lista_portas.h"
#include "plataforma/hospedeiro.h"
#include "plataforma/programa.h"
#include "plataforma/qt/fabrica_impressora.h"

class QLabel;
class QMenu;

namespace zelvo::placas {
class JanelaHxpSimulada;
class JanelaPlacaVirtual;
class JanelaPortas;
}

namespace zelvo::editor {

class AreaTexto;
class BarraFerramentas;
class Coloracao;
class JanelaAjuda;
class JanelaCores;
class JanelaExemplos;
class JanelaGabarito;
class JanelaLocalizar;
class JanelaSubstituir;
class PainelErro;

class JanelaEditor : public QMainWindow {
    Q_OBJECT
public:
    // `caminho_da_linha_de_comando`: the program named on zelvo's command line (possibly in
    // double quotes), or empty. Without `dialogos`, Qt's dialogs. Show it with showMaximized().
    explicit JanelaEditor(const QString& caminho_da_linha_de_comando, std::unique_ptr<Dialogos> dialogos = {},
                          QWidget* parent = nullptr);
    ~JanelaEditor() override;

    // What a run needs besides the text.
    QString nome_arquivo() const;
    QString pasta_programa() const;  // where the program's relative file names start
    QString fonte_execucao() const { return fonte_execucao_; }
    int tamanho_fonte_execucao() const { return tamanho_fonte_execucao_; }

    bool arquivo_salvo() const { return estado_.arquivo_salvo(); }
    // The lines marked in the gutter (from 1), for a run started with Executar.
    std::vector<int> pontos_parada() const;
    int margem() const { return margem_; }
    // The PME board's serial port chosen in the port window; it lasts until zelvo ends.
    const placas::EscolhaPorta& escolha_porta() const { return escolha_porta_; }
    AreaTexto* area_texto() const { return area_; }
    PainelErro* painel_erro() const { return painel_; }
    QLabel* status() const { return status_; }
    BarraFerramentas* barra() const { return barra_; }
    JanelaLocalizar* janela_localizar() const { return localizar_; }
    JanelaSubstituir* janela_substituir() const { return substituir_; }
    JanelaAjuda* janela_ajuda() const;
    JanelaExemplos* janela_exemplos() const;
    placas::JanelaPlacaVirtual* janela_pme_virtual() const { return pme_virtual_.get(); }
    placas::JanelaHxpSimulada* janela_hxp_simulada() const { return hxp_simulada_.get(); }

    static QColor cor(Cor cor);
    static QColor cor_erro() { return {255, 0, 0}; }

Q_SIGNALS:
    // Executar (F9, `passo` false) and Executar passo-a-passo (F8, `passo` true): the whole text
    // for the execution window, with "\n" line ends.
    void executar(const QString& texto, bool passo);

public Q_SLOTS:
    // An error report ended the run: the panel, the reported line in red, the editor back.
    void mostra_erro(const zelvo::plataforma::RelatorioErro& relatorio);
    // Every path that ends a run: the editor comes back maximised.
    void execucao_terminou();
    // A run printed into a PDF file: where it went, with a way to open it.
    void avisa_pdf(const zelvo::plataforma::DocumentoPdf& documento);

    void novo();
    void abrir();
    bool salvar();  // true when the file was written
    void sair();
    bool estruturar();  // false when the text holds characters a program file cannot keep
    // Both refuse such characters too, as a run would see each of them as "?".
    void executar_programa();
    void executar_passo_a_passo();
    void localizar();
    void substituir();
    // Ajuda (F1): the help window, at the entry of the keyword under the caret when there is one.
    void ajuda();
    void programas_exemplos();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    enum class Salvamento { Salvo, Cancelado, Falhou };

    void monta_menus();
    void monta_barra();
    QAction* acao(QMenu* menu, const char* nome, const QString& legenda, const QKeySequence& atalho = {});
    // mnportas: the serial port window, listing the system's ports and the virtual boards; a
    // window already open is brought to the front.
    void portas();
    void inicia_monitor(const QString& programa);
    // The path of a program beside zelvo; empty (after a box saying so) when it is not there.
    QString programa_do_zelvo(const QString& programa);
    // The PME board's port for the runs, shown in the mnportas caption.
    void define_porta(const placas::EscolhaPorta& escolha);
    // Practising without a board: a virtual PME board (pmevirtual), chosen as the serial port;
    // the simulated HXP board for every later run and started monitor. Each has a window that
    // sets its inputs, opened again by its menu item.
    void placa_pme_virtual();
    void placa_hxp_simulada();
    void escolhe_fontes();

    Salvamento grava();
    bool pergunta_salvar();
    void habilita();
    void desabilita();
    // After every dialog: the window active again and the keyboard in the text area.
    void retoma_teclado();
    // The editor's message boxes; the keyboard comes back to the text after each.
    void mensagem(Dialogos::Tipo tipo, const QString& titulo, const QString& texto);
    void encerra();
    // Opens a program file, from the command line or Abrir; false (after a box saying why)
    // when it could not be read.
    bool abre(const QString& caminho);
    bool carrega(const QString& caminho);
    // The structured text (LF line ends) into the widget, with its colours: into a new document
    // when a file was just read, else as one undo step over the lines that change.
    void mostra_texto(const Estruturado& estruturado, bool novo_documento);
    // The box that tells the student which characters a program cannot hold; the caret goes to
    // the first of them.
    void avisa_sem_byte(const std::vector<plataforma::CaractereSemByte>& faltam);
    // False, after avisa_sem_byte, when the text holds such characters.
    bool so_caracteres_do_programa();
    void atualiza_titulo();
    void sincroniza_alteracao();
    int atualiza_status();  // the caret's line
    void linha_status();
    void colore_linha(int numero);
    void colore_visiveis();
    void tecla_solta(int codigo);
    void mouse_solto();

    EstadoEditor estado_;
    std::unique_ptr<Dialogos> dialogos_;
    AreaTexto* area_ = nullptr;
    Coloracao* coloracao_ = nullptr;
    BarraFerramentas* barra_ = nullptr;
    QLabel* status_ = nullptr;
    PainelErro* painel_ = nullptr;
    JanelaLocalizar* localizar_ = nullptr;
    JanelaSubstituir* substituir_ = nullptr;
    QPointer<JanelaGabarito> gabarito_;  // each opening after Sair starts a fresh template
    QPointer<JanelaCores> cores_;
    QPointer<JanelaAjuda> ajuda_;
    QPointer<JanelaExemplos> exemplos_;
    QPointer<placas::JanelaPortas> portas_;  // one at a time: it closes itself on OK
    // Windows of their own, not children: minimising the editor during a run must leave them.
    std::unique_ptr<placas::JanelaPlacaVirtual> pme_virtual_;
    std::unique_ptr<placas::JanelaHxpSimulada> hxp_simulada_;
    QList<QMenu*> menus_;  // the four that desabilita turns off
    QList<QAction*> acoes_barra_;

    int margem_ = 3;
    placas::EscolhaPorta escolha_porta_;
    int tamanho_fonte_execucao_ = 14;
    QString fonte_execucao_;
    std::size_t inicio_busca_ = 0;
    int linha_editor_anterior_ = 1;
    bool linha_alterada_ = false;
    bool texto_mudou_ = false;   // the student changed the text since the flag was last updated
    bool atualizando_ = false;   // the window itself is changing the text or its colours
    bool colorindo_ = false;     // colore_visiveis is at work (its own repaints call it again)
    bool abrir_apos_salvar_ = false;
    bool encerrando_ = false;
};

}  // namespace zelvo::editor
