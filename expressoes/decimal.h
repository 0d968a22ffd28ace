#pragma once
// Decimal: the exact numeric value of the language (96-bit integer with a decimal scale 0..28),
// plus the double <-> text conversions with 15 significant digits that expressions rely on.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo {

__extension__ typedef __int128 int128;

class Decimal {
public:
    static constexpr int escala_maxima = 28;

    constexpr Decimal() = default;
    static Decimal de_inteiro(std::int64_t valor);

    // Optional sign ('+' or '-'), digits with at most one '.', optional exponent ('E' or 'e',
    // optional sign, digits). At least one digit before the exponent. Digits beyond what 96 bits
    // and scale 28 can hold are rounded half-even (as "1.00000000000000000000000000001" -> 1).
    // nullopt when the text does not convert or the value, so rounded, reaches 2^96
    // (magnitudes above 79228162514264337593543950335).
    static std::optional<Decimal> de_texto(std::string_view texto);

    // The value of `valor` through its text with 15 significant digits (the way a double result
    // becomes a number of the language). nullopt for NaN, infinities and magnitudes past the range.
    static std::optional<Decimal> de_double15(double valor) {
        Decimal d;
        if (!d.define_double15(valor)) return std::nullopt;
        return d;
    }
    // The same into this decimal, which is left as it was when the value gives nothing (false).
    // In place, the way a loop stores into its variable: a copy of a decimal just built would
    // wait for its separate stores to reach memory.
    bool define_double15(double valor) {
        // A whole number below 10^15 is its own 15-digit text.
        if (valor > -1e15 && valor < 1e15) {
            const auto inteiro = static_cast<std::int64_t>(valor);
            // The converted whole number, not `valor`, which may be a negative zero.
            const double duplo = static_cast<double>(inteiro);
            if (duplo == valor) {
                mantissa_ = inteiro;
                escala_ = 0;
                duplo_ = duplo;
                return true;
            }
        }
        return define_double15_texto(valor);
    }

    // The value of a single-precision real through its text with 7 significant digits.
    static std::optional<Decimal> de_float7(float valor);

    // Nearest double (correctly rounded). Worked out once per value: a variable read over and
    // over in a loop converts only after each store.
    double para_double() const {
        if (duplo_ == duplo_) return duplo_;  // NaN until the first call
        // A whole number below 2^53 is exact as it stands (the most common value of a loop).
        constexpr int128 limite53 = int128{1} << 53;
        if (escala_ == 0 && mantissa_ < limite53 && mantissa_ > -limite53)
            duplo_ = static_cast<double>(static_cast<std::int64_t>(mantissa_));
        else
            duplo_ = para_double_escalado();
        return duplo_;
    }

    // The language's number-to-text rule: "-" before a negative value, one blank before a
    // non-negative one, no zero before the point of a value below 1, no trailing zeros,
    // never an exponent: " 5", "-3", " .5", "-.25", " 0", " 123.45".
    std::string texto() const;
    // The same without the leading blank of non-negative values: "5", ".5", "-.25".
    std::string texto_aparado() const;

    bool negativo() const { return mantissa_ < 0; }
    bool zero() const { return mantissa_ == 0; }
    bool inteiro() const;

    // Exact sum; when the exact result needs more than 96 bits the scale is reduced with
    // half-even rounding; nullopt when even scale 0 overflows.
    std::optional<Decimal> soma(const Decimal& outro) const {
        Decimal r = *this;
        if (!r.acrescenta(outro)) return std::nullopt;
        return r;
    }
    // The same sum into this decimal (a loop's counter steps in place); false, and this decimal
    // unchanged, when it overflows.
    bool acrescenta(const Decimal& outro) {
        if (escala_ == 0 && outro.escala_ == 0) {
            // Two whole numbers (a loop's counter and step): the exact sum needs no rescaling.
            constexpr int128 limite96 = int128{1} << 96;  // magnitudes stay below it
            const int128 s = mantissa_ + outro.mantissa_;
            if (s < limite96 && s > -limite96) {
                mantissa_ = s;
                duplo_ = std::numeric_limits<double>::quiet_NaN();
                return true;
            }
        }
        return acrescenta_escalado(outro);
    }
    Decimal negado() const;

    Decimal trunca() const;     // towards zero
    Decimal piso() const;       // largest integer not above

    // Rounds to an integer, halves to the even neighbour; nullopt outside [-2^31, 2^31-1].
    std::optional<std::int32_t> inteiro32_par() const;

    friend int compara(const Decimal& a, const Decimal& b) {  // -1, 0, 1
        if (a.escala_ == b.escala_) return a.mantissa_ < b.mantissa_ ? -1 : (a.mantissa_ > b.mantissa_ ? 1 : 0);
        return compara_escalas(a, b);
    }
    friend bool operator==(const Decimal& a, const Decimal& b) { return compara(a, b) == 0; }
    friend bool operator<(const Decimal& a, const Decimal& b) { return compara(a, b) < 0; }
    friend bool operator>(const Decimal& a, const Decimal& b) { return compara(a, b) > 0; }
    friend bool operator<=(const Decimal& a, const Decimal& b) { return compara(a, b) <= 0; }
    friend bool operator>=(const Decimal& a, const Decimal& b) { return compara(a, b) >= 0; }

    int128 mantissa() const { return mantissa_; }
    int escala() const { return escala_; }

private:
    bool define_double15_texto(double valor);
    bool acrescenta_escalado(const Decimal& outro);
    friend int compara_escalas(const Decimal& a, const Decimal& b);  // different scales
    double para_double_escalado() const;

    Decimal(int128 mantissa, int escala) : mantissa_(mantissa), escala_(escala) {}
    // `duplo` must be exactly what para_double() gives for this value.
    Decimal(int128 mantissa, int escala, double duplo) : mantissa_(mantissa), escala_(escala), duplo_(duplo) {}
    int128 mantissa_ = 0;  // |mantissa_| < 2^96
    int escala_ = 0;       // 0..28; value = mantissa_ / 10^escala_
    // para_double() once asked (it never gives NaN, which stands for "not yet"); it fits in the
    // padding after escala_, so a decimal stays 32 bytes.
    mutable double duplo_ = std::numeric_limits<double>::quiet_NaN();
};

// The exact decimal that `valor` becomes through its text with 15 significant digits (as
// Decimal::de_double15, so at most 28 decimals: 1.23456789012345E-20 gives 1.23456789E-20),
// read back as a double. Non-finite values and magnitudes past the decimal's range come back as
// the 15-digit text reads, not refused.
double arredonda15(double valor);

// A double written as the language writes a double result: up to 15 significant digits,
// trailing zeros removed, "-" or one blank in front, no zero before the point of a value below 1,
// and, when the rounded magnitude is 1E15 or more, an exponent: " 5.18470552858707E+21",
// " 1E+15", "-2.5E+100". Below 1E15 never an exponent (" .0001", " 123456789012345").
std::string texto_double15(double valor);

}  // namespace zelvo
