#pragma once
// The decoded form of one program line: its statement text split as the dispatch needs it, the
// statement it is, and what its text says, worked out once per run.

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

struct ItemEscreva {
    enum class Forma { Literal, LiteralAberto, Expressao, Pme, Nome } forma = Forma::Nome;
    std::string texto;
    ExpressaoCompilada* expressao = nullptr;
    int pme = -1;
    NomeVariavel nome;
};

struct FormaEscreva {
    int erro = 0;  // 10: more than ten items
    std::vector<ItemEscreva> itens;
};

struct FormaEnquanto {
    int erro = 0;  // 36: no FACA
    bool nao_fda = false;
    CondicaoSimples condicao;
};

struct FormaPara {
    int erro = 0;  // 44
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
    std::variant<std::monostate, FormaAtribuicao, CondicaoSe, CondicaoSimples, FormaEnquanto, FormaPara,
                 FormaEscreva>
        forma;
};

}  // namespace zelvo
