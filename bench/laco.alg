// Lacos aninhados: soma exata de I*J para I, J de 1 a 1000, e uma soma com fracao.
// Esperado: S=250500250000 e R=31312531250.25
ROTINA
DECLARE S, R, I, J NUMERICO
S = 0
R = 0.25
PARA I = 1 ATE 1000 FACA
PARA J = 1 ATE 1000 FACA
S = S + I * J
R = R + I * J / 8
FIMPARA
FIMPARA
ESCREVA "S=", S
ESCREVA "R=", R
FIMROTINA
