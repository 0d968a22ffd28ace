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

    enum class Op : std::uint8_t { Constante, Valor, Negativo, Soma, Subtracao, Produto, Quociente,
                                   QuocienteInteiro, Resto, Potencia };
    struct Instrucao {
        Op op;
        int valor;
        double numero;
    };
    std::vector<Instrucao> codigo_;
    int profundidade_ = 0;
};

template <typename Valor>
double ProgramaCalculo::roda(Valor&& valor, double* pilha) const {
    // One switch for every instruction: a binary operator works on the two top entries.
    double* topo = pilha;  // next free entry
    for (const Instrucao& in : codigo_) {
        switch (in.op) {
        case Op::Constante: *topo++ = in.numero; break;
        case Op::Valor: *topo++ = valor(in.valor); break;
        case Op::Negativo: topo[-1] = -topo[-1]; break;
        case Op::Soma: --topo; topo[-1] = finito(topo[-1] + topo[0]); break;
        case Op::Subtracao: --topo; topo[-1] = finito(topo[-1] - topo[0]); break;
        case Op::Produto: --topo; topo[-1] = finito(topo[-1] * topo[0]); break;
        case Op::Quociente:
            --topo;
            if (topo[0] == 0) falha_aritmetica();
            topo[-1] = finito(topo[-1] / topo[0]);
            break;
        case Op::QuocienteInteiro: {
            --topo;
            const std::int64_t x = inteiro32(topo[-1]), y = inteiro32(topo[0]);
            if (y == 0) falha_aritmetica();
            topo[-1] = static_cast<double>(x / y);
            break;
        }
        case Op::Resto: {
            --topo;
            const std::int64_t x = inteiro32(topo[-1]), y = inteiro32(topo[0]);
            if (y == 0) falha_aritmetica();
            topo[-1] = static_cast<double>(x % y);
            break;
        }
        case Op::Potencia: {
            --topo;
            const double a = topo[-1], b = topo[0];
            if (a < 0 && b != std::floor(b)) falha_aritmetica();
            topo[-1] = finito(std::pow(a, b));
            break;
        }
        default: __builtin_unreachable();  // every instruction is one of the above
        }
    }
    return pilha[0] == 0 ? 0.0 : pilha[0];  // no negative zero
}

}  // namespace zelvo
