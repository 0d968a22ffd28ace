// The board programs' sequence of effects.
#include "monitores/comum_qt/sequenciador.h"

namespace zelvo::monitores {

Sequenciador::Sequenciador(QObject* pai) : QObject(pai) {
    relogio_.setSingleShot(true);
    // A coarse timer may fire up to 5% early; a board's pause (a servo's 100 ms) must not be
    // shorter than asked.
    relogio_.setTimerType(Qt::PreciseTimer);
    connect(&relogio_, &QTimer::timeout, this, [this] { anda(); });
}

void Sequenciador::faz(std::function<void()> passo) {
    fila_.push_back({std::move(passo), 0});
    anda();
}

void Sequenciador::espera(int ms) {
    fila_.push_back({{}, ms});
    anda();
}

void Sequenciador::anda() {
    // A step that asks for more (a click handled inside a step) only queues it.
    if (andando_ || relogio_.isActive()) return;
    andando_ = true;
    while (!fila_.empty()) {
        Passo p = std::move(fila_.front());
        fila_.pop_front();
        if (!p.acao) {
            relogio_.start(p.ms);
            break;
        }
        p.acao();
    }
    andando_ = false;
}

void Sequenciador::executa(const Efeitos& efeitos, const std::function<void(const Efeito&)>& aplica) {
    for (const Efeito& e : efeitos) {
        if (e.tipo == Efeito::Tipo::Espera)
            espera(e.numero);
        else
            faz([aplica, e] { aplica(e); });
    }
}

}  // namespace zelvo::monitores
