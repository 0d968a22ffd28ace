// TIRO2.ALG - Tiro ao alvo: escolha o ângulo e a velocidade do canhão
// e tente acertar o alvo. São três tiros.
// Mostra: o movimento de um projétil (física: x = v.cos.t, y = v.sen.t - g.t²/2),
// ENQUANTO...FACA, PONTO, CIRCULO, ESCALA, ARRED1 e o valor absoluto feito com SE.
Rotina
   Declare ANGULO, V, RAD, VX, VY, T, X, Y, ALVO, DIST, TIRO, ACERTOU, ACABOU, PI NUMERICO
   PI = 3.14159265
   // O alvo fica a 70 metros do canhão, que está em (-40, -40).
   ALVO = 30
   Escala 50
   Grafico
   // O chão e o alvo.
   CorPonto MARROM
   TamanhoPonto 2
   Linha -50,-40/50,-40
   CorPonto VERMELHO
   Circulo ALVO,-40,3
   CorTexto AZUL
   Escreva "TIRO AO ALVO (alvo a 70 m)"
   CorTexto PRETO
   TIRO = 0
   ACERTOU = 0
   Repita
      TIRO = TIRO + 1
      Escreva ""
      Escreva "Tiro ", TIRO, " de 3"
      Receba "  Ângulo (graus): ", ANGULO
      Receba "  Velocidade (m/s): ", V
      RAD = ANGULO * PI / 180
      VX = V * COS(RAD)
      VY = V * SENO(RAD)
      // A trajetória: um Ponto a cada décimo de segundo, e o laço termina no chão.
      CorPonto AZUL
      T = 0
      Y = -40
      Enquanto Y >= -40 Faca
         X = -40 + VX * T
         Y = -40 + VY * T - 4.9 * T * T
         Se Y >= -40 Entao
            Ponto X, Y
         FimSe
         T = T + 0.1
      FimEnquanto
      // A que distância do alvo caiu? (a distância é sempre positiva)
      DIST = X - ALVO
      Se DIST < 0 Entao
         DIST = 0 - DIST
      FimSe
      Se DIST <= 3 Entao
         ACERTOU = 1
         CorTexto VERDE
         Escreva "  Acertou o alvo!"
      Senao
         Se X < ALVO Entao
            Escreva "  Caiu ", ARRED1(DIST), " m antes."
         Senao
            Escreva "  Passou ", ARRED1(DIST), " m do alvo."
         FimSe
      FimSe
      CorTexto PRETO
      ACABOU = 0
      Se ACERTOU = 1 OU TIRO = 3 Entao
         ACABOU = 1
      FimSe
   AteQue ACABOU = 1
   Se ACERTOU = 0 Entao
      Escreva ""
      Escreva "Acabaram os tiros."
      Escreva "Dica: 45 graus dá o maior alcance."
   FimSe
FimRotina
