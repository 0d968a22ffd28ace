#pragma once
// frmportas, "Portas Seriais": the list of serial ports (and virtual boards) to choose the PME
// board's port from. The decisions live in placas::ModeloPortas; this is the widgets.

#include <QWidget>

#include <functional>
#include <vector>

#include "placas/lista_portas.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace zelvo::placas {

class JanelaPortas : public QWidget {
public:
    // `ok` receives the choice when the OK button closes the window.
    JanelaPortas(const std::vector<PortaListada>& portas, const EscolhaPorta& atual,
                 std::function<void(const EscolhaPorta&)> ok, QWidget* pai = nullptr);

    const ModeloPortas& modelo() const { return modelo_; }
    QComboBox* lista() const { return cmbporta_; }
    QLabel* rotulo() const { return lblporta_selecionada_; }
    QPushButton* botao_ok() const { return cmdok9_; }

private:
    ModeloPortas modelo_;
    std::function<void(const EscolhaPorta&)> ok_;
    QComboBox* cmbporta_;
    QLabel* lblporta_selecionada_;
    QPushButton* cmdok9_;
};

}  // namespace zelvo::placas
