// ESFERA.ALG - Área e volume de uma esfera, e o seu desenho com sombra.
// Mostra: potência (^), ARRED2, Escala e círculos (Circulo) coloridos
// desenhados num laço Para, e decisões que escolhem a cor.
Rotina
   Declare R, AREA, VOLUME, PI, LIMITE, K, CX, CY, RK NUMERICO
   PI = 3.14159265
   CorTexto AZUL
   Escreva "A esfera"
   CorTexto PRETO
   Escreva ""
   Receba "Raio da esfera (em cm): ", R
   // Área = 4.pi.r²   Volume = 4/3.pi.r³
   AREA = 4 * PI * R ^ 2
   VOLUME = 4 * PI * R ^ 3 / 3
   Escreva ""
   Escreva "Área da superfície: ", ARRED2(AREA), " cm²"
   Escreva "Volume:             ", ARRED2(VOLUME), " cm³"
   // A Escala faz a esfera caber na área gráfica (o mínimo é 10).
   LIMITE = R * 1.3
   Escala LIMITE
   Grafico
   // Círculos cada vez menores, com o centro subindo e indo à esquerda,
   // dão a impressão de uma bola iluminada de lá.
   TamanhoPonto 3
   Para K = 0 Ate 30 Faca
      RK = R * (30 - K) / 30
      CX = 0 - R * K / 90
      CY = R * K / 90
      Se K < 10 Entao
         CorPonto AZUL
      Senao
         Se K < 20 Entao
            CorPonto AZUL+
         Senao
            CorPonto CELESTE
         FimSe
      FimSe
      Circulo CX,CY,RK
   FimPara
   // O contorno em preto.
   CorPonto PRETO
   TamanhoPonto 1
   Circulo 0,0,R
FimRotina
