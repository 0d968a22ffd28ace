/*
 * Keeps every error code as one row of an X-macro: name, number, text, and whether the caller's
 * detail follows the text. A user defines a four-parameter macro, passes it to
 * ZELVO_CATALOGO_ERROS, and gets one expansion per row in the order listed. Here the rows become
 * the enumerators of erro::Codigo, and the texts and flags are dropped. The rows run from 1 to 79
 * in order, with no gaps. Adding a code therefore means adding one row, which both the enumeration
 * and any table built from the same list pick up. A row's name becomes a C++ identifier in
 * namespace erro, so renaming it renames the code wherever the program uses it.
 */
#pragma once
// The numbered catalogue of error messages, one line per code: its name, number, text, and
// whether the caller's detail follows the text. The codes are named from here: erro::Codigo.

// The list sits below every layer that reports a code (the board library included) and needs
// nothing itself: the texts are UTF-8 literals turned into Windows-1252 (`_cp`, from
// expressoes/texto.h) only where they are expanded, in expressoes/erros.cpp.
#define ZELVO_CATALOGO_ERROS(X)                                                                     \
    X(excesso_estruturas_condicionais, 1, "Excesso de estruturas condicionais."_cp, false)          \
    X(fimse_nao_encontrado, 2, "FIMSE não encontrado."_cp, false)                                   \
    X(inicio_rotina_nao_encontrado, 3, "Início da rotina não encontrado."_cp, false)                \
    X(declaracao_em_local_errado, 4, "Declaração de variável em local errado."_cp, false)           \
    X(declaracao_incompleta, 5, "Comando de declaração incompleto."_cp, false)                      \
    X(tipo_variavel_invalido, 6, "Tipo de variável inválido ou não definido."_cp, false)            \
    X(nome_variavel_nao_definido, 7, "Nome de variável não definido."_cp, false)                    \
    X(variavel_nao_permitida, 8, "Variável não permitida ou já existente: "_cp, true)               \
    X(excesso_virgulas_declaracao, 9, "Excesso de vírgulas na declaração."_cp, false)               \
    X(excesso_parametros, 10, "Excesso de parâmetros."_cp, false)                                   \
    X(faltam_aspas, 11, "Expressão inválida (faltam aspas)."_cp, false)                             \
    X(falta_nome_variavel, 12, "Falta o nome da variável."_cp, false)                               \
    X(falta_virgula, 13, "Falta a vírgula."_cp, false)                                              \
    X(se_sem_entao, 14, "SE sem ENTAO."_cp, false)                                                  \
    X(falta_operador, 15, "Falta operador."_cp, false)                                              \
    X(falta_operando, 16, "Falta operando."_cp, false)                                              \
    X(expressao_invalida, 17, "Expressão inválida."_cp, false)                                      \
    X(tipos_diferentes, 18, "Tipos diferentes."_cp, false)                                          \
    X(estrutura_condicional_errada, 19, "Erro na estrutura condicional."_cp, false)                 \
    X(operador_invalido, 20, "Operador inválido: "_cp, true)                                        \
    X(rotulo_nao_encontrado, 21, "Rótulo não encontrado: "_cp, true)                                \
    X(cor_invalida, 22, "Cor inválida: "_cp, true)                                                  \
    X(falta_linha_coluna, 23, "Falta indicação de linha e coluna."_cp, false)                       \
    X(faltam_coordenadas, 24, "Faltam coordenadas (linhas e colunas)."_cp, false)                   \
    X(faltam_parametros, 25, "Faltam parâmetros."_cp, false)                                        \
    X(comando_invalido, 26, "Comando inválido."_cp, false)                                          \
    X(expressao_invalida_caractere, 27, "Expressão invalida para variável tipo caractere."_cp, false) \
    X(operando_nao_encontrado, 28, "Variável ou constante não encontrada."_cp, false)               \
    X(nao_numerica, 29, "Erro de expressão ou variável não numérica: "_cp, true)                    \
    X(faltam_parenteses, 30, "Faltam parênteses."_cp, false)                                        \
    X(fim_rotina_nao_encontrado, 31, "Fim de rotina não encontrado."_cp, false)                     \
    X(nao_declarada, 32, "Variável não declarada: "_cp, true)                                       \
    X(virgula_como_ponto_decimal, 33, "Uso indevido da vírgula como ponto decimal."_cp, false)      \
    X(divisao_por_zero, 34, "Divisão por zero."_cp, false)                                          \
    X(nao_caractere, 35, "Erro de expressão ou variável não caractere: "_cp, true)                  \
    X(enquanto_sem_faca, 36, "ENQUANTO sem o FACA."_cp, false)                                      \
    X(repeticoes_aninhadas, 37, "Não é possível aninhar estruturas de repetição."_cp, false)        \
    X(fimenquanto_sem_enquanto, 38, "FIMENQUANTO sem ENQUANTO."_cp, false)                          \
    X(enquanto_sem_fimenquanto, 39, "ENQUANTO sem FIMENQUANTO."_cp, false)                          \
    X(limite_de_ciclos, 40, "Limite de ciclos esgotado."_cp, false)                                 \
    X(ateque_sem_repita, 41, "ATEQUE sem REPITA."_cp, false)                                        \
    X(excesso_estruturas_repeticao, 42, "Excesso de estruturas de repetição."_cp, false)            \
    X(fim_estrutura_nao_encontrado, 43, "Final da estrutura não encontrado."_cp, false)             \
    X(inicio_para_invalido, 44, "Iniciação inválida da estrutura 'PARA'."_cp, false)                \
    X(fimpara_sem_para, 45, "FIMPARA sem PARA."_cp, false)                                          \
    X(expressao_nao_encontrada, 46, "Erro de expressão ou variável não encontrada: "_cp, true)      \
    X(casos_aninhados, 47, "Não é possível aninhar estruturas 'CASO'."_cp, false)                   \
    X(seja_fora_de_caso, 48, "Instrução 'SEJA' fora da estrutura 'CASO'."_cp, false)                \
    X(seja_sem_faca, 49, "'SEJA' sem 'FACA'."_cp, false)                                            \
    X(fimcaso_nao_encontrado, 50, "'FIMCASO' não encontrado."_cp, false)                            \
    X(excesso_operadores_logicos, 51, "Excesso de operadores lógicos."_cp, false)                   \
    X(expressao_errada, 52, "Erro de expressão."_cp, false)                                         \
    X(parametro_fora_de_faixa, 53, "Parâmetro fora de faixa."_cp, false)                            \
    X(excesso_variaveis, 54, "Excesso de variáveis declaradas."_cp, false)                          \
    X(excesso_arquivos, 55, "Excesso de arquivos declarados."_cp, false)                            \
    X(declaracao_arquivo, 56, "Erro na declaração do arquivo: "_cp, true)                           \
    X(arquivo_nao_declarado, 57, "Arquivo nao declarado: "_cp, true)                                \
    X(arquivo_nao_abre, 58, "Arquivo nao pode ser aberto: "_cp, true)                               \
    X(arquivo_ja_aberto, 59, "Arquivo já está aberto: "_cp, true)                                   \
    X(gravacao_arquivo, 60, "Erro de gravação do arquivo: "_cp, true)                               \
    X(campo_chave_inexistente, 61, "Campo chave não existe no registro: "_cp, true)                 \
    X(arquivo_nao_aberto, 62, "Arquivo não está aberto: "_cp, true)                                 \
    X(leitura_arquivo, 63, "Erro de leitura no arquivo: "_cp, true)                                 \
    X(subrotina_nao_encontrada, 64, "SUBROTINA não encontrada: "_cp, true)                          \
    X(subrotina_dentro_de_subrotina, 65, "Impossível chamar SUBROTINA dentro de outra."_cp, false)  \
    X(subrotina_em_repeticao, 66, "Chamada de SUBROTINA dentro de estrutura de repetição."_cp, false) \
    X(fim_subrotina_improprio, 67, "Fim de Subrotina impróprio."_cp, false)                         \
    X(caractere_em_numerica, 68, "Atribuição de dado caracter à variável numérica."_cp, false)      \
    /* The detail of a run-time failure says what to do, when there is something to do. */         \
    X(run_time, 69, "Erro de Run-Time."_cp, true)                                                   \
    X(algoritmo_nao_encontrado, 70, "Algoritmo não encontrado: "_cp, true)                          \
    X(excesso_arranjos, 71, "Excesso de arranjos."_cp, false)                                       \
    X(dimensao_invalida, 72, "Dimensão inválida (menor que 1 ou maior que 100)."_cp, false)         \
    X(indice_fora_de_faixa, 73, "Índice fora de faixa."_cp, false)                                  \
    X(variavel_ou_indice, 74, "Variável não encontrada ou índice fora de faixa."_cp, false)         \
    X(sintaxe_caixa_texto, 75, "Erro de sintaxe na declaração de objeto CaixadeTexto."_cp, false)   \
    X(sintaxe_botao_comando, 76, "Erro de sintaxe na declaração de objeto BotãodeComando."_cp, false) \
    X(entrada_analogica_invalida, 77, "Número da entrada inválido (use apenas 1, 2 ou 3)"_cp, false) \
    X(entrada_digital_invalida, 78, "Número da entrada inválido (use apenas 1, 2, 3 ou 4)"_cp, false) \
    X(porta_serial_nao_selecionada, 79, "Porta serial (COM) não selecionada."_cp, false)

namespace zelvo::erro {

// A code of the catalogue. Plain enumerators, so that a code reads as its number where one is
// reported or compared; nothing converts a bare number into a Codigo.
enum Codigo : int {
// Each row becomes `nome = numero,`, so an enumerator's value is the catalogue number, not its
// position in the list. The trailing comma after the last row is allowed in an enumeration. The
// text and flag parameters are never used in this expansion, so the `_cp` literals are never
// compiled here and this header needs nothing from expressoes/texto.h. Two rows with the same name
// would fail to compile. Two rows with the same number would compile and give two enumerators that
// compare equal.
#define ZELVO_ERRO_ENUMERADOR(nome, numero, texto, com_detalhe) nome = numero,
    // The helper macro is undefined right after this single expansion, so it does not leak into
    // any file that includes this header. Another expansion elsewhere can then define its own X
    // under whatever name it likes.
    ZELVO_CATALOGO_ERROS(ZELVO_ERRO_ENUMERADOR)
#undef ZELVO_ERRO_ENUMERADOR
};

}  // namespace zelvo::erro
