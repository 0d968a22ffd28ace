// The port list and its label.
#include "placas/janela/seletor_portas.h"

#include <QComboBox>
#include <QLabel>

namespace zelvo::placas {

SeletorPortas::SeletorPortas(const std::vector<PortaListada>& portas, const EscolhaPorta& atual, QWidget* pai)
    : modelo_(portas, atual), lista_(new QComboBox(pai)), rotulo_(new QLabel(pai)) {
    lista_->setObjectName(QStringLiteral("cmbporta"));
    rotulo_->setObjectName(QStringLiteral("lblporta_selecionada"));
    for (const std::string& e : modelo_.entradas()) lista_->addItem(QString::fromStdString(e));
    lista_->setCurrentIndex(modelo_.texto_exibido().empty() ? -1 : 1);
    rotulo_->setText(QString::fromStdString(modelo_.rotulo()));
    // Connected after the opening's own choice of the displayed entry, which is not a pick.
    QObject::connect(lista_, &QComboBox::activated, lista_, [this](int indice) {
        modelo_.escolhe(indice);
        rotulo_->setText(QString::fromStdString(modelo_.rotulo()));
    });
}

}  // namespace zelvo::placas
