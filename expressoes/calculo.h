#pragma once
// The arithmetic of one parenthesis-free group: numbers, signs and the operators ^ * / \ MOD + -.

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

private:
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

}  // namespace zelvo
