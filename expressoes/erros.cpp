// The error catalogue.
#include "expressoes/erros.h"

#include <array>

#include "expressoes/texto.h"

namespace zelvo {

namespace {

struct Entrada {
    std::string_view texto;
    bool com_detalhe;
};

constexpr std::array<Entrada, 80> catalogo = {{
    {""_cp, false},
    {"Excesso de estruturas condicionais."_cp, false},
    {"FIMSE não encontrado."_cp, false},
    {"Início da rotina não encontrado."_cp, false},
    {"Declaração de variável em local errado."_cp, false},
    {"Comando de declaração incompleto."_cp, false},
    {"Tipo de variável inválido ou não definido."_cp, false},
    {"Nome de variável não definido."_cp, false},
    {"Variável não permitida ou já existente: "_cp, true},
    {"Excesso de vírgulas na declaração."_cp, false},
    {"Excesso de parâmetros."_cp, false},
    {"Expressão inválida (faltam aspas)."_cp, false},
    {"Falta o nome da variável."_cp, false},
    {"Falta a vírgula."_cp, false},
    {"SE sem ENTAO."_cp, false},
    {"Falta operador."_cp, false},
    {"Falta operando."_cp, false},
    {"Expressão inválida."_cp, false},
    {"Tipos diferentes."_cp, false},
    {"Erro na estrutura condicional."_cp, false},
    {"Operador inválido: "_cp, true},
    {"Rótulo não encontrado: "_cp, true},
    {"Cor inválida: "_cp, true},
    {"Falta indicação de linha e coluna."_cp, false},
    {"Faltam coordenadas (linhas e colunas)."_cp, false},
    {"Faltam parâmetros."_cp, false},
    {"Comando inválido."_cp, false},
    {"Expressão invalida para variável tipo caractere."_cp, false},
    {"Variável ou constante não encontrada."_cp, false},
    {"Erro de expressão ou variável não numérica: "_cp, true},
    {"Faltam parênteses."_cp, false},
    {"Fim de rotina não encontrado."_cp, false},
    {"Variável não declarada: "_cp, true},
    {"Uso indevido da vírgula como ponto decimal."_cp, false},
    {"Divisão por zero."_cp, false},
    {"Erro de expressão ou variável não caractere: "_cp, true},
    {"ENQUANTO sem o FACA."_cp, false},
    {"Não é possível aninhar estruturas de repetição."_cp, false},
    {"FIMENQUANTO sem ENQUANTO."_cp, false},
    {"ENQUANTO sem FIMENQUANTO."_cp, false},
    {"Limite de ciclos esgotado."_cp, false},
    {"ATEQUE sem REPITA."_cp, false},
    {"Excesso de estruturas de repetição."_cp, false},
    {"Final da estrutura não encontrado."_cp, false},
    {"Iniciação inválida da estrutura 'PARA'."_cp, false},
    {"FIMPARA sem PARA."_cp, false},
    {"Erro de expressão ou variável não encontrada: "_cp, true},
    {"Não é possível aninhar estruturas 'CASO'."_cp, false},
    {"Instrução 'SEJA' fora da estrutura 'CASO'."_cp, false},
    {"'SEJA' sem 'FACA'."_cp, false},
    {"'FIMCASO' não encontrado."_cp, false},
    {"Excesso de operadores lógicos."_cp, false},
    {"Erro de expressão."_cp, false},
    {"Parâmetro fora de faixa."_cp, false},
    {"Excesso de variáveis declaradas."_cp, false},
    {"Excesso de arquivos declarados."_cp, false},
    {"Erro na declaração do arquivo: "_cp, true},
    {"Arquivo nao declarado: "_cp, true},
    {"Arquivo nao pode ser aberto: "_cp, true},
    {"Arquivo já está aberto: "_cp, true},
    {"Erro de gravação do arquivo: "_cp, true},
    {"Campo chave não existe no registro: "_cp, true},
    {"Arquivo não está aberto: "_cp, true},
    {"Erro de leitura no arquivo: "_cp, true},
    {"SUBROTINA não encontrada: "_cp, true},
    {"Impossível chamar SUBROTINA dentro de outra."_cp, false},
    {"Chamada de SUBROTINA dentro de estrutura de repetição."_cp, false},
    {"Fim de Subrotina impróprio."_cp, false},
    {"Atribuição de dado caracter à variável numérica."_cp, false},
    // The detail of a run-time failure says what to do, when there is something to do.
    {"Erro de Run-Time."_cp, true},
    {"Algoritmo não encontrado: "_cp, true},
    {"Excesso de arranjos."_cp, false},
    {"Dimensão inválida (menor que 1 ou maior que 100)."_cp, false},
    {"Índice fora de faixa."_cp, false},
    {"Variável não encontrada ou índice fora de faixa."_cp, false},
    {"Erro de sintaxe na declaração de objeto CaixadeTexto."_cp, false},
    {"Erro de sintaxe na declaração de objeto BotãodeComando."_cp, false},
    {"Número da entrada inválido (use apenas 1, 2 ou 3)"_cp, false},
    {"Número da entrada inválido (use apenas 1, 2, 3 ou 4)"_cp, false},
    {"Porta serial (COM) não selecionada."_cp, false},
}};

}  // namespace

void falha(int codigo, std::string detalhe) { throw ErroExecucao{codigo, std::move(detalhe)}; }

std::string_view mensagem_catalogo(int codigo) {
    if (codigo < 1 || codigo >= static_cast<int>(catalogo.size())) return {};
    return catalogo[static_cast<std::size_t>(codigo)].texto;
}

std::string mensagem_erro(int codigo, std::string_view detalhe) {
    std::string texto(mensagem_catalogo(codigo));
    if (codigo >= 1 && codigo < static_cast<int>(catalogo.size()) &&
        catalogo[static_cast<std::size_t>(codigo)].com_detalhe)
        texto += detalhe;
    return texto;
}

}  // namespace zelvo
