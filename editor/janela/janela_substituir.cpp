// The replace window.
#include "editor/janela/janela_substituir.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/janela/area_texto.h"
#include "editor/janela/conversao.h"
#include "expressoes/texto.h"

namespace zelvo::editor {

JanelaSubstituir::JanelaSubstituir(AreaTexto* texto, std::size_t& inicio_busca, QWidget* parent)
    : JanelaBusca(QStringLiteral("frmsubst"), QStringLiteral("Substituir"), texto, inicio_busca, parent),
      txtsubst_(new QLineEdit(this)),
      cmdsubst_(new QPushButton(QStringLiteral("Substituir"), this)) {
    txtsubst_->setObjectName(QStringLiteral("txtsubst"));
    cmdsubst_->setObjectName(QStringLiteral("cmdsubst"));
    // Keeps this button from becoming the default button that Enter presses.
    cmdsubst_->setAutoDefault(false);
    grade()->addWidget(new QLabel(QStringLiteral("Substituir por:"), this), 2, 0);
    grade()->addWidget(txtsubst_, 3, 0);
    grade()->addWidget(cmdsubst_, 3, 1);
    // Keep the place of the hidden button so the window does not change size.
    QSizePolicy politica = cmdsubst_->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    cmdsubst_->setSizePolicy(politica);
    cmdsubst_->hide();
    fecha_grade(4);

    connect(cmdsubst_, &QPushButton::clicked, this, &JanelaSubstituir::substitui);
}

void JanelaSubstituir::mostra_estado() {
    // Passing no match refreshes only the message and the button caption, and leaves the selection
    // alone.
    mostra_passo(std::nullopt, 0, substituidor_.proximo(), substituidor_.mensagem());
    cmdsubst_->setVisible(substituidor_.mostra_substituir());
}

void JanelaSubstituir::localiza() {
    // Kept so that substitui can check that the selected text is still this match.
    procurado_ = para_cp1252(txtloca_->text());
    const auto achado = substituidor_.passo(para_cp1252(texto_->texto()), procurado_, inicio_busca_);
    mostra_passo(achado, procurado_.size(), substituidor_.proximo(), substituidor_.mensagem());
    cmdsubst_->setVisible(substituidor_.mostra_substituir());
}

void JanelaSubstituir::substitui() {
    // The Substituidor's state moves on first, and the window shows that state even when there is
    // nothing to replace.
    const auto alvo = substituidor_.substitui();
    mostra_estado();
    if (!alvo) return;
    // Replace only the match itself: if the student has moved the selection since, replacing
    // "whatever is selected" would overwrite text nobody searched for.
    QTextCursor cursor = texto_->textCursor();
    const auto selecionado = para_cp1252(cursor.selectedText());
    // Both tests must hold: the selection starts at the match's offset, and its text equals the
    // search text apart from case, as both are compared upper-cased.
    if (static_cast<std::size_t>(cursor.selectionStart()) != *alvo ||
        maiusculas(selecionado) != maiusculas(procurado_))
        return;
    // insertText replaces the selection, and setting the cursor back leaves the caret after the
    // new text. The signal then lets the editor catch up with the change.
    cursor.insertText(txtsubst_->text());
    texto_->setTextCursor(cursor);
    Q_EMIT substituido();
}

void JanelaSubstituir::descarrega() {
    // A fresh Substituidor forgets the last match, so the replace button can hide again.
    substituidor_ = Substituidor{};
    mostra_estado();
}

}  // namespace zelvo::editor
