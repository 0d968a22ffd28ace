#pragma once
// JanelaSubstituir: the replace window (`frmsubst`), non-modal beside the editor.

#include <string>

#include "editor/janela/janela_busca.h"
#include "editor/substituidor.h"

namespace zelvo::editor {

class JanelaSubstituir : public JanelaBusca {
    Q_OBJECT
public:
    JanelaSubstituir(AreaTexto* texto, std::size_t& inicio_busca, QWidget* parent = nullptr);

    QLineEdit* txtsubst() const { return txtsubst_; }
    QPushButton* cmdsubst() const { return cmdsubst_; }

    void localiza() override;
    void substitui();  // a click of cmdsubst

Q_SIGNALS:
    // The editor text was changed by a replacement.
    void substituido();

protected:
    // Opening afresh searches from the start of the text.
    void carrega() override { inicio_busca_ = 0; }
    void descarrega() override;

private:
    void mostra_estado();

    Substituidor substituidor_;
    std::string procurado_;  // the search text of the current match
    QLineEdit* txtsubst_;
    QPushButton* cmdsubst_;
};

}  // namespace zelvo::editor
