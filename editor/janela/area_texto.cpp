// The editor's text area and its gutter painting.
#include "editor/janela/area_texto.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>

#include "editor/janela/numeros_linha.h"
#include "plataforma/qt/tecla_virtual.h"

namespace zelvo::editor {

namespace {
// The block's user state that marks a breakpoint (Qt's default is -1).
constexpr int estado_ponto_parada = 1;
}  // namespace

// The gutter is a child widget drawn by pinta_numeros. Without line wrap each block is one screen
// line, which the gutter's height walk depends on.
AreaTexto::AreaTexto(QWidget* parent) : QPlainTextEdit(parent), numeros_(new NumerosLinha(this)) {
    numeros_->setObjectName(QStringLiteral("numeros"));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &AreaTexto::ajusta_margem);
    connect(this, &QPlainTextEdit::updateRequest, this, &AreaTexto::atualiza_numeros);
    ajusta_margem();
}

QString AreaTexto::texto() const {
    // Blocks are separated by U+2029 there; any other character stays what it is.
    QString texto = document()->toRawText();
    // toRawText separates blocks with U+2029. Only that separator becomes "\n".
    texto.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return texto;
}

int AreaTexto::largura_numeros() const {
    int digitos = 1;
    // Example: 1234 lines give 4 digits. Fewer than 1000 still reserve 3, so the width is 12 plus
    // 3 or more digit advances.
    for (int n = std::max(1, blockCount()); n >= 10; n /= 10) ++digitos;
    return 12 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(3, digitos);
}

void AreaTexto::ajusta_margem() { setViewportMargins(largura_numeros(), 0, 0, 0); }

void AreaTexto::atualiza_numeros(const QRect& retangulo, int dy) {
    // When the text scrolls the gutter scrolls by the same amount. Otherwise only the strip that
    // was asked for is repainted.
    if (dy != 0) numeros_->scroll(0, dy);
    else numeros_->update(0, retangulo.y(), numeros_->width(), retangulo.height());
    // A request covering the whole viewport can come with a font change, so the margin is
    // recomputed.
    if (retangulo.contains(viewport()->rect())) ajusta_margem();
}

void AreaTexto::resizeEvent(QResizeEvent* evento) {
    QPlainTextEdit::resizeEvent(evento);
    const QRect r = contentsRect();
    numeros_->setGeometry(QRect(r.left(), r.top(), largura_numeros(), r.height()));
}

void AreaTexto::pinta_numeros(QPaintEvent* evento) {
    QPainter pintor(numeros_);
    pintor.fillRect(evento->rect(), QColor(240, 240, 240));
    pintor.setPen(QColor(200, 200, 200));
    pintor.drawLine(numeros_->width() - 1, evento->rect().top(), numeros_->width() - 1, evento->rect().bottom());
    pintor.setFont(font());
    const int atual = textCursor().blockNumber();
    QTextBlock bloco = firstVisibleBlock();
    // Starts at the first visible block's top in viewport coordinates and adds each block's height
    // to reach the next.
    int topo = qRound(blockBoundingGeometry(bloco).translated(contentOffset()).top());
    while (bloco.isValid() && topo <= evento->rect().bottom()) {
        const int altura = qRound(blockBoundingRect(bloco).height());
        if (bloco.isVisible() && topo + altura >= evento->rect().top()) {
            if (bloco.userState() == estado_ponto_parada) {
                const int diametro = std::max(6, fontMetrics().height() - 6);
                pintor.setRenderHint(QPainter::Antialiasing, true);
                pintor.setPen(Qt::NoPen);
                pintor.setBrush(QColor(210, 0, 0));
                pintor.drawEllipse(3, topo + (fontMetrics().height() - diametro) / 2, diametro, diametro);
                pintor.setRenderHint(QPainter::Antialiasing, false);
            }
            // The caret's line number is black and the others are grey, right-aligned 6 pixels
            // from the gutter's edge.
            pintor.setPen(bloco.blockNumber() == atual ? QColor(0, 0, 0) : QColor(128, 128, 128));
            pintor.drawText(0, topo, numeros_->width() - 6, fontMetrics().height(), Qt::AlignRight,
                            QString::number(bloco.blockNumber() + 1));
        }
        bloco = bloco.next();
        topo += altura;
    }
}

void AreaTexto::clique_numeros(int y) {
    QTextBlock bloco = firstVisibleBlock();
    int topo = qRound(blockBoundingGeometry(bloco).translated(contentOffset()).top());
    // The same walk as the painting. A y above the first visible block or below the last block
    // toggles nothing.
    while (bloco.isValid() && topo <= y) {
        const int altura = qRound(blockBoundingRect(bloco).height());
        if (bloco.isVisible() && y < topo + altura) {
            alterna_ponto_parada(bloco.blockNumber() + 1);
            return;
        }
        bloco = bloco.next();
        topo += altura;
    }
}

void AreaTexto::alterna_ponto_parada(int numero_linha) {
    QTextBlock bloco = document()->findBlockByNumber(numero_linha - 1);
    if (!bloco.isValid()) return;
    // The user state is no edit: neither the undo stack nor the modified flag see it.
    bloco.setUserState(bloco.userState() == estado_ponto_parada ? -1 : estado_ponto_parada);
    numeros_->update();
}

std::vector<int> AreaTexto::pontos_parada() const {
    std::vector<int> numeros;
    for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next())
        if (b.userState() == estado_ponto_parada) numeros.push_back(b.blockNumber() + 1);
    return numeros;
}

QTextBlock AreaTexto::ultima_visivel() const {
    QTextBlock bloco = firstVisibleBlock();
    qreal topo = blockBoundingGeometry(bloco).translated(contentOffset()).top();
    const int fundo = viewport()->height();
    // Stops at the last block whose top is still within the viewport, so a partly shown line
    // counts. If every remaining block fits, this is the text's last block.
    while (bloco.isValid() && bloco.next().isValid()) {
        topo += blockBoundingRect(bloco).height();
        if (topo > fundo) break;
        bloco = bloco.next();
    }
    return bloco;
}

bool AreaTexto::event(QEvent* evento) {
    // Ctrl+A is the editor's Abrir, not select-all: let the menu shortcut have it.
    if (evento->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(evento)->matches(QKeySequence::SelectAll)) {
        // Ignoring the override leaves the key sequence to the menu shortcut; returning true keeps
        // the base class from handling it.
        evento->ignore();
        return true;
    }
    return QPlainTextEdit::event(evento);
}

void AreaTexto::keyPressEvent(QKeyEvent* evento) {
    // Enter at the start of a marked line opens a line above it. Qt keeps the block (and its
    // mark) with the text before the caret, which is none: the mark goes along with the text.
    const QTextCursor antes = textCursor();
    // This is decided before Qt handles the key, while the caret is still in the marked block.
    const bool leva_marca = (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) &&
                            !antes.hasSelection() && antes.positionInBlock() == 0 && !antes.block().text().isEmpty() &&
                            antes.block().userState() == estado_ponto_parada;
    const int numero = antes.blockNumber();
    QPlainTextEdit::keyPressEvent(evento);
    if (!leva_marca) return;
    QTextBlock vazio = document()->findBlockByNumber(numero);
    QTextBlock seguinte = vazio.next();
    // After the key, block `numero` must be the new empty line and the marked text must be in the
    // block after it. Otherwise the mark is left where it is.
    if (!seguinte.isValid() || !vazio.text().isEmpty()) return;
    vazio.setUserState(-1);
    seguinte.setUserState(estado_ponto_parada);
    numeros_->update();
}

void AreaTexto::keyReleaseEvent(QKeyEvent* evento) {
    QPlainTextEdit::keyReleaseEvent(evento);
    // Auto-repeat releases are skipped, so one physical release gives one signal. It comes after
    // the base class, once the text has already changed.
    if (!evento->isAutoRepeat()) emit tecla_solta(plataforma::codigo_virtual(evento->key()));
}

void AreaTexto::mouseReleaseEvent(QMouseEvent* evento) {
    QPlainTextEdit::mouseReleaseEvent(evento);
    emit mouse_solto();
}

}  // namespace zelvo::editor
