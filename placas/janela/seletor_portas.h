#pragma once
// SeletorPortas: the list of serial ports (and virtual boards) with the label under it that says
// the choice, as the serial port window and pmemonitor both show them. The decisions live in
// placas::ModeloPortas; this keeps the two widgets and the model in step.

#include <vector>

#include "placas/lista_portas.h"

class QComboBox;
class QLabel;
class QWidget;

namespace zelvo::placas {

class SeletorPortas {
public:
    // The list cmbporta and the label lblporta_selecionada, made children of `pai` for its layout.
    SeletorPortas(const std::vector<PortaListada>& portas, const EscolhaPorta& atual, QWidget* pai);
    SeletorPortas(const SeletorPortas&) = delete;
    SeletorPortas& operator=(const SeletorPortas&) = delete;

    const ModeloPortas& modelo() const { return modelo_; }
    QComboBox* lista() const { return lista_; }
    QLabel* rotulo() const { return rotulo_; }

private:
    ModeloPortas modelo_;
    QComboBox* lista_;
    QLabel* rotulo_;
};

}  // namespace zelvo::placas
