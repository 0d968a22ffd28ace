// The PME board's input frames.
#include "placas/quadro_pme.h"

#include <algorithm>

#include "placas/numeros.h"

namespace zelvo::placas {

bool analisa_quadro(std::string_view recebido, LeiturasPme& leituras) {
    // Shorter texts are not frames and leave the readings as they were.
    if (recebido.size() < 16) return false;
    const auto e = recebido.find('E');
    if (e == std::string_view::npos) return false;
    recebido.remove_prefix(e + 1);
    for (int& leitura : leituras) {
        const auto asterisco = recebido.find('*');
        // With fewer than ten fields, the readings already read change and the rest keep their
        // values.
        if (asterisco == std::string_view::npos) return true;
        const auto v = inteiro_par(valor_inicial(recebido.substr(0, asterisco)));
        // A value outside −32768..32767 keeps the old reading; a field with no number reads as 0.
        if (v && *v >= -32768 && *v <= 32767) leitura = *v;
        recebido.remove_prefix(asterisco + 1);
    }
    return true;
}

bool analisa_quadros_acumulados(std::string_view recebido, LeiturasPme& leituras) {
    bool leu = false;
    // Each piece runs from one 'E' to just before the next; pieces with ten asterisks are read in
    // order, so the latest frame wins.
    for (auto e = recebido.find('E'); e != std::string_view::npos;) {
        const auto seguinte = recebido.find('E', e + 1);
        const std::string_view quadro = recebido.substr(e, seguinte == std::string_view::npos ? seguinte : seguinte - e);
        if (std::count(quadro.begin(), quadro.end(), '*') >= 10) leu = analisa_quadro(quadro, leituras) || leu;
        e = seguinte;
    }
    // When no piece is complete, the whole text is read as a single frame.
    return leu || analisa_quadro(recebido, leituras);
}

}  // namespace zelvo::placas
