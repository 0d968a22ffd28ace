#pragma once
// JanelaExemplos (frmexemplos): the description of each example program, with the list of the
// examples as its side menu; and the copy a student opens of an example that cannot be written.

#include <QList>

#include "editor/janela/janela_documento.h"

namespace zelvo::editor {

class JanelaExemplos : public JanelaDocumento {
    Q_OBJECT
public:
    explicit JanelaExemplos(QWidget* parent = nullptr);

    // The window opens: the document loaded again.
    void inicia();
    // Entry i (0..12), as a click does.
    void abre_exemplo(std::size_t i);
    const QList<EntradaMenu*>& entradas() const { return entradas_; }

private:
    QList<EntradaMenu*> entradas_;
};

// A program opened from a folder the student cannot write to (the installed examples) runs and
// is saved as the student's own copy: `pasta_usuario`/<that folder's name>/<file>, copied there
// the first time and opened as it stands afterwards, so that earlier changes are kept. The path
// to open: the copy, or `caminho` itself when its folder is writable or the copy cannot be made.
QString copia_do_estudante(const QString& caminho, const QString& pasta_usuario);

}  // namespace zelvo::editor
