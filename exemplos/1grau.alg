// 1GRAU.ALG - Resolve a equação do 1º grau  a.x + b = 0
// Mostra: Receba com mensagem, Escreva, SE...Senao...FimSe,
// cores do texto (CorTexto) e uma caixa colorida (Moldura).
Rotina
   Declare A, B, X NUMERICO
   // O título numa caixa amarela: das linhas 1 a 3 e das colunas 1 a 50.
   CorTexto AZUL
   Moldura 1, 1, 3, 50, AMARELO
   Posicione 2, 4
   Escreva "Equação do 1º grau:   a.x + b = 0"
   CorTexto PRETO
   Posicione 5, 4
   Receba "Valor de a: ", A
   Receba "Valor de b: ", B
   Escreva ""
   // Com a = 0 não há equação do 1º grau (e a divisão por zero é proibida).
   Se A = 0 Entao
      CorTexto VERMELHO
      Escreva "Com a = 0 a equação não é do 1º grau."
   Senao
      // Passando b ao outro lado e dividindo por a:  x = -b / a
      X = -B / A
      CorTexto VERDE
      Escreva "A raiz é  x = ", X
      CorTexto PRETO
      Escreva "Prova: ", A, " . ", X, " + ", B, " = ", A * X + B
   FimSe
FimRotina
