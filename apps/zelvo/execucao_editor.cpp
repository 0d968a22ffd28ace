// The runs started from the editor.
#include "apps/zelvo/execucao_editor.h"

#include <cstdio>

#include <QLabel>
#include <QTimer>

#include "editor/janela/conversao.h"
#include "editor/janela/janela_editor.h"
#include "editor/janela/painel_erro.h"
#include "interpretador/janela/janela_execucao.h"

namespace zelvo {

ExecucaoEditor::ExecucaoEditor(editor::JanelaEditor& editor) : QObject(&editor), editor_(editor) {
    connect(&editor_, &editor::JanelaEditor::executar, this, &ExecucaoEditor::executa);
}

void ExecucaoEditor::executa(const QString& texto, bool passo) {
    if (janela_) return;
    // The report of an earlier run is old news once the program runs again.
    editor_.painel_erro()->hide();
    ConfiguracaoExecucao configuracao;
    configuracao.familia_fonte = editor_.fonte_execucao();
    configuracao.tamanho_fonte_execucao = editor_.tamanho_fonte_execucao();
    configuracao.passo_a_passo = passo;
    if (!passo) configuracao.pontos_parada = editor_.pontos_parada();
    configuracao.porta_serial = editor_.escolha_porta().porta_serial;
    configuracao.aviso_pdf = [this](const plataforma::DocumentoPdf& documento) { pdfs_.push_back(documento); };
    relatorio_.reset();
    // A window of its own, not a child of the editor: minimising the editor must not take it along.
    janela_ = new JanelaExecucao(editor::para_cp1252(texto),
                                 std::filesystem::path(editor_.pasta_programa().toStdString()),
                                 editor_.nome_arquivo(), configuracao);
    janela_->setAttribute(Qt::WA_DeleteOnClose);
    connect(janela_, &JanelaExecucao::editor_deve_minimizar, &editor_, &QWidget::showMinimized);
    connect(janela_, &JanelaExecucao::erro_relatado, this,
            [this](const plataforma::RelatorioErro& relatorio) { relatorio_ = relatorio; });
    connect(janela_, &JanelaExecucao::execucao_encerrada, this, &ExecucaoEditor::encerrada);
    janela_->show();
    janela_->activateWindow();
}

void ExecucaoEditor::encerrada() {
    // Sair closes every window, this one included: an editor on its way out stays closed.
    if (!editor_.isVisible()) return;
    if (relatorio_) {
        const plataforma::RelatorioErro relatorio = *relatorio_;
        relatorio_.reset();
        editor_.mostra_erro(relatorio);
        if (qEnvironmentVariableIsSet("ZELVO_ECO_PAINEL")) ecoa_painel();
    } else {
        editor_.execucao_terminou();
    }
    // After this signal's handlers: the box waits for the student, the window's closing does not.
    QTimer::singleShot(0, this, &ExecucaoEditor::avisa_pdfs);
}

void ExecucaoEditor::avisa_pdfs() {
    if (janela_ && janela_->isVisible()) return;
    const std::vector<plataforma::DocumentoPdf> pdfs = std::move(pdfs_);
    pdfs_.clear();
    for (const auto& documento : pdfs) editor_.avisa_pdf(documento);
}

void ExecucaoEditor::ecoa_painel() const {
    const editor::PainelErro* painel = editor_.painel_erro();
    if (!painel->isVisible()) return;
    const QString texto = painel->lbl1()->text() + QLatin1Char('\n') + painel->lbl2()->text() + QLatin1Char('\n') +
                          painel->lbl3()->text() + QLatin1Char('\n');
    std::fputs(texto.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

}  // namespace zelvo
