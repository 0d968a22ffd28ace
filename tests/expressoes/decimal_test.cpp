/*
 * Tests the exact decimal type from every side: parsing text with half-even rounding at the
 * 28-decimal scale limit and at the 96-bit mantissa limit, the printed forms with and without a
 * leading blank, ordering, sums that report overflow as an empty optional, truncation, floor,
 * negation, rounding to 32-bit integers, and conversions to and from double and float through 15
 * or 7 significant digits. Operands are built by parsing text with D or aleatorio, so every value
 * reaches the tests through de_texto. Randomized tests seed their own generators, so a failure
 * always repeats, and they check results against each other: a difference's sign against compara,
 * a+b against b+a, the three 15-digit conversions against one another, and the integer and double
 * short cuts against the general text path.
 */
#include "expressoes/decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace zelvo {
namespace {

// The largest magnitude a decimal holds; tables use it and its negation as the ends of the range,
// and one more than it is rejected.
constexpr const char* maximo = "79228162514264337593543950335";  // 2^96 - 1

// On text that does not parse, the test records a failure but goes on with a default decimal,
// which prints as " 0".
Decimal D(std::string_view s) {
    auto d = Decimal::de_texto(s);
    EXPECT_TRUE(d.has_value()) << "not a number: " << s;
    return d.value_or(Decimal());
}

// Text of an optional result, "nullopt" when there is none; keeps the tables readable.
std::string texto(const std::optional<Decimal>& d) { return d ? d->texto() : "nullopt"; }

// Expected texts are in the texto() form: a blank before non-negative values, a minus otherwise.
TEST(DecimalDeTexto, AcceptsTheNumberForms) {
    struct Caso {
        const char* entrada;
        const char* esperado;
    };
    // A zero mantissa never overflows, so "0E999999999" is zero, and an exponent far below the
    // scale limit rounds the value to zero instead of being refused; only a too-large value is
    // refused.
    const Caso casos[] = {
        {"0", " 0"},
        {"-0", " 0"},
        {"-0.000", " 0"},
        {"5", " 5"},
        {"+5", " 5"},
        {"-3", "-3"},
        {".5", " .5"},
        {"-.25", "-.25"},
        {"5.", " 5"},
        {"000123.4500", " 123.45"},
        {"1E3", " 1000"},
        {"1e+3", " 1000"},
        {"2.5E-3", " .0025"},
        {"-2.5e2", "-250"},
        {"12345E-2", " 123.45"},
        {"0.00123e5", " 123"},
        {".1e1", " 1"},
        {"0E999999999", " 0"},
        {"0.0e-999999999", " 0"},
        {"1E-999999999", " 0"},
        {"-1E-999999999", " 0"},
        {"1E-99999999999999999999999", " 0"},
        {"250500250000", " 250500250000"},
        {"0.0000000000000000000000000001", " .0000000000000000000000000001"},
        {maximo, " 79228162514264337593543950335"},
        {"-79228162514264337593543950335", "-79228162514264337593543950335"},
        {"7.9228162514264337593543950335E28", " 79228162514264337593543950335"},
        {"7.9228162514264337593543950335", " 7.9228162514264337593543950335"},
        {"0000000000000000000000000000000000000000001", " 1"},
        {"1000000000000000000000000000.0000000000000", " 1000000000000000000000000000"},
        {"100000000000000000000000000000000000000000E-20", " 1000000000000000000000"},
    };
    // A refused entry prints as "nullopt", so it fails with that text against the expected number.
    for (const auto& c : casos) EXPECT_EQ(texto(Decimal::de_texto(c.entrada)), c.esperado) << c.entrada;
}

// Any character outside sign, digits, one point and one exponent is refused, blanks and commas
// included; so is any value above maximo at either sign, however it is written.
TEST(DecimalDeTexto, RejectsMalformedAndOutOfRangeText) {
    const char* casos[] = {
        "", "+", "-", ".", "-.", "+.", "1.2.3", "..1", "1e", "1e+", "1E-", "e5", ".e5", "E",
        " 1", "1 ", "1,5", "0x10", "1e5.0", "1e1e1", "--1", "+-1", "1-", "1+1", "abc", "1_000",
        "inf", "nan", "1E5x",
        "79228162514264337593543950336", "-79228162514264337593543950336", "1e29", "8E28",
        "7.9228162514264337593543950336E28", "1E999999999", "-1E999999999",
        "1E99999999999999999999999", "100000000000000000000000000000000000000000",
    };
    for (const char* c : casos) EXPECT_FALSE(Decimal::de_texto(c).has_value()) << '"' << c << '"';
    // The embedded NUL is part of the view and counts as a bad character.
    EXPECT_FALSE(Decimal::de_texto(std::string_view("1\0", 2)).has_value());
    // Only the view is read, not what follows it in memory.
    EXPECT_EQ(texto(Decimal::de_texto(std::string_view("1.5x", 3))), " 1.5");
}

// Half-even at the scale limit: "...15" in decimals 28 and 29 rounds up to the even 2, "...25"
// stays at 2, and "...251" is past the half and gives 3.
TEST(DecimalDeTexto, RoundsExcessDigitsHalfEven) {
    struct Caso {
        const char* entrada;
        const char* esperado;
    };
    // At the 96-bit limit the last case ends in an odd 5, so ".5" would round up to one past
    // maximo and nothing is returned, while "...334.5" rounds down to the even 334.
    const Caso casos[] = {
        // Scale limit: the 29th decimal decides.
        {"0.00000000000000000000000000015", " .0000000000000000000000000002"},
        {"0.00000000000000000000000000025", " .0000000000000000000000000002"},
        {"0.000000000000000000000000000251", " .0000000000000000000000000003"},
        {"0.00000000000000000000000000005", " 0"},
        {"0.000000000000000000000000000050000000000000000000000000000000001",
         " .0000000000000000000000000001"},
        {"-0.00000000000000000000000000015", "-.0000000000000000000000000002"},
        {"1.00000000000000000000000000001", " 1"},
        {"1.00000000000000000000000000005", " 1"},
        {"1.00000000000000000000000000015", " 1.0000000000000000000000000002"},
        // A nonzero digit far past the kept ones still breaks the tie.
        {"1.0000000000000000000000000000500000000000000000001", " 1.0000000000000000000000000001"},
        {"1.0000000000000000000000000000499999999999999999999", " 1"},
        // 96-bit limit: 9.99...9 with 29 nines needs a mantissa above 2^96.
        {"9.9999999999999999999999999999", " 10"},
        {"9.9999999999999999999999999994", " 9.999999999999999999999999999"},
        {"7.92281625142643375935439503355", " 7.922816251426433759354395034"},
        {"79228162514264337593543950335.4", " 79228162514264337593543950335"},
        {"79228162514264337593543950334.5", " 79228162514264337593543950334"},
        {"79228162514264337593543950335.5", "nullopt"},
        {"79228162514264337593543950335.49999999999999", " 79228162514264337593543950335"},
        {"123456789012345678901234567890E-2", " 1234567890123456789012345678.9"},
        {"0.123456789012345678901234567890123456789", " .1234567890123456789012345679"},
    };
    // Same check as for the accepted forms: the optional's text against the expected one.
    for (const auto& c : casos) EXPECT_EQ(texto(Decimal::de_texto(c.entrada)), c.esperado) << c.entrada;
}

// Trailing zeros are stripped, so every spelling of 1.5 ends up as mantissa 15 with scale 1, and
// equal mantissa and scale mean equal value.
TEST(DecimalDeTexto, EqualValuesShareOneRepresentation) {
    const char* mesmos[] = {"1.5", "1.50", "01.5000", "15E-1", "0.15e1", "150e-2"};
    for (const char* s : mesmos) {
        Decimal d = D(s);
        EXPECT_EQ(d.mantissa(), 15) << s;
        EXPECT_EQ(d.escala(), 1) << s;
    }
    // A whole number keeps scale 0; its trailing zeros are not moved into the scale.
    EXPECT_EQ(D("100").escala(), 0);
    // Negative zero is stored exactly as zero, with mantissa 0 and scale 0.
    EXPECT_EQ(D("-0.0").mantissa(), 0);
    EXPECT_EQ(D("-0.0").escala(), 0);
}

// texto() pads non-negative values with a blank; texto_aparado() drops it. Neither writes a zero
// before the point.
TEST(DecimalTexto, FollowsTheNumberTextRule) {
    struct Caso {
        const char* entrada;
        const char* com_branco;
        const char* aparado;
    };
    const Caso casos[] = {
        {"5", " 5", "5"},
        {"-3", "-3", "-3"},
        {"0.5", " .5", ".5"},
        {"-0.25", "-.25", "-.25"},
        {"0", " 0", "0"},
        {"123.45", " 123.45", "123.45"},
        {"250500250000", " 250500250000", "250500250000"},
        {"1E20", " 100000000000000000000", "100000000000000000000"},
        {"-1E-28", "-.0000000000000000000000000001", "-.0000000000000000000000000001"},
        {"18446744073709551616.5", " 18446744073709551616.5", "18446744073709551616.5"},
        {"-7.9228162514264337593543950335", "-7.9228162514264337593543950335",
         "-7.9228162514264337593543950335"},
        {"1000000000000000000.0000000001", " 1000000000000000000.0000000001",
         "1000000000000000000.0000000001"},
    };
    // Each case is also read back from its trimmed text, which must give the same mantissa and
    // scale.
    for (const auto& c : casos) {
        Decimal d = D(c.entrada);
        EXPECT_EQ(d.texto(), c.com_branco) << c.entrada;
        EXPECT_EQ(d.texto_aparado(), c.aparado) << c.entrada;
        // The trimmed text is the round-trip form fed back to de_texto.
        auto de_volta = Decimal::de_texto(d.texto_aparado());
        ASSERT_TRUE(de_volta.has_value()) << c.entrada;
        EXPECT_EQ(de_volta->mantissa(), d.mantissa()) << c.entrada;
        EXPECT_EQ(de_volta->escala(), d.escala()) << c.entrada;
    }
    // A default-built decimal is zero.
    EXPECT_EQ(Decimal().texto(), " 0");
    // The int64 minimum comes out exact even though its negation does not fit in int64.
    EXPECT_EQ(Decimal::de_inteiro(std::numeric_limits<std::int64_t>::min()).texto(), "-9223372036854775808");
    EXPECT_EQ(Decimal::de_inteiro(std::numeric_limits<std::int64_t>::max()).texto(), " 9223372036854775807");
}

// compara gives -1, 0 or 1; each case is checked both ways round and against ==, < and >=.
TEST(DecimalCompara, OrdersByValueAcrossScalesAndSigns) {
    struct Caso {
        const char* a;
        const char* b;
        int esperado;
    };
    // Pairs such as maximo against 7.92... at scale 28 cannot both be brought to one scale within
    // 96 bits, so ordering must hold without that rescale.
    const Caso casos[] = {
        {"1.5", "1.50", 0},
        {"0", "-0", 0},
        {"2", "10", -1},
        {"-2", "-10", 1},
        {"-5", "3", -1},
        {"0", "0.0000000000000000000000000001", -1},
        {"0", "-0.0000000000000000000000000001", 1},
        {"1", "0.9999999999999999999999999999", 1},
        {"-1", "-0.9999999999999999999999999999", -1},
        {"1.0000000000000000000000000001", "1", 1},
        {maximo, "7.9228162514264337593543950335", 1},
        {"-79228162514264337593543950335", "-7.9228162514264337593543950335", -1},
        {maximo, "79228162514264337593543950334.5", 1},
        {"7922816251426433759354395033", "7922816251426433759354395033.5", -1},
        {"7922816251426433759354395034", "7922816251426433759354395033.5", 1},
        {"123456789012345678901234567.8", "123456789012345678901234567.79", 1},
        {"0.1", "0.0999999999999999999999999999", 1},
        {"100", "99.99", 1},
        // Scaled to 10 decimals the first would wrap 128 bits to 8231788544.
        {"34028236692093846346337460744", "0.8231788545", 1},
    };
    // Swapping the operands must negate the result, so both orders are asserted.
    for (const auto& c : casos) {
        Decimal a = D(c.a), b = D(c.b);
        EXPECT_EQ(compara(a, b), c.esperado) << c.a << " vs " << c.b;
        EXPECT_EQ(compara(b, a), -c.esperado) << c.b << " vs " << c.a;
        EXPECT_EQ(a == b, c.esperado == 0) << c.a << " vs " << c.b;
        EXPECT_EQ(a < b, c.esperado < 0) << c.a << " vs " << c.b;
        EXPECT_EQ(a >= b, c.esperado >= 0) << c.a << " vs " << c.b;
    }
}

// Sums whose exact result fits in 96 bits at the larger scale come out unrounded.
TEST(DecimalSoma, ExactWhenItFits) {
    struct Caso {
        const char* a;
        const char* b;
        const char* esperado;
    };
    // Doubling 7.92...335 gives 15.8456...0670 at 28 decimals, a mantissa above 2^96; one decimal
    // is dropped, and since it is a zero the sum stays exact.
    const Caso casos[] = {
        {"0.1", "0.2", " .3"},
        {"1.5", "1.5", " 3"},
        {"-1.25", "1.25", " 0"},
        {"-1.25", "0.5", "-.75"},
        {"0.0000000000000000000000000001", "-0.0000000000000000000000000002",
         "-.0000000000000000000000000001"},
        {"1", "0.0000000000000000000000000001", " 1.0000000000000000000000000001"},
        {maximo, "-1", " 79228162514264337593543950334"},
        {maximo, "-79228162514264337593543950335", " 0"},
        {"7.9228162514264337593543950335", "7.9228162514264337593543950335",
         " 15.845632502852867518708790067"},
        {"39614081257132168796771975167", "39614081257132168796771975168", " 79228162514264337593543950335"},
    };
    // Addition must commute, so each case runs in both orders.
    for (const auto& c : casos) {
        Decimal a = D(c.a), b = D(c.b);
        EXPECT_EQ(texto(a.soma(b)), c.esperado) << c.a << " + " << c.b;
        EXPECT_EQ(texto(b.soma(a)), c.esperado) << c.b << " + " << c.a;
    }
    // The result keeps one representation: 1.5 + 1.5 is the integer 3.
    auto tres = D("1.5").soma(D("1.5"));
    ASSERT_TRUE(tres.has_value());
    EXPECT_EQ(tres->escala(), 0);
    EXPECT_TRUE(tres->inteiro());
}

// When the exact sum needs more than 96 bits, decimals are dropped with half-even rounding until
// it fits; at scale 0 it overflows instead.
TEST(DecimalSoma, DropsScaleWithHalfEvenRoundingOrOverflows) {
    struct Caso {
        const char* a;
        const char* b;
        const char* esperado;
    };
    // 10 + 6E-28 is 10.0000000000000000000000000006, a 30-digit mantissa, so it drops to 27
    // decimals and .6 rounds up to ...001; 15E-28 and 25E-28 both round to ...002, the even
    // neighbour.
    const Caso casos[] = {
        {"10", "0.0000000000000000000000000001", " 10"},
        {"10", "0.0000000000000000000000000005", " 10"},
        {"10", "0.0000000000000000000000000006", " 10.000000000000000000000000001"},
        {"10", "0.0000000000000000000000000015", " 10.000000000000000000000000002"},
        {"10", "0.0000000000000000000000000025", " 10.000000000000000000000000002"},
        {"-10", "-0.0000000000000000000000000015", "-10.000000000000000000000000002"},
        {"-10", "0.0000000000000000000000000015", "-9.999999999999999999999999998"},
        {"10", "-0.0000000000000000000000000025", " 9.999999999999999999999999998"},
        {"79228162514264337593543950334", "0.5", " 79228162514264337593543950334"},
        {"79228162514264337593543950334", "0.6", " 79228162514264337593543950335"},
        {"79228162514264337593543950334", "0.5000000000000000000000000001", " 79228162514264337593543950335"},
        {maximo, "-0.5", " 79228162514264337593543950334"},
        {"79228162514264337593543950330", "4.9999999999999999999999999999", " 79228162514264337593543950335"},
        {"1000000000000000000000000000", "0.1234567890123456789", " 1000000000000000000000000000.1"},
        {"7.9228162514264337593543950335", "0.0000000000000000000000000005", " 7.922816251426433759354395034"},
        // The aligned terms differ by 2^128 - 1: a borrow runs through an equal middle word.
        {"34028236692093846346337460744", "-0.8231788545", " 34028236692093846346337460743"},
        // Overflow at scale 0.
        {maximo, "1", "nullopt"},
        {"-79228162514264337593543950335", "-1", "nullopt"},
        {maximo, "0.5", "nullopt"},
        {maximo, maximo, "nullopt"},
        {"39614081257132168796771975168", "39614081257132168796771975168", "nullopt"},
    };
    // Both operand orders must give the same text, including "nullopt" on overflow.
    for (const auto& c : casos) {
        Decimal a = D(c.a), b = D(c.b);
        EXPECT_EQ(texto(a.soma(b)), c.esperado) << c.a << " + " << c.b;
        EXPECT_EQ(texto(b.soma(a)), c.esperado) << c.b << " + " << c.a;
    }
}

// Builds a decimal from random parts spread over the whole range of mantissas and scales.
Decimal aleatorio(std::mt19937_64& g) {
    // Local 128-bit unsigned type, a compiler extension, to hold mantissas of up to 96 bits.
    __extension__ typedef unsigned __int128 uint128;
    // A width from 0 to 96 bits is chosen first, so small mantissas are as likely as large ones.
    int bits = static_cast<int>(g() % 97);
    uint128 m = (static_cast<uint128>(g()) << 64) | g();
    // Keeping the top bits of a 128-bit random value gives a number of exactly that width at most;
    // width 0 is handled apart because a shift by 128 is undefined.
    m = bits == 0 ? 0 : m >> (128 - bits);
    // Scales 0 to 28, the whole range a decimal keeps.
    int escala = static_cast<int>(g() % 29);
    // Through text so the test does not depend on internal construction paths.
    std::string digitos;
    // Decimal digits come from repeated division by ten, most significant first.
    for (uint128 v = m; v != 0; v /= 10) digitos.insert(digitos.begin(), static_cast<char>('0' + v % 10));
    if (digitos.empty()) digitos = "0";
    // A random sign is added; "-0E-n" is allowed and parses to plain zero.
    std::string texto = (g() & 1 ? "-" : "") + digitos + "E-" + std::to_string(escala);
    return D(texto);
}

// a - b must carry the sign compara gives for a against b, and a + b must equal b + a in both
// mantissa and scale.
TEST(DecimalSoma, RandomOperandsAgreeWithComparaAndCommute) {
    std::mt19937_64 g(12345);
    for (int i = 0; i < 20000; ++i) {
        Decimal a = aleatorio(g), b = aleatorio(g);
        auto dif = a.soma(b.negado());
        // Only overflow leaves no difference, which happens with both operands near opposite ends
        // of the range.
        if (!dif) continue;  // only possible near the ends of the range
        // The sign is read as -1, 0 or 1 so it can be matched against compara.
        int sinal = dif->zero() ? 0 : (dif->negativo() ? -1 : 1);
        ASSERT_EQ(sinal, compara(a, b)) << a.texto() << " - " << b.texto() << " = " << dif->texto();
        auto ab = a.soma(b), ba = b.soma(a);
        ASSERT_EQ(ab.has_value(), ba.has_value());
        if (ab) {
            ASSERT_EQ(ab->mantissa(), ba->mantissa()) << a.texto() << " + " << b.texto();
            ASSERT_EQ(ab->escala(), ba->escala()) << a.texto() << " + " << b.texto();
        }
    }
}

// trunca rounds toward zero and piso toward minus infinity, so they differ only for negative
// non-integers: -0.5 gives 0 and -1.
TEST(DecimalArredondamento, TruncaPisoNegado) {
    struct Caso {
        const char* entrada;
        const char* trunca;
        const char* piso;
        const char* negado;
    };
    const Caso casos[] = {
        {"2.7", " 2", " 2", "-2.7"},
        {"-2.7", "-2", "-3", " 2.7"},
        {"-2", "-2", "-2", " 2"},
        {"0", " 0", " 0", " 0"},
        {"0.5", " 0", " 0", "-.5"},
        {"-0.5", " 0", "-1", " .5"},
        {"-0.0000000000000000000000000001", " 0", "-1", " .0000000000000000000000000001"},
        {"7.9228162514264337593543950335", " 7", " 7", "-7.9228162514264337593543950335"},
        {"-7922816251426433759354395033.5", "-7922816251426433759354395033", "-7922816251426433759354395034",
         " 7922816251426433759354395033.5"},
        {maximo, " 79228162514264337593543950335", " 79228162514264337593543950335",
         "-79228162514264337593543950335"},
        {"-79228162514264337593543950335", "-79228162514264337593543950335", "-79228162514264337593543950335",
         " 79228162514264337593543950335"},
    };
    for (const auto& c : casos) {
        Decimal d = D(c.entrada);
        EXPECT_EQ(d.trunca().texto(), c.trunca) << c.entrada;
        EXPECT_EQ(d.piso().texto(), c.piso) << c.entrada;
        EXPECT_EQ(d.negado().texto(), c.negado) << c.entrada;
        // trunca always yields a whole number, and inteiro() holds exactly when truncation leaves
        // the value unchanged.
        EXPECT_TRUE(d.trunca().inteiro()) << c.entrada;
        EXPECT_EQ(d.inteiro(), d.trunca() == d) << c.entrada;
    }
    // Truncating a tiny negative gives plain zero, not a negative zero.
    EXPECT_FALSE(D("-0.0000000000000000000000000001").trunca().negativo());
    EXPECT_TRUE(D("1E2").inteiro());
    EXPECT_FALSE(D("1.5").inteiro());
}

// inteiro32_par rounds half to even and returns nothing when the rounded value falls outside
// int32.
TEST(DecimalArredondamento, Inteiro32ParRoundsHalvesToEven) {
    struct Caso {
        const char* entrada;
        std::optional<std::int32_t> esperado;
    };
    // 2147483647.5 rounds to the even 2147483648, which overflows, while -2147483648.5 rounds to
    // the even -2147483648, which fits; -2147483648.6 rounds past it.
    const Caso casos[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"-3.5", -4},
        {"0.5", 0},
        {"-0.5", 0},
        {"1.5", 2},
        {"2.4999999999999999999999999999", 2},
        {"2.5000000000000000000000000001", 3},
        {"-2.5000000000000000000000000001", -3},
        {"-0.4", 0},
        {"7", 7},
        {"7.9228162514264337593543950335", 8},
        {"2147483647", 2147483647},
        {"2147483647.4", 2147483647},
        {"2147483646.5", 2147483646},
        {"2147483647.5", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"-2147483648.5", std::numeric_limits<std::int32_t>::min()},
        {"-2147483648.6", std::nullopt},
        {"-2147483649", std::nullopt},
        {maximo, std::nullopt},
        {"-79228162514264337593543950335", std::nullopt},
    };
    // A nullopt expectation means no int32 result at all.
    for (const auto& c : casos) EXPECT_EQ(D(c.entrada).inteiro32_par(), c.esperado) << c.entrada;
}

// para_double must return the double nearest the exact decimal value, ties to even.
TEST(DecimalParaDouble, IsCorrectlyRounded) {
    struct Caso {
        const char* entrada;
        double esperado;
    };
    // 9007199254740993 is 2^53 + 1, midway between two doubles, so the tie goes to the even one.
    const Caso casos[] = {
        {"0", 0.0},
        {"0.1", 0.1},
        {"0.3", 0.3},
        {"-2.5", -2.5},
        {"123.45", 123.45},
        {"9007199254740991", 9007199254740991.0},
        {"9007199254740993", 9007199254740992.0},  // tie, to even
        {"9007199254740995", 9007199254740996.0},
        {"0.00000000000000000000001", 1e-23},
        {"0.0000000000000000000000000001", 1e-28},
        {"-0.0000000000000000000000000001", -1e-28},
        {"1E22", 1e22},
        {"1E28", 1e28},
        {maximo, 7.922816251426434e28},
        {"7.9228162514264337593543950335", 7.9228162514264335},
        {"3.1415926535897932384626433833", 3.141592653589793},
        {"0.1000000000000000055511151231257827", 0.1},
    };
    // Exact double equality is required, no tolerance.
    for (const auto& c : casos) EXPECT_EQ(D(c.entrada).para_double(), c.esperado) << c.entrada;
}

// de_double15 writes the double with 15 significant digits, then keeps at most 28 decimals, both
// rounded half to even.
TEST(DecimalDeDouble15, ConvertsThroughFifteenDigits) {
    struct Caso {
        double valor;
        const char* esperado;
    };
    const double um_terco = 1.0 / 3;
    // 100000000000000.5 and 100000000000001.5 sit on the sixteenth digit and round to the even
    // neighbours ...000 and ...002; 12345678901234567890 keeps 15 digits and fills the rest with
    // zeros.
    const Caso casos[] = {
        {0.0, " 0"},
        {-0.0, " 0"},
        {123.0, " 123"},
        {-999999999999999.0, "-999999999999999"},
        {2.5, " 2.5"},
        {um_terco, " .333333333333333"},
        {-um_terco, "-.333333333333333"},
        {arredonda15(um_terco) * 3, " .999999999999999"},
        {0.1 + 0.2, " .3"},
        {2.675, " 2.675"},
        {100000000000000.5, " 100000000000000"},
        {100000000000001.5, " 100000000000002"},
        {1e15, " 1000000000000000"},
        {5.18470552858707e21, " 5184705528587070000000"},
        {12345678901234567890.0, " 12345678901234600000"},
        {7.9e28, " 79000000000000000000000000000"},
        {1.23456789012345e-20, " .0000000000000000000123456789"},
        {1.5e-28, " .0000000000000000000000000002"},
        {2.5e-28, " .0000000000000000000000000002"},
        {1e-30, " 0"},
        {-1e-300, " 0"},
        {std::numeric_limits<double>::denorm_min(), " 0"},
    };
    // Expected texts include the leading blank.
    for (const auto& c : casos) EXPECT_EQ(texto(Decimal::de_double15(c.valor)), c.esperado) << c.valor;

    // Values above maximo in magnitude and non-finite values give no decimal.
    const double fora[] = {7.93e28, -1e29, 1e300, std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
    for (double v : fora) EXPECT_FALSE(Decimal::de_double15(v).has_value()) << v;
}

// de_float7 works the same way with 7 significant digits: 16777216 becomes 1.677722E7, that is
// 16777220.
TEST(DecimalDeFloat7, ConvertsThroughSevenDigits) {
    struct Caso {
        float valor;
        const char* esperado;
    };
    const Caso casos[] = {
        {0.0f, " 0"},
        {0.1f, " .1"},
        {-0.1f, "-.1"},
        {3.14159265f, " 3.141593"},
        {9999999.0f, " 9999999"},
        {16777216.0f, " 16777220"},
        {1e-30f, " 0"},
        {1.5e-28f, " .0000000000000000000000000002"},
        {1e27f, " 1000000000000000000000000000"},
    };
    // Expected texts use the texto() form with the leading blank.
    for (const auto& c : casos) EXPECT_EQ(texto(Decimal::de_float7(c.valor)), c.esperado) << c.valor;
    // 1e30 is above the decimal's range and gives nothing, like infinity and NaN.
    EXPECT_FALSE(Decimal::de_float7(1e30f).has_value());
    EXPECT_FALSE(Decimal::de_float7(std::numeric_limits<float>::infinity()).has_value());
    EXPECT_FALSE(Decimal::de_float7(std::numeric_limits<float>::quiet_NaN()).has_value());
}

// arredonda15 returns the double read back from the 15-digit text, with the same 28-decimal cap
// the decimal applies.
TEST(Arredonda15, ReadsBackTheFifteenDigitText) {
    struct Caso {
        double valor;
        double esperado;
    };
    const double um_terco = 1.0 / 3;
    // 1.23456789012345E-20 keeps only the digits up to the 28th decimal, 1.23456789E-20; the
    // largest double rounds up at 15 digits to a value beyond double and becomes infinity.
    const Caso casos[] = {
        {5.0, 5.0},
        {um_terco, 0.333333333333333},
        {-um_terco, -0.333333333333333},
        {0.1 + 0.2, 0.3},
        {arredonda15(um_terco) * 3, 0.999999999999999},
        {100000000000000.5, 100000000000000.0},
        {100000000000001.5, 100000000000002.0},
        {999999999999999.4, 999999999999999.0},
        {999999999999999.5, 1e15},
        {1e300 * 1.0000000000000002, 1e300},
        {5.184705528587072e21, 5.18470552858707e21},
        // No more than 28 decimals, as in the exact decimal.
        {1.23456789012345e-14, 1.23456789012345e-14},
        {1.23456789012345e-20, 1.23456789e-20},
        {-1.5e-28, -2e-28},
        {1e-29, 0.0},
        {std::numeric_limits<double>::denorm_min(), 0.0},
        {std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()},
    };
    // Exact double equality is required, no tolerance.
    for (const auto& c : casos) EXPECT_EQ(arredonda15(c.valor), c.esperado) << c.valor;
    // NaN passes through, and negative zero keeps its sign, unlike in the decimal.
    EXPECT_TRUE(std::isnan(arredonda15(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::signbit(arredonda15(-0.0)));
}

// texto_double15 writes 15 significant digits with no 28-decimal cap, switching to E+ notation
// once the rounded magnitude reaches 1E+15.
TEST(TextoDouble15, WritesFifteenDigitsAndExponentFromE15) {
    struct Caso {
        double valor;
        const char* esperado;
    };
    const double um_terco = 1.0 / 3;
    // 999999999999999.5 rounds at 15 digits to 1E+15, so it already prints in exponent form.
    const Caso casos[] = {
        {0.0, " 0"},
        {-0.0, " 0"},
        {5.0, " 5"},
        {-3.0, "-3"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {123.456, " 123.456"},
        {0.0001, " .0001"},
        {1.5e-20, " .000000000000000000015"},
        {um_terco, " .333333333333333"},
        {-um_terco, "-.333333333333333"},
        {0.1 + 0.2, " .3"},
        {2.0 / 3, " .666666666666667"},
        {100.0 / 3, " 33.3333333333333"},
        {123456789012345.0, " 123456789012345"},
        {999999999999999.4, " 999999999999999"},
        {100000000000000.5, " 100000000000000"},
        {999999999999999.5, " 1E+15"},
        {1e15, " 1E+15"},
        {-1e15, "-1E+15"},
        {1234567890123456.0, " 1.23456789012346E+15"},
        {5.18470552858707e21, " 5.18470552858707E+21"},
        {1e20, " 1E+20"},
        {-2.5e100, "-2.5E+100"},
        {std::numeric_limits<double>::max(), " 1.79769313486232E+308"},
    };
    // Expected texts carry the blank for non-negative values, as the decimal's texto() does.
    for (const auto& c : casos) EXPECT_EQ(texto_double15(c.valor), c.esperado) << c.valor;

    // Without a decimal cap, the smallest denormal prints 323 zeros after the point and then its
    // 15 digits.
    std::string minimo = texto_double15(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(minimo, " ." + std::string(323, '0') + "494065645841247");
}

// The three 15-digit conversions describe the same rounded number; check they agree on values
// spread over the magnitudes where all of them apply.
TEST(Conversoes15, AgreeWithEachOther) {
    // Fixed seed, so any failing value repeats.
    std::mt19937_64 g(2024);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int i = 0; i < 20000; ++i) {
        // Mantissas below ten with exponents up to 27 stay under maximo, so de_double15 must
        // always succeed.
        int expoente = static_cast<int>(g() % 62) - 34;  // 1e-34 .. 1e27
        double v = mantissa(g) * std::pow(10.0, expoente);
        if (g() & 1) v = -v;
        auto d = Decimal::de_double15(v);
        ASSERT_TRUE(d.has_value()) << v;
        double lido = arredonda15(v);
        // The decimal converted back to double must be exactly the double arredonda15 gives.
        ASSERT_EQ(d->para_double(), lido) << v;
        // arredonda15 leaves its own results unchanged.
        ASSERT_EQ(arredonda15(lido), lido) << v;
        // texto_double15 writes a double's 15 digits, past the 28th decimal if need be.
        if (std::fabs(lido) < 1e15 && std::fabs(lido) >= 1e-14) {
            ASSERT_EQ(d->texto(), texto_double15(v)) << v;
        }
        // The trimmed text of each converted decimal must parse back to an equal decimal.
        auto de_volta = Decimal::de_texto(d->texto_aparado());
        ASSERT_TRUE(de_volta.has_value());
        ASSERT_EQ(*de_volta, *d);
    }
}

// File-level 128-bit unsigned type, a compiler extension, used for the magnitude in the sum test
// below.
__extension__ typedef unsigned __int128 uint128;

// Whole numbers and short decimals take short cuts into and out of doubles, and whole numbers
// through sums; values on both sides of each cut's edge (1e15 and 2^53 for doubles, 2^96 for
// sums) must come out as the general path gives them.
TEST(DecimalInteiros, AtalhosDaoOMesmoQueOCaminhoGeral) {
    std::mt19937_64 g(77);
    // The general path: scientific notation with 14 digits after the point is 15 significant
    // digits, parsed as text.
    auto pelo_texto = [](double v) {
        char buf[40];
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
        return Decimal::de_texto(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
    };
    // Edges of the double short cuts, with their neighbours and small values.
    const double bordas[] = {1e15, 0x1p53, 1e15 - 1, 0x1p53 + 2, 999999999999999.5, 0.5, 0.0};
    for (int i = 0; i < 20000; ++i) {
        // Each value starts within a thousand of an edge.
        double v = bordas[g() % std::size(bordas)] + static_cast<double>(static_cast<int>(g() % 2001) - 1000);
        // Sometimes a random whole number of random width replaces it.
        if (g() % 3 == 0) v = static_cast<double>(g() >> (g() % 64));
        // A quarter makes the value fractional.
        if (g() % 4 == 0) v += 0.25;
        // Or a short decimal with up to 17 decimals.
        if (g() % 5 == 0) v = static_cast<double>(g() % 2000000000000000) / std::pow(10.0, static_cast<double>(g() % 18));
        if (g() & 1) v = -v;
        const auto rapido = Decimal::de_double15(v), geral = pelo_texto(v);
        // Text equality covers a refused value too, as "nullopt" on both sides.
        ASSERT_EQ(texto(rapido), texto(geral)) << v;
        // The double a value keeps from the cut is the one the general path converts to.
        if (rapido && geral) {
            // Bit equality also tells apart doubles that compare equal, such as the two zeros.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(rapido->para_double()), std::bit_cast<std::uint64_t>(geral->para_double())) << v;
        }
    }
    // The double kept for negative zero is positive zero.
    EXPECT_FALSE(std::signbit(Decimal::de_double15(-0.0)->para_double()));
    const std::int64_t limite53 = std::int64_t{1} << 53;
    // Integers around 2^53 must convert to the double that from_chars, correctly rounded, reads
    // from the same digits.
    for (std::int64_t m : {limite53 - 1, limite53, limite53 + 1, limite53 + 3, -limite53 - 1, std::int64_t{0}}) {
        const std::string t = std::to_string(m);
        double lido = 0;
        std::from_chars(t.data(), t.data() + t.size(), lido);
        EXPECT_EQ(D(t).para_double(), lido) << t;
    }
    // Sums are tested around the 96-bit limit: b is chosen so that a + b is 2^96 - 1, then y is
    // nudged by -1, 0 or +1.
    const int128 limite96 = static_cast<int128>(1) << 96;
    for (int i = 0; i < 20000; ++i) {
        const int128 a = static_cast<int128>(g() >> (g() % 64)) << (g() % 32), b = limite96 - 1 - a;
        const int128 x = g() & 1 ? -a : a, y = (g() & 1 ? -b : b) + static_cast<int128>(g() % 3) - 1;
        // Skips a nudged operand that is itself outside the range.
        if (y >= limite96 || y <= -limite96) continue;
        // Builds the decimal from a 128-bit integer through its decimal text.
        auto de = [](int128 v) {
            std::string t;
            const bool neg = v < 0;
            uint128 m = neg ? -static_cast<uint128>(v) : static_cast<uint128>(v);
            do t.insert(t.begin(), static_cast<char>('0' + static_cast<int>(m % 10))); while ((m /= 10) != 0);
            return D((neg ? "-" : "") + t);
        };
        const int128 soma = x + y;
        const auto r = de(x).soma(de(y));
        // The 128-bit sum is exact, so the decimal sum must overflow exactly when it leaves the
        // 96-bit range, and otherwise equal it.
        if (soma >= limite96 || soma <= -limite96) ASSERT_FALSE(r.has_value());
        else ASSERT_EQ(texto(r), de(soma).texto());
    }
}

// A loop stores into its variables in place: the value is the one a new decimal would get, and
// a value that gives nothing leaves the variable as it was.
TEST(DecimalNoLugar, DefineEAcrescentaComoUmDecimalNovo) {
    // Same general path; non-finite values give nothing before any text is written.
    auto pelo_texto = [](double v) -> std::optional<Decimal> {
        if (!std::isfinite(v)) return std::nullopt;
        char buf[40];
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
        return Decimal::de_texto(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
    };
    const double valores[] = {0.0, -0.0, 5, -7, 0.125, 31312531250.25, 1e15, 1e15 + 2, 0.1 + 0.2,
                              1.23456789012345e-20, 1e-30, 7.9e28, 1e30, -1e300,
                              std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (double v : valores) {
        // A value other than zero, so a define that fails is seen to leave it untouched.
        Decimal d = D("-7.5");
        // define_double15 reports whether a value was stored.
        const bool definido = d.define_double15(v);
        const auto esperado = pelo_texto(v);
        ASSERT_EQ(definido, esperado.has_value()) << v;
        // On failure the old -7.5 must remain.
        ASSERT_EQ(d.texto(), esperado ? esperado->texto() : "-7.5") << v;
        if (esperado) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(d.para_double()), std::bit_cast<std::uint64_t>(esperado->para_double())) << v;
        }
    }
    // An empty sum text marks an overflowing addition.
    const struct {
        const char *a, *b, *soma;
    } somas[] = {{"1", "2", " 3"}, {"0.1", "0.25", " .35"}, {"-3", "3", " 0"}, {"2.5", "2.5", " 5"},
                 {"79228162514264337593543950335", "1", ""}, {"-79228162514264337593543950335", "-0.5", ""}};
    for (const auto& c : somas) {
        Decimal a = D(c.a);
        const bool somou = a.acrescenta(D(c.b));
        // The first character of the expected text tells whether it is empty.
        EXPECT_EQ(somou, *c.soma != 0) << c.a << " + " << c.b;
        // A failed acrescenta leaves the first operand as it was parsed.
        EXPECT_EQ(a.texto(), somou ? std::string(c.soma) : D(c.a).texto()) << c.a << " + " << c.b;
        if (somou) {
            // The double of a value summed in place must be the double of the same value parsed
            // fresh.
            EXPECT_EQ(a.para_double(), D(a.texto_aparado()).para_double()) << c.a << " + " << c.b;
        }
    }
    Decimal x = D("1.5");
    // The operand is the target itself, so the sum must come out right even though the addend is
    // the value being changed.
    ASSERT_TRUE(x.acrescenta(x));  // the operand is the decimal itself
    EXPECT_EQ(x.texto(), " 3");
}

}  // namespace
}  // namespace zelvo
