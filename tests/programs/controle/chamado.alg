// executado sozinho ou por CHAME a partir de chame.alg
ROTINA
DECLARE X CARACTERE
LIMPA
SE X = "" ENTAO
ESCREVA "segundo"
FIMSE
X = "VAZIO"
ESCREVA "X ", X
FIMROTINA
