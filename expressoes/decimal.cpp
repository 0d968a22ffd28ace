#include "expressoes/decimal.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace zelvo {

namespace {

__extension__ typedef unsigned __int128 uint128;

constexpr uint128 um = 1;
constexpr uint128 limite96 = (um << 96);  // magnitudes must stay below this

constexpr std::array<uint128, 39> potencias10 = [] {
    std::array<uint128, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// Largest magnitude that can be multiplied by 10^d and still fit in 96 bits.
constexpr std::array<uint128, Decimal::escala_maxima + 1> maximo_escalavel = [] {
    std::array<uint128, Decimal::escala_maxima + 1> l{};
    for (std::size_t d = 0; d < l.size(); ++d) l[d] = (limite96 - 1) / potencias10[d];
    return l;
}();

// Exact powers of ten as doubles (10^22 is the largest one a double holds exactly).
constexpr std::array<double, 23> potencias10_double = [] {
    std::array<double, 23> p{};
    p[0] = 1.0;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10.0;
    return p;
}();

uint128 magnitude(int128 v) { return v < 0 ? -static_cast<uint128>(v) : static_cast<uint128>(v); }

int128 com_sinal(uint128 m, bool negativo) {
    return negativo ? -static_cast<int128>(m) : static_cast<int128>(m);
}

struct Bruto {
    int128 mantissa;
    int escala;
};

// Strips trailing zeros so that each value has exactly one representation.
Bruto normaliza(uint128 m, int escala, bool negativo) {
    if (m == 0) return {0, 0};
    if (escala > 0) {
        if (m <= std::numeric_limits<std::uint64_t>::max()) {
            // 64-bit division by a constant is a multiply; 128-bit is a library call.
            auto x = static_cast<std::uint64_t>(m);
            while (escala > 0 && x % 10 == 0) {
                x /= 10;
                --escala;
            }
            m = x;
        } else {
            while (escala > 0 && m % 10 == 0) {
                m /= 10;
                --escala;
            }
        }
    }
    return {com_sinal(m, negativo), escala};
}

// 256-bit unsigned integer for the rare sums and conversions whose exact value exceeds 128 bits.
struct Largo {
    std::array<std::uint64_t, 4> p{};  // little-endian limbs

    static Largo de(uint128 v) {
        Largo l;
        l.p[0] = static_cast<std::uint64_t>(v);
        l.p[1] = static_cast<std::uint64_t>(v >> 64);
        return l;
    }
    bool zero() const { return (p[0] | p[1] | p[2] | p[3]) == 0; }
    bool impar() const { return (p[0] & 1) != 0; }
    bool cabe96() const { return p[3] == 0 && p[2] == 0 && (p[1] >> 32) == 0; }
    uint128 baixo() const { return (static_cast<uint128>(p[1]) << 64) | p[0]; }

    // Returns false when the product does not fit in 256 bits.
    bool multiplica(std::uint64_t k) {
        uint128 vai = 0;
        for (auto& limbo : p) {
            uint128 t = static_cast<uint128>(limbo) * k + vai;
            limbo = static_cast<std::uint64_t>(t);
            vai = t >> 64;
        }
        return vai == 0;
    }
    std::uint64_t divide(std::uint64_t k) {
        uint128 resto = 0;
        for (std::size_t i = p.size(); i-- > 0;) {
            uint128 t = (resto << 64) | p[i];
            p[i] = static_cast<std::uint64_t>(t / k);
            resto = t % k;
        }
        return static_cast<std::uint64_t>(resto);
    }
    void soma(const Largo& o) {
        uint128 vai = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            uint128 t = static_cast<uint128>(p[i]) + o.p[i] + vai;
            p[i] = static_cast<std::uint64_t>(t);
            vai = t >> 64;
        }
    }
    void subtrai(const Largo& o) {  // requires *this >= o
        std::uint64_t empresta = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            std::uint64_t a = p[i];
            std::uint64_t r = a - o.p[i] - empresta;
            empresta = (a < o.p[i] || (a == o.p[i] && empresta != 0)) ? 1 : 0;
            p[i] = r;
        }
    }
    void incrementa() {
        for (auto& limbo : p)
            if (++limbo != 0) break;
    }
    friend bool operator<(const Largo& a, const Largo& b) {
        for (std::size_t i = a.p.size(); i-- > 0;)
            if (a.p[i] != b.p[i]) return a.p[i] < b.p[i];
        return false;
    }
};

// Fits the exact value (magnitude + a nonzero tail below it when `resto`) / 10^escala into
// 96 bits and scale <= 28, dropping digits with half-even rounding. nullopt when scale 0
// does not fit.
std::optional<Bruto> ajusta(Largo m, bool negativo, std::int64_t escala, bool resto) {
    if (m.zero()) return Bruto{0, 0};
    if (escala < 0) {
        // A nonzero value moved left past 40 digits is far beyond 2^96.
        if (escala < -40) return std::nullopt;
        for (; escala < 0; ++escala) {
            if (!m.multiplica(10) || !m.cabe96()) return std::nullopt;
        }
        return normaliza(m.baixo(), 0, negativo);
    }
    // 2^256 < 10^78: dropping more digits than that leaves less than half a unit.
    if (escala > Decimal::escala_maxima + 80) return Bruto{0, 0};

    unsigned digito = 0;  // first dropped digit
    bool abaixo = resto;  // anything nonzero after it
    while (true) {
        if (escala <= Decimal::escala_maxima) {
            Largo candidato = m;
            if (digito > 5 || (digito == 5 && (abaixo || m.impar()))) candidato.incrementa();
            if (candidato.cabe96())
                return normaliza(candidato.baixo(), static_cast<int>(escala), negativo);
            if (escala == 0) return std::nullopt;
        }
        abaixo = abaixo || digito != 0;
        digito = static_cast<unsigned>(m.divide(10));
        --escala;
    }
}

// Decimal digits of v, most significant first; returns the count (0 writes "0").
int escreve_digitos(uint128 v, char* saida) {
    constexpr std::uint64_t bloco = 10'000'000'000'000'000'000ULL;  // 10^19
    if (v <= std::numeric_limits<std::uint64_t>::max()) {
        auto r = std::to_chars(saida, saida + 40, static_cast<std::uint64_t>(v));
        return static_cast<int>(r.ptr - saida);
    }
    int n = escreve_digitos(v / bloco, saida);
    auto baixo = static_cast<std::uint64_t>(v % bloco);
    for (int i = 18; i >= 0; --i) {
        saida[n + i] = static_cast<char>('0' + baixo % 10);
        baixo /= 10;
    }
    return n + 19;
}

// The language's number text; `branco` puts a blank in front of non-negative values.
std::string escreve_decimal(int128 mantissa, int escala, bool branco) {
    char digitos[40];
    int n = escreve_digitos(magnitude(mantissa), digitos);
    char buf[48];
    char* p = buf;
    if (mantissa < 0)
        *p++ = '-';
    else if (branco)
        *p++ = ' ';
    if (escala == 0) {
        std::memcpy(p, digitos, static_cast<std::size_t>(n));
        p += n;
    } else if (n > escala) {
        int inteiros = n - escala;
        std::memcpy(p, digitos, static_cast<std::size_t>(inteiros));
        p += inteiros;
        *p++ = '.';
        std::memcpy(p, digitos + inteiros, static_cast<std::size_t>(escala));
        p += escala;
    } else {
        *p++ = '.';
        for (int i = n; i < escala; ++i) *p++ = '0';
        std::memcpy(p, digitos, static_cast<std::size_t>(n));
        p += n;
    }
    return std::string(buf, p);
}

bool digito(char c) { return c >= '0' && c <= '9'; }

struct Cientifico {
    bool negativo = false;
    char digitos[20] = {};  // significant digits, trailing zeros removed
    int quantos = 0;        // 0 for zero
    int expoente = 0;       // of the first digit
};

// Splits to_chars scientific output ("-d.ddde+XX") into its parts.
Cientifico le_cientifico(const char* ini, const char* fim) {
    Cientifico c;
    const char* p = ini;
    if (*p == '-') {
        c.negativo = true;
        ++p;
    }
    for (; p != fim && *p != 'e'; ++p)
        if (digito(*p) && c.quantos < static_cast<int>(sizeof c.digitos)) c.digitos[c.quantos++] = *p;
    while (c.quantos > 0 && c.digitos[c.quantos - 1] == '0') --c.quantos;
    if (p != fim) {
        ++p;
        bool neg = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        int e = 0;
        for (; p != fim; ++p) e = e * 10 + (*p - '0');
        c.expoente = neg ? -e : e;
    }
    return c;
}

// The exponent part "E[sign]digits" that ends a number's text, up to `fim`; false when it is
// malformed.
bool le_expoente(const char* p, const char* fim, std::int64_t& expoente) {
    if (*p != 'e' && *p != 'E') return false;
    ++p;
    bool negativo = false;
    if (p != fim && (*p == '+' || *p == '-')) {
        negativo = *p == '-';
        ++p;
    }
    if (p == fim) return false;
    // Saturate: past this the value is 0 or out of range anyway, whatever the digit count.
    constexpr std::int64_t teto = 1'000'000'000'000'000;
    for (; p != fim; ++p) {
        if (!digito(*p)) return false;
        if (expoente < teto) expoente = expoente * 10 + (*p - '0');
    }
    if (negativo) expoente = -expoente;
    return true;
}

}  // namespace

static_assert(sizeof(Decimal) == 32, "a decimal's double fits in its padding");

Decimal Decimal::de_inteiro(std::int64_t valor) { return Decimal(valor, 0); }

std::optional<Decimal> Decimal::de_texto(std::string_view texto) {
    const char* p = texto.data();
    const char* fim = p + texto.size();
    bool negativo = false;
    if (p != fim && (*p == '+' || *p == '-')) {
        negativo = *p == '-';
        ++p;
    }

    // Keeping 31 significant digits covers the 29 a result can have plus the rounding digit;
    // anything further only matters as "nonzero or not".
    constexpr int digitos_guardados = 31;
    uint128 m = 0;
    int guardados = 0;
    bool resto = false;
    std::int64_t ajuste = 0;  // value = m * 10^(ajuste + expoente)
    bool viu_digito = false;
    bool viu_ponto = false;
    for (; p != fim; ++p) {
        char c = *p;
        if (c == '.') {
            if (viu_ponto) return std::nullopt;
            viu_ponto = true;
            continue;
        }
        if (!digito(c)) break;
        viu_digito = true;
        auto d = static_cast<unsigned>(c - '0');
        if (guardados < digitos_guardados) {
            m = m * 10 + d;
            if (m != 0) ++guardados;
            if (viu_ponto) --ajuste;
        } else {
            resto = resto || d != 0;
            if (!viu_ponto) ++ajuste;
        }
    }
    if (!viu_digito) return std::nullopt;

    std::int64_t expoente = 0;
    if (p != fim && !le_expoente(p, fim, expoente)) return std::nullopt;

    std::int64_t escala = -(ajuste + expoente);
    if (m == 0) return Decimal();
    if (!resto && escala >= 0 && escala <= escala_maxima && m < limite96) {
        Bruto b = normaliza(m, static_cast<int>(escala), negativo);
        return Decimal(b.mantissa, b.escala);
    }
    auto b = ajusta(Largo::de(m), negativo, escala, resto);
    if (!b) return std::nullopt;
    return Decimal(b->mantissa, b->escala);
}

namespace {

// The 15-significant-digit value of `valor` without going through text, for the values that
// have few decimals (most results of classroom arithmetic): the first scale s at which
// valor * 10^s comes out a whole number below 1e15. The one rounding of that product is below
// half a unit of the 15th digit, so the text would show exactly these digits.
bool decimal15_rapido(double valor, std::int64_t& mantissa, int& escala) {
    if (!(valor > -1e15 && valor < 1e15)) return false;
    for (int s = 0; s <= 15; ++s) {
        const double p = valor * potencias10_double[s];
        if (!(p > -1e15 && p < 1e15)) return false;
        const auto inteiro = static_cast<std::int64_t>(p);
        if (static_cast<double>(inteiro) == p) {
            // A product can land on a whole number one scale late (1.4142 * 10^4 falls just
            // short): drop the zeros that leaves.
            mantissa = inteiro;
            escala = s;
            while (escala > 0 && mantissa % 10 == 0) {
                mantissa /= 10;
                --escala;
            }
            return true;
        }
    }
    return false;
}

}  // namespace

bool Decimal::define_double15_texto(double valor) {
    std::int64_t mantissa = 0;
    int escala = 0;
    if (decimal15_rapido(valor, mantissa, escala)) {
        mantissa_ = mantissa;
        escala_ = escala;
        // Remembered as para_double() would work it out: both operands exact, one rounding.
        duplo_ = static_cast<double>(mantissa) / potencias10_double[static_cast<std::size_t>(escala)];
        return true;
    }
    if (!std::isfinite(valor)) return false;
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, 14);
    const auto lido = de_texto(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
    if (!lido) return false;
    *this = *lido;
    return true;
}

std::optional<Decimal> Decimal::de_float7(float valor) {
    if (valor > -1e7f && valor < 1e7f) {
        auto i = static_cast<std::int32_t>(valor);
        if (static_cast<float>(i) == valor) return Decimal(i, 0);
    }
    if (!std::isfinite(valor)) return std::nullopt;
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, 6);
    return de_texto(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

double Decimal::para_double_escalado() const {
    constexpr int128 limite53 = int128{1} << 53;
    if (mantissa_ < limite53 && mantissa_ > -limite53 && escala_ <= 22) {
        // Both operands are exact, so the IEEE quotient is the correctly rounded value.
        return static_cast<double>(static_cast<std::int64_t>(mantissa_)) / potencias10_double[escala_];
    }
    char buf[48];
    char* p = buf;
    if (mantissa_ < 0) *p++ = '-';
    p += escreve_digitos(magnitude(mantissa_), p);
    *p++ = 'e';
    *p++ = '-';
    p = std::to_chars(p, buf + sizeof buf, escala_).ptr;
    double d = 0;
    std::from_chars(buf, p, d);
    return d;
}

std::string Decimal::texto_aparado() const { return escreve_decimal(mantissa_, escala_, false); }

std::string Decimal::texto() const { return escreve_decimal(mantissa_, escala_, true); }

bool Decimal::inteiro() const {
    if (escala_ == 0) return true;
    return magnitude(mantissa_) % potencias10[escala_] == 0;
}

bool Decimal::acrescenta_escalado(const Decimal& outro) {
    const Decimal* a = this;
    const Decimal* b = &outro;
    if (a->escala_ > b->escala_) std::swap(a, b);
    int d = b->escala_ - a->escala_;
    uint128 ma = magnitude(a->mantissa_);
    if (ma <= maximo_escalavel[d]) {
        // Both terms below 2^96, so the sum cannot overflow 128 bits.
        int128 s = a->mantissa_ * static_cast<int128>(potencias10[d]) + b->mantissa_;
        uint128 ms = magnitude(s);
        if (ms < limite96) {
            const Bruto r = normaliza(ms, b->escala_, s < 0);
            *this = Decimal(r.mantissa, r.escala);
            return true;
        }
    }

    Largo la = Largo::de(ma);
    for (int i = 0; i < d; ++i) la.multiplica(10);  // < 2^96 * 10^28, far below 2^256
    Largo lb = Largo::de(magnitude(b->mantissa_));
    bool neg_a = a->mantissa_ < 0;
    bool neg_b = b->mantissa_ < 0;
    bool negativo;
    if (neg_a == neg_b) {
        la.soma(lb);
        negativo = neg_a;
    } else if (lb < la) {
        la.subtrai(lb);
        negativo = neg_a;
    } else {
        lb.subtrai(la);
        la = lb;
        negativo = neg_b;
    }
    const auto r = ajusta(la, negativo, b->escala_, false);
    if (!r) return false;
    *this = Decimal(r->mantissa, r->escala);
    return true;
}

Decimal Decimal::negado() const { return Decimal(-mantissa_, escala_); }

Decimal Decimal::trunca() const {
    if (escala_ == 0) return *this;
    return Decimal(mantissa_ / static_cast<int128>(potencias10[escala_]), 0);
}

Decimal Decimal::piso() const {
    if (escala_ == 0) return *this;
    auto p = static_cast<int128>(potencias10[escala_]);
    int128 q = mantissa_ / p;
    if (mantissa_ < 0 && q * p != mantissa_) --q;
    return Decimal(q, 0);
}

std::optional<std::int32_t> Decimal::inteiro32_par() const {
    int128 q = mantissa_;
    if (escala_ > 0) {
        uint128 p = potencias10[escala_];
        uint128 m = magnitude(mantissa_);
        uint128 qm = m / p;
        uint128 r = m % p;
        uint128 metade = p / 2;
        if (r > metade || (r == metade && (qm & 1) != 0)) ++qm;
        q = com_sinal(qm, mantissa_ < 0);
    }
    if (q < std::numeric_limits<std::int32_t>::min() || q > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(q);
}

int compara_escalas(const Decimal& a, const Decimal& b) {
    int sa = (a.mantissa_ > 0) - (a.mantissa_ < 0);
    int sb = (b.mantissa_ > 0) - (b.mantissa_ < 0);
    if (sa != sb) return sa < sb ? -1 : 1;
    if (sa == 0) return 0;

    // Compare magnitudes at the larger scale. If the smaller-scale one cannot be brought there
    // within 96 bits it already exceeds the other, which is below 2^96.
    bool a_menor = a.escala_ < b.escala_;
    const Decimal& x = a_menor ? a : b;
    const Decimal& y = a_menor ? b : a;
    int d = y.escala_ - x.escala_;
    uint128 mx = magnitude(x.mantissa_);
    uint128 my = magnitude(y.mantissa_);
    int r;
    if (mx > maximo_escalavel[d]) {
        r = 1;
    } else {
        uint128 escalado = mx * potencias10[d];
        r = escalado < my ? -1 : (escalado > my ? 1 : 0);
    }
    if (!a_menor) r = -r;
    return sa < 0 ? -r : r;
}

double arredonda15(double valor) {
    std::int64_t mantissa = 0;
    int escala = 0;
    if (decimal15_rapido(valor, mantissa, escala))
        return escala == 0 ? valor : static_cast<double>(mantissa) / potencias10_double[static_cast<std::size_t>(escala)];
    if (!std::isfinite(valor)) return valor;
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, 14);
    if (le_cientifico(buf, r.ptr).expoente < -14) {
        // The 15 digits reach past the 28th decimal, which the exact decimal cannot hold.
        return Decimal::de_texto(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)))->para_double();
    }
    double d = 0;
    auto lido = std::from_chars(buf, r.ptr, d);
    if (lido.ec == std::errc::result_out_of_range) {
        // Only rounding up past the largest double gets here; reading the text overflows.
        return std::copysign(std::numeric_limits<double>::infinity(), valor);
    }
    return d;
}

std::string texto_double15(double valor) {
    if (!std::isfinite(valor)) {
        // Not expected from expressions; keep it readable rather than failing.
        if (std::isnan(valor)) return " NaN";
        return valor < 0 ? "-Infinity" : " Infinity";
    }
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, 14);
    Cientifico c = le_cientifico(buf, r.ptr);
    if (c.quantos == 0) return " 0";

    std::string s;
    s.reserve(c.expoente < 0 ? static_cast<std::size_t>(20 - c.expoente) : 24);
    s += c.negativo ? '-' : ' ';
    const char* dig = c.digitos;
    int n = c.quantos;
    int e = c.expoente;
    if (e >= 15) {
        s += dig[0];
        if (n > 1) {
            s += '.';
            s.append(dig + 1, static_cast<std::size_t>(n - 1));
        }
        s += "E+";  // e >= 15: always two digits or more
        char eb[8];
        s.append(eb, std::to_chars(eb, eb + sizeof eb, e).ptr);
    } else if (e >= 0) {
        int inteiros = e + 1;
        if (n <= inteiros) {
            s.append(dig, static_cast<std::size_t>(n));
            s.append(static_cast<std::size_t>(inteiros - n), '0');
        } else {
            s.append(dig, static_cast<std::size_t>(inteiros));
            s += '.';
            s.append(dig + inteiros, static_cast<std::size_t>(n - inteiros));
        }
    } else {
        s += '.';
        s.append(static_cast<std::size_t>(-e - 1), '0');
        s.append(dig, static_cast<std::size_t>(n));
    }
    return s;
}

}  // namespace zelvo
