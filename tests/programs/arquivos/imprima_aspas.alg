ROTINA
IMPRIMA "antes", "sem fim
FIMROTINA
