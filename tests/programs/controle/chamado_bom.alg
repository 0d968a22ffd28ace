// chamado por CHAME a partir de chame_bom.alg
ROTINA
LIMPA
ESCREVA "olá do segundo"
FIMROTINA
