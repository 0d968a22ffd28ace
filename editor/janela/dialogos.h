#pragma once
// Dialogos: the questions, file dialogs and message boxes of the editor, behind one interface so
// that the window's flows run the same with the real dialogs and with scripted answers in tests.

#include <QFont>
#include <QString>
#include <optional>

class QWidget;

namespace zelvo::editor {

class Dialogos {
public:
    enum class Tipo { Informacao, Aviso, Erro };

    virtual ~Dialogos() = default;
    // Yes / No.
    virtual bool pergunta(QWidget* pai, const QString& titulo, const QString& texto) = 0;
    // The chosen file, or an empty text when the dialog was cancelled.
    virtual QString arquivo_para_abrir(QWidget* pai, const QString& pasta) = 0;
    virtual QString arquivo_para_salvar(QWidget* pai, const QString& pasta, const QString& nome) = 0;
    virtual std::optional<QFont> fonte(QWidget* pai, const QFont& atual) = 0;
    virtual void mensagem(QWidget* pai, Tipo tipo, const QString& titulo, const QString& texto) = 0;
    // A message about a file just written, with a way to open `arquivo` in the desktop's program
    // for it.
    virtual void arquivo_gravado(QWidget* pai, const QString& titulo, const QString& texto, const QString& arquivo) = 0;
};

}  // namespace zelvo::editor
