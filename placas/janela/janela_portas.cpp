// The serial port window.
#include "placas/janela/janela_portas.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zelvo::placas {

// The window asks for a title bar only, without the usual window buttons, so OK is its way out.
JanelaPortas::JanelaPortas(const std::vector<PortaListada>& portas, const EscolhaPorta& atual,
                           std::function<void(const EscolhaPorta&)> ok, QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ok_(std::move(ok)),
      seletor_(portas, atual, this),
      cmdok9_(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("frmportas"));
    setWindowTitle(QStringLiteral("Portas Seriais"));
    // The window deletes itself when OK closes it, taking the selector and the callback with it.
    setAttribute(Qt::WA_DeleteOnClose);
    cmdok9_->setObjectName(QStringLiteral("cmdok9"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Portas disponíveis:"), this));
    // SeletorPortas built the list and the label as children of this window, so they go straight
    // into its layout.
    layout->addWidget(lista());
    layout->addWidget(rotulo());
    layout->addWidget(cmdok9_, 0, Qt::AlignRight);
    lista()->setMinimumWidth(360);

    connect(cmdok9_, &QPushButton::clicked, this, [this] {
        // The choice is read when OK is clicked, so the last pick made in the list is the one that
        // counts.
        if (ok_) ok_(modelo().escolha());
        close();
    });

    // The size is fixed first so that rect() has its final size when the window is centred.
    // Without a screen, the window stays where it is.
    adjustSize();
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

}  // namespace zelvo::placas
