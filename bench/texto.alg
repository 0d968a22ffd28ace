// Texto: 100000 passos de &, TAMANHO( e PARTE( sobre um texto que recomeca ao passar de 60 caracteres.
// Esperado: C=13633, L=8333, N=17 e T=bcabcbcabcababcca
ROTINA
DECLARE T, P CARACTERE
DECLARE K, N, M, Q, C, L NUMERICO
T = ""
P = ""
C = 0
L = 0
PARA K = 1 ATE 100000 FACA
T = T & "abc" & P
N = TAMANHO(T)
M = N - 1
Q = K MOD M + 1
P = PARTE(T, Q, 2)
SE P = "ca" ENTAO
C = C + 1
FIMSE
SE N > 60 ENTAO
T = P
L = L + 1
FIMSE
FIMPARA
ESCREVA "C=", C
ESCREVA "L=", L
ESCREVA "N=", N
ESCREVA "T=", T
FIMROTINA
