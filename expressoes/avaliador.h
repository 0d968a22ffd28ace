#pragma once
// Numeric expressions: the textual reduction group by group (the reference), and its compiled
// form, built once per expression text and run, which must give the same results.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "expressoes/calculo.h"
#include "expressoes/contexto.h"
#include "expressoes/decimal.h"
#include "expressoes/erros.h"

namespace zelvo {

// The value of a numeric expression as written in a statement.
Decimal avaliacao(Contexto& contexto, std::string_view texto);

// The reference: rewrites the text innermost group first, every group's value brought back
// through 15 significant digits, exactly as the language defines it. Slow, complete.
Decimal avaliacao_referencia(Contexto& contexto, std::string_view texto);

class ExpressaoCompilada {
public:
    // `so_referencia`: nothing compiled, every value by the reference.
    explicit ExpressaoCompilada(std::string texto, bool so_referencia = false);

    // Runs the compiled form into `destino`; any failure (and any text it could not compile) is
    // left to the reference, which then reports exactly what the textual reduction reports.
    void avalia_em(Contexto& contexto, Decimal& destino) const {
        // A plain group whose names are all in their slots (most expressions of a loop) goes
        // straight to its arithmetic, inline in the statement that asks, and its value is built
        // in place: a copy of a decimal just built would wait for its stores to reach memory.
        if (simples_ && geracao_resolvida_ == contexto.variaveis.geracao) {
            try {
                if (destino.define_double15(executa_simples(contexto.variaveis))) return;
            } catch (const ErroExecucao&) {
                // The reference reports the failure exactly as the reduction meets it.
            }
            destino = avaliacao_referencia(contexto, texto_);
            return;
        }
        if (valor_constante_) {
            destino = *valor_constante_;
            return;
        }
        destino = avalia_geral(contexto);
    }
    Decimal avalia(Contexto& contexto) const {
        Decimal valor;
        avalia_em(contexto, valor);
        return valor;
    }
    // The compiled form alone: its value, or nothing when the text did not compile or the value
    // does not fit a decimal; a failure of the compiled form is thrown as it met it. `avalia`
    // leaves both of those to the reference; the differential test checks them against it.
    std::optional<Decimal> avalia_compilada(Contexto& contexto) const;

    bool compilada() const { return compilada_; }
    const std::string& texto() const { return texto_; }

private:
    struct Operando {
        enum class Tipo { Constante, Grupo, Nome } tipo = Tipo::Constante;
        double constante = 0;
        int grupo = -1;
        std::string nome;
        // Cached slot of a plain numeric scalar, valid while the table's generation is unchanged.
        mutable unsigned geracao = ~0u;
        mutable int slot = 0;
    };
    struct Grupo {
        ProgramaCalculo programa;
        std::vector<Operando> operandos;
        int funcao = -1;  // index into the function table, -1 for a plain group
    };

    Decimal avalia_geral(Contexto& contexto) const;
    bool compila();
    bool compila_grupo(const std::string& interior, int funcao);
    void converte_operando(Grupo& g, const std::string& op, std::vector<PecaCalculo>& reversa);
    double valor_do_nome(Contexto& contexto, const Operando& operando) const;
    double fecha_grupo(const Grupo& g, double r, bool ultimo) const;
    double executa(Contexto& contexto) const;
    double executa_procurando(Contexto& contexto) const;
    double executa_resolvida(const TabelaVariaveis& tabela) const;
    double executa_simples(const TabelaVariaveis& tabela) const;

    std::string texto_;
    bool compilada_ = false;
    bool tem_nomes_ = false;
    bool simples_ = false;  // compiled into one plain group with names
    std::vector<Grupo> grupos_;
    mutable std::optional<Decimal> valor_constante_;
    // The table generation in which every name of the text was found as a plain numeric scalar.
    mutable unsigned geracao_resolvida_ = ~0u;
};

}  // namespace zelvo
