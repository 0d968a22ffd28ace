// Whole numbers by halves to even, and the leading number of a text.
#include "placas/numeros.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zelvo::placas {

std::optional<int> inteiro_par(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    // std::nearbyint follows the current rounding mode, which is to-nearest-even unless changed.
    const double r = std::nearbyint(v);
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(r);
}

double valor_inicial(std::string_view texto) {
    std::string limpo;
    for (char c : texto)
        if (c != ' ' && c != '\t' && c != '\n') limpo += c;
    std::size_t i = 0;
    auto digitos = [&] {
        const std::size_t inicio = i;
        while (i < limpo.size() && limpo[i] >= '0' && limpo[i] <= '9') ++i;
        return i > inicio;
    };
    if (i < limpo.size() && (limpo[i] == '+' || limpo[i] == '-')) ++i;
    bool algum = digitos();
    if (i < limpo.size() && limpo[i] == '.') {
        ++i;
        algum = digitos() || algum;
    }
    if (!algum) return 0;
    std::size_t fim = i;
    if (i < limpo.size() && (limpo[i] == 'E' || limpo[i] == 'e')) {
        ++i;
        if (i < limpo.size() && (limpo[i] == '+' || limpo[i] == '-')) ++i;
        if (digitos()) fim = i;
    }
    std::string numero = limpo.substr(0, fim);
    if (numero[0] == '+') numero.erase(0, 1);
    double v = 0;
    const auto r = std::from_chars(numero.data(), numero.data() + numero.size(), v);
    if (r.ec == std::errc::result_out_of_range) return numero[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    return v;
}

}  // namespace zelvo::placas
