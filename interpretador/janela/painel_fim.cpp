// The end panel: a title band, the message and the OK button.
#include "interpretador/janela/painel_fim.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace zelvo {

PainelFim::PainelFim(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette cores = palette();
    cores.setColor(QPalette::Window, QColor(236, 236, 236));
    cores.setColor(QPalette::WindowText, Qt::black);
    setPalette(cores);

    auto* titulo = new QLabel(QStringLiteral("Fim de execução"), this);
    titulo->setAutoFillBackground(true);
    QPalette faixa = titulo->palette();
    faixa.setColor(QPalette::Window, QColor(0, 0, 128));
    faixa.setColor(QPalette::WindowText, Qt::white);
    titulo->setPalette(faixa);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    titulo->setContentsMargins(6, 3, 6, 3);

    auto* texto = new QLabel(QStringLiteral("Programa encerrado normalmente."), this);
    texto->setAlignment(Qt::AlignCenter);
    texto->setContentsMargins(16, 12, 16, 8);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    ok_->setMinimumWidth(80);
    connect(ok_, &QPushButton::clicked, this, &PainelFim::confirmado);
    // Enter and Esc end the run whatever holds the keyboard: a click in the window takes the
    // focus from OK. Shortcuts of the panel act only while it is shown.
    for (const int tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        auto* atalho = new QShortcut(QKeySequence(tecla), this);
        atalho->setContext(Qt::WindowShortcut);
        connect(atalho, &QShortcut::activated, this, &PainelFim::confirmado);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 10);
    layout->setSpacing(0);
    layout->addWidget(titulo);
    layout->addWidget(texto);
    layout->addWidget(ok_, 0, Qt::AlignHCenter);
    adjustSize();
    hide();
}

}  // namespace zelvo
