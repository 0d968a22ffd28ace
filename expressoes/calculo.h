#pragma once
// The arithmetic of one parenthesis-free group: numbers, signs and the operators ^ * / \ MOD + -.

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zelvo {

// One piece of a group: a number (a constant, or a value filled in at evaluation time) or an
// operator character: ^ * / \ % + - (% is MOD, \ the integer quotient).
struct PecaCalculo {
    bool operador = false;
    char simbolo = 0;
    double numero = 0;
    int valor = -1;  // index of a value supplied at evaluation, or -1 for the constant `numero`
};

// A group parsed once into postfix form with the language's precedence:
// ^ (left to right), then unary signs, then * /, then \, then MOD, then + -.
class ProgramaCalculo {
public:
    // nullopt when the pieces do not form an expression.
    static std::optional<ProgramaCalculo> compila(std::span<const PecaCalculo> pecas);

    // Any failure (division by zero, invalid power, integer operands outside 32 bits, a result
    // beyond the double range) throws run_time.
    double executa(std::span<const double> valores) const;

    // The same with each supplied value asked of `valor(index)` when its turn comes, on a stack of
    // `profundidade()` entries the caller provides.
    template <typename Valor>
    double roda(Valor&& valor, double* pilha) const;

    static constexpr int pilha_fixa = 32;  // the stack a caller keeps for most groups
    int profundidade() const { return profundidade_; }

private:
    [[noreturn]] static void falha_aritmetica();
    static double finito(double v) {
        if (!std::isfinite(v)) falha_aritmetica();
        return v;
    }
    // Operand of \ and MOD: rounded half to even, within 32 bits. Below 2^52 adding and taking
    // away 2^52 rounds to a whole number exactly as nearbyint does in the default rounding mode,
    // without the library call; anything larger (or NaN) is out of range anyway.
    static std::int64_t inteiro32(double v) {
        if (!(std::fabs(v) < 0x1p52)) falha_aritmetica();
        const double r = v >= 0 ? (v + 0x1p52) - 0x1p52 : (v - 0x1p52) + 0x1p52;
        if (!(r >= -2147483648.0 && r <= 2147483647.0)) falha_aritmetica();
        return static_cast<std::int64_t>(r);
    }

    // A binary operator takes its right operand from the stack, or, fused with the push that
    // would have come right before it, straight from a supplied value or a constant.
    enum class Op : std::uint8_t {
        Constante, Valor, Negativo,
        Soma, SomaValor, SomaConstante, Subtracao, SubtracaoValor, SubtracaoConstante,
        Produto, ProdutoValor, ProdutoConstante, Quociente, QuocienteValor, QuocienteConstante,
        QuocienteInteiro, QuocienteInteiroValor, QuocienteInteiroConstante,
        Resto, RestoValor, RestoConstante, Potencia, PotenciaValor, PotenciaConstante
    };
    static double soma(double a, double b) { return finito(a + b); }
    static double subtracao(double a, double b) { return finito(a - b); }
    static double produto(double a, double b) { return finito(a * b); }
    static double quociente(double a, double b) {
        if (b == 0) falha_aritmetica();
        return finito(a / b);
    }
    static double quociente_inteiro(double a, double b) {
        const std::int64_t x = inteiro32(a), y = inteiro32(b);
        if (y == 0) falha_aritmetica();
        return static_cast<double>(x / y);
    }
    static double resto(double a, double b) {
        const std::int64_t x = inteiro32(a), y = inteiro32(b);
        if (y == 0) falha_aritmetica();
        return static_cast<double>(x % y);
    }
    static double potencia(double a, double b) {
        if (a < 0 && b != std::floor(b)) falha_aritmetica();
        return finito(std::pow(a, b));
    }
    struct Instrucao {
        Op op;
        int valor;
        double numero;
    };
    std::vector<Instrucao> codigo_;
    int profundidade_ = 0;
};

// Each binary operator in its three forms: right operand popped, supplied, or constant.
#define ZELVO_CALCULO_BINARIO(OP, funcao)                                              \
    case Op::OP: topo = funcao(*--abaixo, topo); break;                                \
    case Op::OP##Valor: topo = funcao(topo, valor(in.valor)); break;                   \
    case Op::OP##Constante: topo = funcao(topo, in.numero); break;

template <typename Valor>
double ProgramaCalculo::roda(Valor&& valor, double* pilha) const {
    // One switch for every instruction. The top of the stack stays in `topo`, the entries below
    // it in `pilha` (the first push parks a meaningless entry there, hence `profundidade` places).
    double topo = 0;
    double* abaixo = pilha;  // next free entry below the top
    for (const Instrucao& in : codigo_) {
        switch (in.op) {
        case Op::Constante: *abaixo++ = topo; topo = in.numero; break;
        case Op::Valor: *abaixo++ = topo; topo = valor(in.valor); break;
        case Op::Negativo: topo = -topo; break;
        ZELVO_CALCULO_BINARIO(Soma, soma)
        ZELVO_CALCULO_BINARIO(Subtracao, subtracao)
        ZELVO_CALCULO_BINARIO(Produto, produto)
        ZELVO_CALCULO_BINARIO(Quociente, quociente)
        ZELVO_CALCULO_BINARIO(QuocienteInteiro, quociente_inteiro)
        ZELVO_CALCULO_BINARIO(Resto, resto)
        ZELVO_CALCULO_BINARIO(Potencia, potencia)
        default: __builtin_unreachable();  // every instruction is one of the above
        }
    }
    return topo == 0 ? 0.0 : topo;  // no negative zero
}

#undef ZELVO_CALCULO_BINARIO

}  // namespace zelvo
