// The find window.
#include "editor/janela/janela_localizar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/janela/area_texto.h"
#include "editor/janela/conversao.h"

namespace zelvo::editor {

JanelaLocalizar::JanelaLocalizar(AreaTexto* texto, std::size_t& inicio_busca, QWidget* parent)
    : JanelaBusca(QStringLiteral("frmloca"), QStringLiteral("Localizar"), texto, inicio_busca, parent) {
    fecha_grade(2);
}

// Both the text and the search string go through para_cp1252, so the positions the Localizador
// gives and procura.size() are counted in the same encoding.
void JanelaLocalizar::localiza() {
    const std::string procura = para_cp1252(txtloca_->text());
    const auto achado = localizador_.passo(para_cp1252(texto_->texto()), procura, inicio_busca_);
    mostra_passo(achado, procura.size(), localizador_.proximo(), localizador_.mensagem());
}

void JanelaLocalizar::descarrega() {
    // A fresh Localizador drops the progress of the last search, so the next one begins anew, and
    // the button and message go back to their first state.
    localizador_ = Localizador{};
    cmdok_->setText(QStringLiteral("Localizar"));
    label2_->clear();
}

}  // namespace zelvo::editor
