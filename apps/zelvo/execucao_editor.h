#pragma once
// ExecucaoEditor: the runs started from the editor: one execution window at a time, with the
// editor's text, name, folder, font and breakpoints; the editor steps aside while it runs and
// comes back (with the error panel when the run reported one) when the window closes, and then
// says where the PDF documents the run printed went.

#include <optional>
#include <vector>

#include <QObject>
#include <QPointer>

#include "interpretador/janela/janela_execucao.h"
#include "plataforma/hospedeiro.h"

namespace zelvo {

namespace editor {
class JanelaEditor;
}

class ExecucaoEditor : public QObject {
    Q_OBJECT
public:
    explicit ExecucaoEditor(editor::JanelaEditor& editor);

    // The window of the run in progress, or null.
    JanelaExecucao* janela() const { return janela_; }

    // What F9 (`passo` false) and F8 ask for; nothing while a run's window is open.
    void executa(const QString& texto, bool passo);

private:
    void encerrada();
    // The notices of the PDF documents printed so far, once no run is going on: a message box
    // in the middle of a run would stop it behind the box.
    void avisa_pdfs();
    // ZELVO_ECO_PAINEL set: the error panel's three lines go to standard output once shown, so
    // that a test driving the real program can read what the student sees.
    void ecoa_painel() const;

    editor::JanelaEditor& editor_;
    QPointer<JanelaExecucao> janela_;
    std::optional<plataforma::RelatorioErro> relatorio_;
    std::vector<plataforma::DocumentoPdf> pdfs_;
};

}  // namespace zelvo
