// The reading windows' common parts: the side menu, the document and the jumps to its headings.
#include "editor/janela/janela_documento.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

#include "plataforma/qt/pastas.h"

namespace zelvo::editor {

EntradaMenu::EntradaMenu(const QString& legenda, Destaque destaque, QWidget* parent)
    : QLabel(legenda, parent), destaque_(destaque) {
    setCursor(Qt::PointingHandCursor);
    setContentsMargins(10, 3, 10, 3);
    setAutoFillBackground(true);
    destaca(false);
}

void EntradaMenu::destaca(bool sim) {
    destacada_ = sim;
    QFont f = font();
    QPalette p = palette();
    if (destaque_ == Destaque::Sublinhado) {
        f.setBold(sim);
        f.setUnderline(sim);
        setFont(f);
    } else {
        p.setColor(QPalette::Window, sim ? QColor(255, 255, 192) : QColor(0, 0, 0, 0));
    }
    setPalette(p);
}

void EntradaMenu::enterEvent(QEnterEvent* evento) {
    destaca(true);
    QLabel::enterEvent(evento);
}

void EntradaMenu::leaveEvent(QEvent* evento) {
    destaca(false);
    QLabel::leaveEvent(evento);
}

void EntradaMenu::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) Q_EMIT clicada();
    QLabel::mouseReleaseEvent(evento);
}

JanelaDocumento::JanelaDocumento(const QString& documento, QWidget* parent)
    : QWidget(parent, Qt::Window), documento_(documento) {
    auto* lateral = new QWidget(this);
    lateral->setObjectName(QStringLiteral("menulateral"));
    lateral->setAutoFillBackground(true);
    QPalette fundo = lateral->palette();
    fundo.setColor(QPalette::Window, QColor(225, 232, 244));
    lateral->setPalette(fundo);
    lateral->setFixedWidth(210);
    menu_ = new QVBoxLayout(lateral);
    menu_->setContentsMargins(6, 12, 6, 12);
    menu_->setSpacing(2);

    texto_ = new QTextEdit(this);
    texto_->setReadOnly(true);
    // The caret of a jump is where the reader is: keep it visible in the read-only text.
    texto_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    corpo_ = new QHBoxLayout(this);
    corpo_->setContentsMargins(0, 0, 0, 0);
    corpo_->setSpacing(0);
    corpo_->addWidget(lateral);
    corpo_->addWidget(texto_, 1);
    resize(1000, 680);
}

QString JanelaDocumento::caminho_documento() const {
    return QDir(plataforma::pasta_dados(QStringLiteral("ajuda"))).filePath(documento_);
}

void JanelaDocumento::carrega() {
    QFile arquivo(caminho_documento());
    if (!arquivo.open(QIODevice::ReadOnly)) {
        texto_->clear();
        return;
    }
    texto_->setHtml(QString::fromUtf8(arquivo.readAll()));
}

void JanelaDocumento::adiciona_grupo(const QString& titulo) {
    auto* rotulo = new QLabel(titulo, menu_->parentWidget());
    QFont f = rotulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() + 1);
    rotulo->setFont(f);
    rotulo->setStyleSheet(QStringLiteral("color: rgb(0, 48, 143);"));
    rotulo->setContentsMargins(4, menu_->count() == 0 ? 0 : 14, 4, 4);
    menu_->addWidget(rotulo);
}

EntradaMenu* JanelaDocumento::adiciona_entrada(const QString& legenda) {
    auto* entrada = new EntradaMenu(legenda, EntradaMenu::Destaque::Sublinhado, menu_->parentWidget());
    menu_->addWidget(entrada);
    return entrada;
}

int JanelaDocumento::salta(const QString& titulo, int a_partir) {
    const QTextCursor achado = texto_->document()->find(titulo, a_partir);
    return achado.isNull() ? -1 : posiciona(achado.selectionStart());
}

int JanelaDocumento::salta_para_titulo(const QString& titulo) {
    for (QTextBlock bloco = texto_->document()->begin(); bloco.isValid(); bloco = bloco.next()) {
        if (bloco.blockFormat().headingLevel() > 0 &&
            bloco.text().trimmed().compare(titulo, Qt::CaseInsensitive) == 0)
            return posiciona(bloco.position());
    }
    return -1;
}

int JanelaDocumento::posiciona(int posicao) {
    // A menu entry may just have shown or hidden a column beside the text: its new width (and so
    // where each line wraps) must be in place before the scroll is worked out, or the heading
    // lands where the old layout had it.
    corpo_->activate();
    QTextCursor cursor(texto_->document());
    cursor.setPosition(posicao);
    texto_->setTextCursor(cursor);
    // From the end back to the caret, so that the heading stands at the top of the view.
    texto_->verticalScrollBar()->setValue(texto_->verticalScrollBar()->maximum());
    texto_->ensureCursorVisible();
    return posicao;
}

}  // namespace zelvo::editor
