// The find window.
#include "editor/janela/janela_localizar.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/janela/area_texto.h"
#include "editor/janela/conversao.h"

namespace zelvo::editor {

void seleciona(AreaTexto* texto, std::size_t inicio, std::size_t tamanho) {
    QTextCursor cursor = texto->textCursor();
    cursor.setPosition(static_cast<int>(inicio));
    cursor.setPosition(static_cast<int>(inicio + tamanho), QTextCursor::KeepAnchor);
    texto->setTextCursor(cursor);
}

JanelaLocalizar::JanelaLocalizar(AreaTexto* texto, std::size_t& inicio_busca, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      texto_(texto),
      inicio_busca_(inicio_busca),
      txtloca_(new QLineEdit(this)),
      cmdok_(new QPushButton(QStringLiteral("Localizar"), this)),
      label2_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmloca"));
    setWindowTitle(QStringLiteral("Localizar"));
    setModal(false);
    txtloca_->setObjectName(QStringLiteral("txtloca"));
    cmdok_->setObjectName(QStringLiteral("cmdok"));
    cmdok_->setAutoDefault(false);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));

    auto* grade = new QGridLayout(this);
    grade->addWidget(new QLabel(QStringLiteral("Texto a localizar:"), this), 0, 0);
    grade->addWidget(txtloca_, 1, 0);
    grade->addWidget(cmdok_, 1, 1);
    grade->addWidget(label2_, 2, 0, 1, 2);
    txtloca_->setMinimumWidth(260);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdok_, &QPushButton::clicked, this, &JanelaLocalizar::localiza);
    connect(txtloca_, &QLineEdit::returnPressed, this, [this] {
        localiza();
        cmdok_->setFocus();
    });
}

void JanelaLocalizar::localiza() {
    const std::string procura = para_cp1252(txtloca_->text());
    const auto achado = localizador_.passo(para_cp1252(texto_->texto()), procura, inicio_busca_);
    if (achado) seleciona(texto_, *achado, procura.size());
    cmdok_->setText(localizador_.proximo() ? QStringLiteral("Próximo") : QStringLiteral("Localizar"));
    label2_->setText(de_cp1252(localizador_.mensagem()));
}

void JanelaLocalizar::showEvent(QShowEvent* evento) {
    if (!carregada_) {
        carregada_ = true;
        txtloca_->setText(texto_->textCursor().selectedText());
    }
    QDialog::showEvent(evento);
}

void JanelaLocalizar::reject() {
    carregada_ = false;
    localizador_ = Localizador{};
    cmdok_->setText(QStringLiteral("Localizar"));
    label2_->clear();
    QDialog::reject();
}

}  // namespace zelvo::editor
