#pragma once
// JanelaLocalizar: the find window (`frmloca`), non-modal beside the editor.

#include "editor/janela/janela_busca.h"
#include "editor/localizador.h"

namespace zelvo::editor {

class JanelaLocalizar : public JanelaBusca {
    Q_OBJECT
public:
    // `inicio_busca` is the editor's, shared with the replace window.
    JanelaLocalizar(AreaTexto* texto, std::size_t& inicio_busca, QWidget* parent = nullptr);

    void localiza() override;

protected:
    void descarrega() override;

private:
    Localizador localizador_;
};

}  // namespace zelvo::editor
