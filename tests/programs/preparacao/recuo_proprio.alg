ROTINA
   DECLARE N, I NUMERICO
   N = 3
   SE N > 2 ENTAO
      SE N > 5 ENTAO
         ESCREVA "A"
      SENAO
         ESCREVA "B"
      FIMSE
   SENAO
      ESCREVA "C"
   FIMSE
   PARA I = 1 ATE N FACA
      ESCREVA I
   FIMPARA
FIMROTINA
