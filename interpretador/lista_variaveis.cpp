// The rows of the variables window, read from the variable table and the text boxes.
#include "interpretador/lista_variaveis.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "expressoes/contexto.h"
#include "servicos/tela_texto.h"

namespace zelvo {

namespace {

// The numeric loop below starts at index presets + 1, so numeric slots 1 to 5 never get a row even
// when they hold a value.
constexpr int presets = 5;  // ARD_LEITURA_2..6: not declared by the program

std::string entre_aspas(const std::string& texto) { return "\"" + texto + "\""; }

// As ESCREVA shows it.
std::string numero(const Decimal& valor) { return como_na_tela(valor.texto_aparado()); }

// Turns an array's stored dimension into a row count: truncated toward zero and clamped to
// 0..max_elementos, so 3.7 gives 3 and -2 gives 0. A NaN or infinite dimension gives 0, so that
// array adds no rows.
int dimensao(const Decimal& d) {
    const double v = d.para_double();
    return std::isfinite(v) ? std::clamp(static_cast<int>(v), 0, TabelaVariaveis::max_elementos) : 0;
}

}  // namespace

std::vector<LinhaVariavel> lista_variaveis(Contexto& contexto, const std::vector<LinhaVariavel>& anterior) {
    const TabelaVariaveis& t = contexto.variaveis;
    std::vector<LinhaVariavel> linhas;
    const std::string numerico = "numérico", caractere = "caractere";
    for (int i = presets + 1; i <= t.qtd_numericas; ++i) {
        const auto s = static_cast<std::size_t>(i);
        linhas.push_back({t.nomes_numericas[s], numerico, numero(t.valores_numericas[s])});
    }
    for (int i = 1; i <= t.qtd_caracteres; ++i) {
        const auto s = static_cast<std::size_t>(i);
        linhas.push_back({t.nomes_caracteres[s], caractere, entre_aspas(t.valores_caracteres[s])});
    }
    for (int a = 1; a <= t.qtd_arranjos_numericos; ++a) {
        const auto s = static_cast<std::size_t>(a);
        for (int e = 1; e <= dimensao(t.dimensoes_arranjos_numericos[s]); ++e)
            linhas.push_back({t.nomes_arranjos_numericos[s] + "[" + std::to_string(e) + "]", numerico,
                              numero(t.elementos_numericos[s][static_cast<std::size_t>(e)])});
    }
    for (int a = 1; a <= t.qtd_arranjos_caracteres; ++a) {
        const auto s = static_cast<std::size_t>(a);
        for (int e = 1; e <= dimensao(t.dimensoes_arranjos_caracteres[s]); ++e)
            linhas.push_back({t.nomes_arranjos_caracteres[s] + "[" + std::to_string(e) + "]", caractere,
                              entre_aspas(t.elementos_caracteres[s][static_cast<std::size_t>(e)])});
    }
    // The count is capped at max_caixas so that the index never passes the box table, whatever
    // qtd_caixas holds.
    const int caixas = std::min(contexto.qtd_caixas, Contexto::max_caixas);
    for (int i = 1; i <= caixas; ++i) {
        const CaixaTexto& caixa = contexto.caixas[static_cast<std::size_t>(i)];
        // The screen text is asked for only when the callback is set and the box is one of the
        // first 20; otherwise the row shows an empty text between quotes.
        const std::string texto = contexto.texto_da_caixa && i <= 20 ? contexto.texto_da_caixa(i) : std::string();
        linhas.push_back({caixa.nome, "caixa de texto", entre_aspas(texto)});
    }

    // Maps each previous row's name to its value, pointing into `anterior`, which outlives this
    // call. With a repeated name, emplace keeps the first. Only the name is matched, not the type,
    // so with an empty `anterior` (the first step) every row is marked.
    std::unordered_map<std::string, const std::string*> antes;
    for (const LinhaVariavel& l : anterior) antes.emplace(l.nome, &l.valor);
    for (LinhaVariavel& l : linhas) {
        const auto achado = antes.find(l.nome);
        l.mudou = achado == antes.end() || *achado->second != l.valor;
    }
    return linhas;
}

}  // namespace zelvo
