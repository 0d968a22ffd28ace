// The replace window.
#include "editor/janela/janela_substituir.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/janela/area_texto.h"
#include "editor/janela/conversao.h"
#include "editor/janela/janela_localizar.h"
#include "expressoes/texto.h"

namespace zelvo::editor {

JanelaSubstituir::JanelaSubstituir(AreaTexto* texto, std::size_t& inicio_busca, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      texto_(texto),
      inicio_busca_(inicio_busca),
      txtloca_(new QLineEdit(this)),
      txtsubst_(new QLineEdit(this)),
      cmdok_(new QPushButton(QStringLiteral("Localizar"), this)),
      cmdsubst_(new QPushButton(QStringLiteral("Substituir"), this)),
      label2_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmsubst"));
    setWindowTitle(QStringLiteral("Substituir"));
    setModal(false);
    txtloca_->setObjectName(QStringLiteral("txtloca"));
    txtsubst_->setObjectName(QStringLiteral("txtsubst"));
    cmdok_->setObjectName(QStringLiteral("cmdok"));
    cmdsubst_->setObjectName(QStringLiteral("cmdsubst"));
    cmdok_->setAutoDefault(false);
    cmdsubst_->setAutoDefault(false);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));

    auto* grade = new QGridLayout(this);
    grade->addWidget(new QLabel(QStringLiteral("Texto a localizar:"), this), 0, 0);
    grade->addWidget(txtloca_, 1, 0);
    grade->addWidget(cmdok_, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Substituir por:"), this), 2, 0);
    grade->addWidget(txtsubst_, 3, 0);
    grade->addWidget(cmdsubst_, 3, 1);
    grade->addWidget(label2_, 4, 0, 1, 2);
    txtloca_->setMinimumWidth(260);
    // Keep the place of the hidden button so the window does not change size.
    QSizePolicy politica = cmdsubst_->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    cmdsubst_->setSizePolicy(politica);
    cmdsubst_->hide();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdok_, &QPushButton::clicked, this, &JanelaSubstituir::localiza);
    connect(cmdsubst_, &QPushButton::clicked, this, &JanelaSubstituir::substitui);
    connect(txtloca_, &QLineEdit::returnPressed, this, [this] {
        localiza();
        cmdok_->setFocus();
    });
}

void JanelaSubstituir::mostra_estado() {
    cmdok_->setText(substituidor_.proximo() ? QStringLiteral("Próximo") : QStringLiteral("Localizar"));
    label2_->setText(de_cp1252(substituidor_.mensagem()));
    cmdsubst_->setVisible(substituidor_.mostra_substituir());
}

void JanelaSubstituir::localiza() {
    procurado_ = para_cp1252(txtloca_->text());
    const auto achado = substituidor_.passo(para_cp1252(texto_->texto()), procurado_, inicio_busca_);
    if (achado) seleciona(texto_, *achado, procurado_.size());
    mostra_estado();
}

void JanelaSubstituir::substitui() {
    const auto alvo = substituidor_.substitui();
    mostra_estado();
    if (!alvo) return;
    // Replace only the match itself: if the student has moved the selection since, replacing
    // "whatever is selected" would overwrite text nobody searched for.
    QTextCursor cursor = texto_->textCursor();
    const auto selecionado = para_cp1252(cursor.selectedText());
    if (static_cast<std::size_t>(cursor.selectionStart()) != *alvo ||
        maiusculas(selecionado) != maiusculas(procurado_))
        return;
    cursor.insertText(txtsubst_->text());
    texto_->setTextCursor(cursor);
    emit substituido();
}

void JanelaSubstituir::showEvent(QShowEvent* evento) {
    if (!carregada_) {
        carregada_ = true;
        txtloca_->setText(texto_->textCursor().selectedText());
        inicio_busca_ = 0;
    }
    QDialog::showEvent(evento);
}

void JanelaSubstituir::reject() {
    carregada_ = false;
    substituidor_ = Substituidor{};
    mostra_estado();
    QDialog::reject();
}

}  // namespace zelvo::editor
