#pragma once
// The decoded form of one program line: its statement text split as the dispatch needs it, the
// statement it is, and what its text says, worked out once per run; the per-statement decoding.

#include <string>
#include <variant>
#include <vector>

#include "expressoes/atribuicao.h"
#include "expressoes/condicoes.h"
#include "interpretador/interpretador.h"

namespace zelvo {

enum class Comando {
    Grafico, Placa, Atrase, Som,
    Declare, Ative, Desative, Chame, Arquivo, Imprima, PulaPagina, ImpFim, Passo, Escreva,
    Reescreva, Receba, Enquanto, FimEnquanto, Repita, Ateque, Para, FimPara, Se, Senao, FimSe,
    FimCaso, AtivaCaixa, AtivaBotao, Pausa, Processe, FimSubrotina, Rotulo, VaPara, Limpa,
    CorTexto, CorFundo, ImpCor, Posicione, Moldura, MolduraDupla, Fim, Creditos, Informe, Seja,
    CasoNao, Atribuicao, Invalido, Comentario, Caso
};

// One item of ESCREVA or IMPRIMA: a literal, an expression, a PME reading (ESCREVA only) or a
// variable's name.
struct ItemSaida {
    enum class Forma { Literal, LiteralAberto, Expressao, Pme, Nome } forma = Forma::Nome;
    std::string texto;
    ExpressaoCompilada* expressao = nullptr;
    int pme = -1;
    NomeVariavel nome;
};

// The items of ESCREVA or IMPRIMA, split at the commas outside quotes.
struct FormaItens {
    erro::Codigo erro{};  // excesso_parametros: more than ten items
    std::vector<ItemSaida> itens;
};

struct FormaEnquanto {
    erro::Codigo erro{};  // enquanto_sem_faca
    bool nao_fda = false;
    CondicaoSimples condicao;
};

struct FormaPara {
    erro::Codigo erro{};  // inicio_para_invalido
    NomeVariavel variavel;
    enum class Inicio { Expressao, Numero, Variavel } inicio = Inicio::Numero;
    std::string texto_inicio;
    ExpressaoCompilada* expressao_inicio = nullptr;
    NomeVariavel variavel_inicio;
    std::string texto_limite;
    ExpressaoCompilada* limite = nullptr;
};

struct Interpretador::Decodificada {
    std::string comando;
    std::string palavra_chave;
    std::string argumento;
    Comando tipo = Comando::Comentario;
    bool marca_secao = false;  // the statement sets the section to "after executable statements"
    std::variant<std::monostate, FormaAtribuicao, CondicaoSe, CondicaoSimples, FormaEnquanto, FormaPara,
                 FormaItens>
        forma;
};

// What a statement's operand text says, worked out when its line is first decoded. Errors in
// the text are kept in the form and reported when the statement runs.
FormaEnquanto prepara_enquanto(Contexto& contexto, std::string_view argumento);
FormaPara prepara_para(Contexto& contexto, std::string_view argumento);
// ESCREVA reads PME_ names as board readings and has no item for an empty operand; IMPRIMA
// looks every name up, and an empty operand is one (empty) name.
enum class Saida { Tela, Impressora };
FormaItens prepara_itens(Contexto& contexto, std::string_view argumento, Saida saida);
// The text an item stands for now.
std::string texto_do_item(Contexto& contexto, const ItemSaida& item);

}  // namespace zelvo
