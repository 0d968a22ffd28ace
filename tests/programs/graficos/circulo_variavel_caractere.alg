ROTINA
DECLARE C CARACTERE
C = "3"
// PONTO takes a character variable's number, CIRCULO insists on a numeric one.
PONTO C,C
CIRCULO 0,0,C
FIMROTINA
