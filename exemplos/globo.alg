// GLOBO.ALG - Desenha o globo terrestre com meridianos e paralelos.
// Mostra: Elipse, Circulo, Linha, cores do traço (CorPonto) e laços
// Para com Passo. As medidas vêm de SENO e COS.
Rotina
   Declare N, K, A, Y, W, B, NW, ANG, PI, PASSOANG NUMERICO
   PI = 3.14159265
   CorTexto AZUL
   Escreva "O globo terrestre"
   CorTexto PRETO
   Escreva ""
   Receba "Meridianos (2 a 12)? ", N
   Se N < 2 Entao
      N = 2
   FimSe
   Se N > 12 Entao
      N = 12
   FimSe
   Grafico
   TamanhoPonto 2
   CorPonto AZUL
   Circulo 0,0,8
   // Meridianos: elipses cada vez mais largas, todas da altura do globo.
   // Vistos de frente, o meridiano de ângulo ANG tem largura 8.SENO(ANG).
   TamanhoPonto 1
   CorPonto VERDE
   PASSOANG = PI / N
   Para K = 1 Ate N Faca
      ANG = K * PASSOANG - PASSOANG / 2
      A = 8 * SENO(ANG)
      Se A > 0.1 Entao
         Elipse 0,0,A,8
      FimSe
   FimPara
   // Paralelos: linhas de -60 a 60 graus de latitude, de 30 em 30.
   CorPonto MARROM
   Passo 30
   Para K = -60 Ate 60 Faca
      ANG = K * PI / 180
      Y = 8 * SENO(ANG)
      W = 8 * COS(ANG)
      NW = 0 - W
      Linha NW,Y/W,Y
   FimPara
   Passo 1
   // O equador em vermelho.
   CorPonto VERMELHO
   TamanhoPonto 2
   Linha -8,0/8,0
   Escreva ""
   Escreva "Meridianos: ", N
   Escreva "Paralelos: 5"
   Escreva "O equador está em vermelho."
FimRotina
