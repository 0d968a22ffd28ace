// Whole numbers by halves to even, and the leading number of a text.
#include "placas/numeros.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zelvo::placas {

namespace {

// from_chars leaves the value alone when a number is out of range either way: above the largest
// double or below the smallest one. The decimal order of its first significant digit tells which.
bool pequeno_demais(std::string_view numero) {
    if (numero[0] == '-') numero.remove_prefix(1);
    const std::size_t e = numero.find_first_of("eE");
    const std::string_view mantissa = numero.substr(0, e);
    const std::size_t ponto = std::min(mantissa.find('.'), mantissa.size());
    long long ordem = 0;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] < '1' || mantissa[i] > '9') continue;
        ordem = i < ponto ? static_cast<long long>(ponto - i - 1) : -static_cast<long long>(i - ponto);
        break;
    }
    long long expoente = 0;
    if (e != std::string_view::npos) {
        std::string_view texto = numero.substr(e + 1);
        const bool negativo = !texto.empty() && texto[0] == '-';
        if (!texto.empty() && (texto[0] == '-' || texto[0] == '+')) texto.remove_prefix(1);
        // Saturated: far beyond any double's exponent, and far below the overflow of long long.
        for (char c : texto) expoente = std::min(expoente * 10 + (c - '0'), 1'000'000'000'000LL);
        if (negativo) expoente = -expoente;
    }
    return ordem + expoente < 0;
}

}  // namespace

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
    if (r.ec == std::errc::result_out_of_range) {
        if (pequeno_demais(numero)) return 0;
        return numero[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    return v;
}

}  // namespace zelvo::placas
