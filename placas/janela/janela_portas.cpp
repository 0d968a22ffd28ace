// The serial port window.
#include "placas/janela/janela_portas.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zelvo::placas {

JanelaPortas::JanelaPortas(const std::vector<PortaListada>& portas, const EscolhaPorta& atual,
                           std::function<void(const EscolhaPorta&)> ok, QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      modelo_(portas, atual),
      ok_(std::move(ok)),
      cmbporta_(new QComboBox(this)),
      lblporta_selecionada_(new QLabel(this)),
      cmdok9_(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("frmportas"));
    setWindowTitle(QStringLiteral("Portas Seriais"));
    setAttribute(Qt::WA_DeleteOnClose);
    cmbporta_->setObjectName(QStringLiteral("cmbporta"));
    lblporta_selecionada_->setObjectName(QStringLiteral("lblporta_selecionada"));
    cmdok9_->setObjectName(QStringLiteral("cmdok9"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Portas disponíveis:"), this));
    layout->addWidget(cmbporta_);
    layout->addWidget(lblporta_selecionada_);
    layout->addWidget(cmdok9_, 0, Qt::AlignRight);
    cmbporta_->setMinimumWidth(360);

    for (const std::string& e : modelo_.entradas()) cmbporta_->addItem(QString::fromStdString(e));
    cmbporta_->setCurrentIndex(modelo_.texto_exibido().empty() ? -1 : 1);
    lblporta_selecionada_->setText(QString::fromStdString(modelo_.rotulo()));

    // Connected after the opening's own choice of the displayed entry, which is not a pick.
    connect(cmbporta_, &QComboBox::activated, this, [this](int indice) {
        modelo_.escolhe(indice);
        lblporta_selecionada_->setText(QString::fromStdString(modelo_.rotulo()));
    });
    connect(cmdok9_, &QPushButton::clicked, this, [this] {
        if (ok_) ok_(modelo_.escolha());
        close();
    });

    adjustSize();
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

}  // namespace zelvo::placas
