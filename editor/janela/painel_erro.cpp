// The error panel's look and its three labels.
#include "editor/janela/painel_erro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace zelvo::editor {

PainelErro::PainelErro(const QFont& fonte_fixa, QWidget* parent)
    : QFrame(parent), lbl1_(new QLabel(this)), lbl2_(new QLabel(this)), lbl3_(new QLabel(this)) {
    setObjectName(QStringLiteral("pcterro"));
    setFrameShape(QFrame::Box);
    // A QFrame paints its palette's Window colour only when background filling is on.
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(paleta);

    auto* fechar = new QToolButton(this);
    fechar->setText(QStringLiteral("x"));
    fechar->setAutoRaise(true);
    fechar->setToolTip(QStringLiteral("Fechar"));
    fechar->setStyleSheet(QStringLiteral("QToolButton { color: rgb(255, 0, 0); font-weight: bold; "
                                         "background: rgb(224, 224, 224); padding: 0px 4px; }"));
    // Hiding keeps the labels' text; the next mostra overwrites all three.
    connect(fechar, &QToolButton::clicked, this, &QWidget::hide);

    auto* titulo = new QLabel(QStringLiteral("ERRO DE COMPILAÇÃO"), this);
    titulo->setStyleSheet(QStringLiteral("background: rgb(192, 0, 0); color: white; font-weight: bold; "
                                         "padding: 2px 6px;"));

    QFont sans = font();
    sans.setFamily(QStringLiteral("Liberation Sans"));
    sans.setPointSizeF(9);
    lbl1_->setObjectName(QStringLiteral("lbl1"));
    lbl2_->setObjectName(QStringLiteral("LBL2"));
    lbl3_->setObjectName(QStringLiteral("LBL3"));
    lbl1_->setFont(sans);
    lbl2_->setFont(sans);
    // Only this copy gets the 9.75 size; the caller's font is left as it was.
    QFont fixa = fonte_fixa;
    fixa.setPointSizeF(9.75);
    lbl3_->setFont(fixa);
    for (auto* rotulo : {lbl1_, lbl2_, lbl3_}) {
        // The student can select and copy the text. Plain text keeps a "<" or "&" from the report
        // shown as it stands, not read as markup.
        rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
        rotulo->setTextFormat(Qt::PlainText);
    }
    // A message that says what to do (a board's error 69) can be longer than the window is wide.
    lbl2_->setWordWrap(true);

    auto* barra = new QHBoxLayout;
    barra->setSpacing(0);
    barra->addWidget(fechar);
    barra->addWidget(titulo, 1);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(1, 1, 1, 6);
    coluna->setSpacing(3);
    coluna->addLayout(barra);
    for (auto* rotulo : {lbl1_, lbl2_, lbl3_}) {
        rotulo->setContentsMargins(8, 0, 8, 0);
        coluna->addWidget(rotulo);
    }
    // The panel starts hidden and appears only through mostra.
    hide();
}

// All three labels are set on every call, so nothing from an earlier error remains, and show()
// brings the panel back after a close.
void PainelErro::mostra(const QString& linha, const QString& erro, const QString& texto) {
    lbl1_->setText(linha);
    lbl2_->setText(erro);
    lbl3_->setText(texto);
    show();
}

}  // namespace zelvo::editor
