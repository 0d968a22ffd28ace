ROTINA
GRAFICO
ELIPSE 1,1,2,0
ESCREVA "vertical zero desenha"
ELIPSE 0,0,0,3
ESCREVA "nao chega aqui"
FIMROTINA
