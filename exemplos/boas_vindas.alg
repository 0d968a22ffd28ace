// Boas-vindas: pergunta o nome e mostra uma tabuada.
ROTINA
DECLARE NOME CARACTERE
DECLARE N, I NUMERICO
MOLDURA 1, 1, 3, 40, AMARELO
POSICIONE 2, 3
ESCREVA "Bem-vindo ao Zelvo!"
POSICIONE 5, 1
RECEBA "Qual é o seu nome? ", NOME
RECEBA "Tabuada de qual número? ", N
ESCREVA "Olá, ", NOME, "! Tabuada do ", N, ":"
PARA I = 1 ATE 10 FACA
ESCREVA N, " x ", I, " = ", N * I
FIMPARA
FIMROTINA
