#pragma once
// The window tests wait for what they check, never for a fixed time: `espera` runs the event loop
// until the condition holds or the deadline passes. The deadline is generous because the
// sanitizer build on a busy machine runs the boards' timers many times slower.

#include <QElapsedTimer>
#include <QTest>

#include <functional>

namespace zelvo::teste {

inline bool espera(const std::function<bool()>& condicao, int ms = 20000) {
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao() && relogio.elapsed() < ms) QTest::qWait(10);
    return condicao();
}

}  // namespace zelvo::teste
