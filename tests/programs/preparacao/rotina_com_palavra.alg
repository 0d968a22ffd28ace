// programa
Rotina Principal
ESCREVA "X"
FIMROTINA
