// Parsing and evaluation of a group's arithmetic.
#include "expressoes/calculo.h"

#include <cmath>
#include <limits>

#include "expressoes/erros.h"

namespace zelvo {

namespace {

class Analisador {
public:
    explicit Analisador(std::span<const PecaCalculo> pecas) : pecas_(pecas) {}

    template <typename Emite>
    bool analisa(Emite&& emite) {
        if (!soma(emite)) return false;
        return pos_ == pecas_.size();
    }

private:
    bool eh(char simbolo) const {
        return pos_ < pecas_.size() && pecas_[pos_].operador && pecas_[pos_].simbolo == simbolo;
    }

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

    template <typename Emite> bool soma(Emite& e) { return binario(e, &Analisador::resto<Emite>, "+-"); }
    template <typename Emite> bool resto(Emite& e) { return binario(e, &Analisador::inteira<Emite>, "%"); }
    template <typename Emite> bool inteira(Emite& e) { return binario(e, &Analisador::produto<Emite>, "\\"); }
    template <typename Emite> bool produto(Emite& e) { return binario(e, &Analisador::unario<Emite>, "*/"); }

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
        if (pos_ >= pecas_.size() || pecas_[pos_].operador) return false;
        e(0, true);
        ++pos_;
        return true;
    }

public:
    std::size_t pos_ = 0;

private:
    std::span<const PecaCalculo> pecas_;
};

[[noreturn]] void falha_aritmetica() { falha(erro::run_time); }

double finito(double v) {
    if (!std::isfinite(v)) falha_aritmetica();
    return v;
}

// Operand of \ and MOD: rounded half to even, within 32 bits.
std::int64_t inteiro32(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) falha_aritmetica();
    return static_cast<std::int64_t>(r);
}

}  // namespace

std::optional<ProgramaCalculo> ProgramaCalculo::compila(std::span<const PecaCalculo> pecas) {
    ProgramaCalculo programa;
    Analisador analisador(pecas);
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
        programa.codigo_.push_back({op, -1, 0});
        --altura;
    };
    if (pecas.empty() || !analisador.analisa(emite)) return std::nullopt;
    return programa;
}

double ProgramaCalculo::executa(std::span<const double> valores) const {
    // Groups are short; a small fixed stack avoids allocation on the hot path.
    constexpr int capacidade_fixa = 32;
    double fixa[capacidade_fixa] = {};
    std::vector<double> grande;
    double* pilha = fixa;
    if (profundidade_ > capacidade_fixa) {
        grande.resize(static_cast<std::size_t>(profundidade_));
        pilha = grande.data();
    }
    int topo = 0;
    for (const Instrucao& in : codigo_) {
        switch (in.op) {
        case Op::Constante: pilha[topo++] = in.numero; continue;
        case Op::Valor: pilha[topo++] = valores[static_cast<std::size_t>(in.valor)]; continue;
        case Op::Negativo: pilha[topo - 1] = -pilha[topo - 1]; continue;
        default: break;
        }
        const double b = pilha[--topo];
        double& a = pilha[topo - 1];
        switch (in.op) {
        case Op::Soma: a = finito(a + b); break;
        case Op::Subtracao: a = finito(a - b); break;
        case Op::Produto: a = finito(a * b); break;
        case Op::Quociente:
            if (b == 0) falha_aritmetica();
            a = finito(a / b);
            break;
        case Op::QuocienteInteiro: {
            const std::int64_t x = inteiro32(a), y = inteiro32(b);
            if (y == 0) falha_aritmetica();
            a = static_cast<double>(x / y);
            break;
        }
        case Op::Resto: {
            const std::int64_t x = inteiro32(a), y = inteiro32(b);
            if (y == 0) falha_aritmetica();
            a = static_cast<double>(x % y);
            break;
        }
        case Op::Potencia:
            if (a < 0 && b != std::floor(b)) falha_aritmetica();
            a = finito(std::pow(a, b));
            break;
        default: break;
        }
    }
    return pilha[0] == 0 ? 0.0 : pilha[0];  // no negative zero
}

}  // namespace zelvo
