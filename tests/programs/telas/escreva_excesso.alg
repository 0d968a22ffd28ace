ROTINA
ESCREVA "A","B","C","D","E","F","G","H","I","J"
ESCREVA "A","B","C","D","E","F","G","H","I","J","K"
FIMROTINA
