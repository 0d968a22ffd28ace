#pragma once
// Sequenciador: carries out a board program's effects one after the other, its pauses on a
// timer, so that a 100 ms servo flash or the plug-in animation never freezes the window while
// everything the window does still happens in the order it was asked for. What is asked while
// a pause runs waits behind it.

#include <QObject>
#include <QTimer>

#include "monitores/comum/efeitos.h"

#include <deque>
#include <functional>

namespace zelvo::monitores {

class Sequenciador : public QObject {
public:
    explicit Sequenciador(QObject* pai = nullptr);

    // Runs `passo` now when nothing waits, else after everything asked before it.
    void faz(std::function<void()> passo);
    // The next step waits `ms` milliseconds more.
    void espera(int ms);
    // Queues a list of effects: their pauses as pauses, every other effect through `aplica`.
    void executa(const Efeitos& efeitos, const std::function<void(const Efeito&)>& aplica);
    // Nothing waits to be done.
    bool ocioso() const { return fila_.empty() && !relogio_.isActive(); }

private:
    struct Passo {
        std::function<void()> acao;  // none: a pause
        int ms = 0;
    };
    void anda();

    std::deque<Passo> fila_;
    QTimer relogio_;
    bool andando_ = false;
};

}  // namespace zelvo::monitores
