ROTINA
DECLARE I, N NUMÉRICO
para i = 1 até 2 faça
escreva "para ", i
fimpara
enquanto n < 2 faça
n = n + 1
fimenquanto
escreva "n=", n
repita
n = n - 1
atéque n = 0
se n = 0 então
escreva "então"
senão
escreva "senão"
fimse
se n = 1 então
escreva "errado"
senão
escreva "senão certo"
fimse
caso n
seja = 1 faça escreva "um"
casonão faça escreva "ação"
fimcaso
FIMROTINA
