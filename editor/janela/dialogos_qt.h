#pragma once
// DialogosQt: the editor's dialogs as Qt's message boxes, file dialogs and font dialog.

#include "editor/janela/dialogos.h"

namespace zelvo::editor {

class DialogosQt : public Dialogos {
public:
    bool pergunta(QWidget* pai, const QString& titulo, const QString& texto) override;
    QString arquivo_para_abrir(QWidget* pai, const QString& pasta) override;
    QString arquivo_para_salvar(QWidget* pai, const QString& pasta, const QString& nome) override;
    std::optional<QFont> fonte(QWidget* pai, const QFont& atual) override;
    void mensagem(QWidget* pai, Tipo tipo, const QString& titulo, const QString& texto) override;
    // An information box with "Abrir o arquivo" beside OK.
    void arquivo_gravado(QWidget* pai, const QString& titulo, const QString& texto, const QString& arquivo) override;
};

}  // namespace zelvo::editor
