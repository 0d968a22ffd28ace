// 2GRAU.ALG - Resolve a equação do 2º grau  a.x² + b.x + c = 0
// Mostra: expressões com parênteses, a função RAIZ, ARRED2
// e decisões uma dentro da outra (uma decisão dentro de outra).
Rotina
   Declare A, B, C, DELTA, X1, X2 NUMERICO
   CorTexto AZUL+
   Escreva "Equação do 2º grau:   a.x² + b.x + c = 0"
   CorTexto PRETO
   Escreva ""
   Receba "a = ", A
   Receba "b = ", B
   Receba "c = ", C
   Escreva ""
   Se A = 0 Entao
      Escreva "Com a = 0 a equação é do 1º grau (veja o exemplo 1GRAU.ALG)."
   Senao
      DELTA = B * B - 4 * A * C
      Escreva "Delta = b² - 4.a.c = ", DELTA
      Se DELTA < 0 Entao
         CorTexto VERMELHO
         Escreva "Delta negativo: a equação não tem raízes reais."
      Senao
         // RAIZ dá a raiz quadrada, e ARRED2 arredonda com duas casas decimais.
         X1 = (-B + RAIZ(DELTA)) / (2 * A)
         X2 = (-B - RAIZ(DELTA)) / (2 * A)
         CorTexto VERDE
         Se DELTA = 0 Entao
            Escreva "Delta zero: uma raiz dupla, x = ", ARRED2(X1)
         Senao
            Escreva "x1 = ", ARRED2(X1)
            Escreva "x2 = ", ARRED2(X2)
         FimSe
      FimSe
   FimSe
FimRotina
