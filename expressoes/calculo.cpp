// Parsing and evaluation of a group's arithmetic.
#include "expressoes/calculo.h"

#include <cmath>
#include <limits>

#include "expressoes/erros.h"

namespace zelvo {

namespace {

// Recursive-descent parser over one group's pieces that emits postfix code through a callback: an
// operand as e(0, true) while pos_ still points at it, a binary operator after both its operands,
// and 'n' after the operand of a negation.
class Analisador {
public:
    explicit Analisador(std::span<const PecaCalculo> pecas) : pecas_(pecas) {}

    template <typename Emite>
    bool analisa(Emite&& emite) {
        if (!soma(emite)) return false;
        // The parse succeeds only if every piece was used: with the pieces 2 3 it stops after 2
        // and is refused.
        return pos_ == pecas_.size();
    }

private:
    bool eh(char simbolo) const {
        return pos_ < pecas_.size() && pecas_[pos_].operador && pecas_[pos_].simbolo == simbolo;
    }

    // One left-associative level: it parses the tighter level, then, while the next operator is in
    // `simbolos`, takes another operand and emits the operator, so 8-3-2 gives 8 3 - 2 - and is 3.
    template <typename Emite>
    bool binario(Emite& emite, bool (Analisador::*inferior)(Emite&), const char* simbolos) {
        if (!(this->*inferior)(emite)) return false;
        while (pos_ < pecas_.size() && pecas_[pos_].operador) {
            const char s = pecas_[pos_].simbolo;
            bool aceito = false;
            for (const char* p = simbolos; *p; ++p) aceito = aceito || *p == s;
            if (!aceito) break;
            ++pos_;
            if (!(this->*inferior)(emite)) return false;
            emite(s, false);
        }
        return true;
    }

    // Levels from loosest to tightest are + and -, then %, then the backslash, then * and /; so
    // 7%3*2 is 7%6, which is 1.
    template <typename Emite> bool soma(Emite& e) { return binario(e, &Analisador::resto<Emite>, "+-"); }
    template <typename Emite> bool resto(Emite& e) { return binario(e, &Analisador::inteira<Emite>, "%"); }
    template <typename Emite> bool inteira(Emite& e) { return binario(e, &Analisador::produto<Emite>, "\\"); }
    template <typename Emite> bool produto(Emite& e) { return binario(e, &Analisador::unario<Emite>, "*/"); }

    // A prefix sign binds looser than ^: -2^2 parses as 2 2 ^ n, which is -4, and a '+' emits
    // nothing.
    template <typename Emite>
    bool unario(Emite& e) {
        if (eh('-') || eh('+')) {
            const char s = pecas_[pos_++].simbolo;
            if (!unario(e)) return false;
            if (s == '-') e('n', false);
            return true;
        }
        return potencia(e);
    }

    template <typename Emite>
    bool potencia(Emite& e) {
        if (!primario(e)) return false;
        // The loop makes ^ left-associative: 2^3^2 is (2^3)^2, which is 64.
        while (eh('^')) {
            ++pos_;
            if (!expoente(e)) return false;
            e('^', false);
        }
        return true;
    }

    // A sign may follow the power operator directly: 2^-2 is 0.25.
    template <typename Emite>
    bool expoente(Emite& e) {
        if (eh('-') || eh('+')) {
            const char s = pecas_[pos_++].simbolo;
            if (!expoente(e)) return false;
            if (s == '-') e('n', false);
            return true;
        }
        return primario(e);
    }

    template <typename Emite>
    bool primario(Emite& e) {
        // An operator, or the end of the pieces, where an operand is due fails the whole parse.
        if (pos_ >= pecas_.size() || pecas_[pos_].operador) return false;
        // Emitted before pos_ moves on, because compila's callback reads the operand at
        // analisador.pos_; that is why pos_ is public.
        e(0, true);
        ++pos_;
        return true;
    }

public:
    std::size_t pos_ = 0;

private:
    std::span<const PecaCalculo> pecas_;
};

}  // namespace

void ProgramaCalculo::falha_aritmetica() { falha(erro::run_time); }

std::optional<ProgramaCalculo> ProgramaCalculo::compila(std::span<const PecaCalculo> pecas) {
    ProgramaCalculo programa;
    Analisador analisador(pecas);
    // Running stack height of the emitted code; profundidade_ keeps its maximum and counts a push
    // even when it is later fused into an operator.
    int altura = 0;
    auto emite = [&](char simbolo, bool operando) {
        if (operando) {
            const PecaCalculo& p = pecas[analisador.pos_];
            if (p.valor >= 0) programa.codigo_.push_back({Op::Valor, p.valor, 0});
            else programa.codigo_.push_back({Op::Constante, -1, p.numero});
            programa.profundidade_ = std::max(programa.profundidade_, ++altura);
            return;
        }
        Op op = Op::Soma;
        switch (simbolo) {
        case 'n': programa.codigo_.push_back({Op::Negativo, -1, 0}); return;
        case '+': op = Op::Soma; break;
        case '-': op = Op::Subtracao; break;
        case '*': op = Op::Produto; break;
        case '/': op = Op::Quociente; break;
        case '\\': op = Op::QuocienteInteiro; break;
        case '%': op = Op::Resto; break;
        case '^': op = Op::Potencia; break;
        default: break;
        }
        // A binary operator pops two values and pushes one, a net fall of one; a negation returned
        // above leaves the height unchanged.
        --altura;
        // The instruction just before a binary operator gives its right operand: a push of a
        // value or a constant joins the operator (the forms follow each operator in Op).
        Instrucao& direita = programa.codigo_.back();
        if (direita.op == Op::Valor || direita.op == Op::Constante) {
            const int forma = direita.op == Op::Valor ? 1 : 2;
            // With each operator in Op followed by its value form and then its constant form, X+2
            // becomes Valor 0 followed by Soma+2 holding 2, one instruction instead of two.
            direita.op = static_cast<Op>(static_cast<int>(op) + forma);
            return;
        }
        programa.codigo_.push_back({op, -1, 0});
    };
    // No pieces, a parse failure or leftover pieces give no program; what that means is left to
    // the caller.
    if (pecas.empty() || !analisador.analisa(emite)) return std::nullopt;
    return programa;
}

double ProgramaCalculo::executa(std::span<const double> valores) const {
    auto valor = [&](int i) { return valores[static_cast<std::size_t>(i)]; };
    // Groups are short: a fixed stack, left uninitialised (every entry is written before it is
    // read), keeps allocation and clearing off the hot path.
    if (profundidade_ > pilha_fixa) {
        std::vector<double> grande(static_cast<std::size_t>(profundidade_));
        return roda(valor, grande.data());
    }
    double fixa[pilha_fixa];
    return roda(valor, fixa);
}

}  // namespace zelvo
