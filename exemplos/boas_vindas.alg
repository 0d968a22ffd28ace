// BOAS_VINDAS.ALG - Dá as boas-vindas: pergunta o nome e mostra uma tabuada.
// Mostra: MOLDURA, POSICIONE, Receba com mensagem, Escreva com vários itens
// e um laço PARA. É o programa que "zelvo --executar" abre sem arquivo.
Rotina
   Declare NOME CARACTERE
   Declare N, I NUMERICO
   Moldura 1, 1, 3, 40, AMARELO
   Posicione 2, 3
   Escreva "Bem-vindo ao Zelvo!"
   Posicione 5, 1
   Receba "Qual é o seu nome? ", NOME
   Receba "Tabuada de qual número? ", N
   Escreva "Olá, ", NOME, "! Tabuada do ", N, ":"
   Para I = 1 Ate 10 Faca
      Escreva N, " x ", I, " = ", N * I
   FimPara
FimRotina
