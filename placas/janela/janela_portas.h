#pragma once
// frmportas, "Portas Seriais": the list of serial ports (and virtual boards) to choose the PME
// board's port from, and the OK that takes the choice.

#include <QWidget>

#include <functional>
#include <vector>

#include "placas/janela/seletor_portas.h"
#include "placas/lista_portas.h"

class QPushButton;

namespace zelvo::placas {

class JanelaPortas : public QWidget {
public:
    // `ok` receives the choice when the OK button closes the window.
    JanelaPortas(const std::vector<PortaListada>& portas, const EscolhaPorta& atual,
                 std::function<void(const EscolhaPorta&)> ok, QWidget* pai = nullptr);

    const ModeloPortas& modelo() const { return seletor_.modelo(); }
    QComboBox* lista() const { return seletor_.lista(); }
    QLabel* rotulo() const { return seletor_.rotulo(); }
    QPushButton* botao_ok() const { return cmdok9_; }

private:
    std::function<void(const EscolhaPorta&)> ok_;
    SeletorPortas seletor_;
    QPushButton* cmdok9_;
};

}  // namespace zelvo::placas
