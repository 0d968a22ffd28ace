#pragma once
// EntradasPlaca: the inputs of a board that exists only in the computer (the virtual PME board,
// the simulated HXP board), for a student to set by hand: a check box per digital input, a number
// box per analog input. Each control is named after its input ("D1", "A0").

#include <QWidget>

#include <functional>
#include <vector>

namespace zelvo::placas {

class EntradasPlaca : public QWidget {
public:
    struct Entrada {
        QString nome;
        int maximo = 1;   // 1: a digital input (a check box), else an analog one from 0
        int inicial = 0;
    };
    // `mudou` receives the input's name and value at every change made in the window.
    EntradasPlaca(const std::vector<Entrada>& entradas, std::function<void(const QString&, int)> mudou,
                  QWidget* pai = nullptr);
};

}  // namespace zelvo::placas
