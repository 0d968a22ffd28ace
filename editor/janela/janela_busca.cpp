// The half the find and replace windows share.
#include "editor/janela/janela_busca.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/janela/area_texto.h"
#include "editor/janela/conversao.h"

namespace zelvo::editor {

// `inicio_busca` is held by reference. The editor sets it from the caret before showing either
// window, and both windows read and move the same value. The dialog is non-modal with a fixed
// size, a title and a close button only, so the text stays editable while it is open.
JanelaBusca::JanelaBusca(const QString& nome, const QString& titulo, AreaTexto* texto, std::size_t& inicio_busca,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      texto_(texto),
      inicio_busca_(inicio_busca),
      txtloca_(new QLineEdit(this)),
      cmdok_(new QPushButton(QStringLiteral("Localizar"), this)),
      label2_(new QLabel(this)),
      grade_(new QGridLayout(this)) {
    setObjectName(nome);
    setWindowTitle(titulo);
    setModal(false);
    txtloca_->setObjectName(QStringLiteral("txtloca"));
    cmdok_->setObjectName(QStringLiteral("cmdok"));
    cmdok_->setAutoDefault(false);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));

    grade_->addWidget(new QLabel(QStringLiteral("Texto a localizar:"), this), 0, 0);
    grade_->addWidget(txtloca_, 1, 0);
    grade_->addWidget(cmdok_, 1, 1);
    txtloca_->setMinimumWidth(260);

    // The filter sends Enter on cmdok to eventFilter, which clicks it once and stops the key
    // there.
    cmdok_->installEventFilter(this);
    connect(cmdok_, &QPushButton::clicked, this, &JanelaBusca::localiza);
    // After a search started from the box, the focus moves to cmdok, so the next Enter repeats the
    // search through eventFilter.
    connect(txtloca_, &QLineEdit::returnPressed, this, [this] {
        localiza();
        cmdok_->setFocus();
    });
}

// The message spans both grid columns on the row the window gives. The fixed-size constraint makes
// the dialog take its layout's size hint, so it cannot be resized by hand. This must be the last
// layout step.
void JanelaBusca::fecha_grade(int linha_mensagem) {
    grade_->addWidget(label2_, linha_mensagem, 0, 1, 2);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void JanelaBusca::mostra_passo(std::optional<std::size_t> achado, std::size_t tamanho, bool proximo,
                               std::string_view mensagem) {
    // With no match, the selection is left as it is, but the caption and the message are still
    // updated. The match is selected with the anchor at its start.
    if (achado) {
        QTextCursor cursor = texto_->textCursor();
        cursor.setPosition(static_cast<int>(*achado));
        cursor.setPosition(static_cast<int>(*achado + tamanho), QTextCursor::KeepAnchor);
        texto_->setTextCursor(cursor);
    }
    cmdok_->setText(proximo ? QStringLiteral("Próximo") : QStringLiteral("Localizar"));
    label2_->setText(de_cp1252(mensagem));
}

void JanelaBusca::showEvent(QShowEvent* evento) {
    // Only the first showing since the last unload copies the text area's selection into the
    // search box and calls carrega. Later showings keep the window's state.
    if (!carregada_) {
        carregada_ = true;
        txtloca_->setText(texto_->textCursor().selectedText());
        carrega();
    }
    QDialog::showEvent(evento);
}

bool JanelaBusca::eventFilter(QObject* objeto, QEvent* evento) {
    // Enter in the search text presses cmdok and leaves the focus there: Enter on cmdok presses
    // it again, for the next match. It is no default button, or Enter in the search text would
    // press it a second time.
    if (objeto == cmdok_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            cmdok_->click();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void JanelaBusca::reject() {
    // The flag is cleared before descarrega, so the next showing counts as a fresh load.
    carregada_ = false;
    descarrega();
    QDialog::reject();
}

}  // namespace zelvo::editor
