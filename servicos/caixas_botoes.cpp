// Declarations of text boxes and command buttons, their rectangles and the Enter order of boxes.
#include "servicos/caixas_botoes.h"

#include <string>

#include "expressoes/contexto.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "expressoes/variaveis.h"

namespace zelvo {

namespace {

// Reads an operand from left to right, one delimited piece at a time; a missing delimiter is the
// declaration's syntax error.
class Leitor {
public:
    Leitor(std::string_view texto, erro::Codigo codigo) : texto_(texto), codigo_(codigo) {}

    // The text up to the next `delimitador`, which is passed over.
    std::string_view ate(char delimitador) {
        const auto p = texto_.find(delimitador, posicao_);
        if (p == std::string_view::npos) falha(codigo_);
        const std::string_view parte = texto_.substr(posicao_, p - posicao_);
        posicao_ = p + 1;
        return parte;
    }
    double numero_ate(char delimitador) { return visao_numerica(ate(delimitador)).para_double(); }

private:
    std::string_view texto_;
    erro::Codigo codigo_;
    std::size_t posicao_ = 0;
};

// The declared name: the text before the first blank. Without a blank there is no name apart
// from the rest, which is the declaration's syntax error.
std::string nome_declarado(std::string_view argumento, erro::Codigo codigo) {
    const std::string_view texto = apara_esquerda(argumento);
    const auto branco = texto.find(' ');
    if (branco == std::string_view::npos) falha(codigo);
    return std::string(texto.substr(0, branco));
}

// The rectangle (row 1, column 1, row 2, column 2) of the text grid: from the top of row 1 to
// the bottom of row 2, from the left of column 1 to the middle of column 2.
plataforma::RetanguloCelulas retangulo_de(double linha1, double coluna1, double linha2, double coluna2) {
    return {linha1 - 1, coluna1 - 1, linha2, coluna2 - 0.5};
}

}  // namespace

int Caixa_de_texto(Contexto& contexto, std::string_view argumento) {
    // The table has no room for more; refusing keeps every entry as it was.
    if (contexto.qtd_caixas >= Contexto::max_caixas) falha(erro::excesso_variaveis);
    std::string nome = nome_declarado(argumento, erro::sintaxe_caixa_texto);
    Leitor leitor(argumento, erro::sintaxe_caixa_texto);
    leitor.ate('(');
    const double linha1 = leitor.numero_ate(',');
    const double coluna1 = leitor.numero_ate(',');
    const double linha2 = leitor.numero_ate(',');
    const double coluna2 = leitor.numero_ate(')');

    const std::string maior = maiusculas(argumento);
    char tipo;
    if (termina_com(maior, "NUMERICO") || termina_com(maior, "NUMÉRICO"_cp) || termina_com(maior, "NUMERICA") ||
        termina_com(maior, "NUMÉRICA"_cp))
        tipo = 'N';
    else if (termina_com(maior, "CARACTER") || termina_com(maior, "CARACTERE"))
        tipo = 'C';
    else
        falha(erro::sintaxe_caixa_texto);

    const int i = ++contexto.qtd_caixas;
    CaixaTexto& caixa = contexto.caixas[static_cast<std::size_t>(i)];
    caixa = CaixaTexto{};
    caixa.nome = std::move(nome);
    caixa.retangulo = retangulo_de(linha1, coluna1, linha2, coluna2);
    caixa.tipo = tipo;
    return i;
}

int Botao_de_comando(Contexto& contexto, std::string_view argumento) {
    if (contexto.qtd_botoes >= Contexto::max_botoes) falha(erro::excesso_variaveis);
    std::string nome = nome_declarado(argumento, erro::sintaxe_botao_comando);
    Leitor leitor(argumento, erro::sintaxe_botao_comando);
    leitor.ate('(');
    const double linha1 = leitor.numero_ate(',');
    const double coluna1 = leitor.numero_ate(',');
    const double linha2 = leitor.numero_ate(',');
    const double coluna2 = leitor.numero_ate(',');
    leitor.ate('"');
    std::string legenda(leitor.ate('"'));
    leitor.ate(')');

    plataforma::RetanguloCelulas retangulo = retangulo_de(linha1, coluna1, linha2, coluna2);
    // A button stands 1.3 times as high as the rows it spans.
    retangulo.base = retangulo.topo + 1.3 * (retangulo.base - retangulo.topo);

    // The button's variable: no name rule applies and the name may already be taken.
    TabelaVariaveis& variaveis = contexto.variaveis;
    const int slot = variaveis.acrescenta_numerica(nome);
    variaveis.valores_numericas[static_cast<std::size_t>(slot)] = Decimal{};

    const int i = ++contexto.qtd_botoes;
    BotaoComando& botao = contexto.botoes[static_cast<std::size_t>(i)];
    botao.nome = std::move(nome);
    botao.retangulo = retangulo;
    botao.legenda = std::move(legenda);
    botao.variavel_botao = slot;
    return i;
}

int proxima_caixa(int k, int qtd_caixas) {
    return k >= 1 && k < Contexto::objetos_na_tela && qtd_caixas > k ? k + 1 : 0;
}

}  // namespace zelvo
