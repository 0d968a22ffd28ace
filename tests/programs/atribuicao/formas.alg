ROTINA
DECLARE X, Y, Z NUMERICO
DECLARE A, B, C CARACTERE
X = 5
Y = X
Z = -5
A = "Olá, mundo"
B = "texto"ignorado
C = "[" & A & "] " & B
ESCREVA X, "|", Y, "|", Z
ESCREVA A
ESCREVA B
ESCREVA C
X = 007.250
ESCREVA X
A = B
ESCREVA A
FIMROTINA
