#pragma once
// JanelaHxpSimulada, "Placa HXP simulada": from its opening on, the runs of this zelvo and the
// board programs it starts use the simulated HXP board instead of the USB one (ZELVO_HID in the
// process's environment, which started programs inherit), and the window sets that board's
// inputs and plugs or unplugs it through the state file that every one of them follows.

#include <QTemporaryDir>
#include <QWidget>

#include <array>

class QLabel;

namespace zelvo::placas {

class JanelaHxpSimulada : public QWidget {
public:
    explicit JanelaHxpSimulada(QWidget* pai = nullptr);

    // The state file: "ligada A1 A2 A3 D1 D2 D3 D4" or "desligada".
    QString arquivo_estado() const;

private:
    void grava();

    QTemporaryDir pasta_;
    QLabel* lblerro_ = nullptr;
    bool ligada_ = true;
    std::array<int, 7> valores_{0, 0, 0, 1, 1, 1, 1};  // A1..A3, D1..D4
};

}  // namespace zelvo::placas
