rotina
se x=1 entao
escreva "é"
fimse
fimrotina
