// ANGULO.ALG - Desenha um ângulo e diz de que tipo ele é.
// Mostra: a área gráfica (Grafico, HabilitaGrade, CorPonto, TamanhoPonto,
// Linha, Ponto), as funções SENO e COS, Para com Passo e Caso...Seja.
Rotina
   Declare GRAUS, RAD, X, Y, T, PI NUMERICO
   PI = 3.14159265
   Escreva "Desenho de ângulos"
   Escreva ""
   Receba "Ângulo em graus (0 a 360): ", GRAUS
   Escreva ""
   // Cada Seja testa o valor do Caso. O primeiro verdadeiro é executado.
   // (O texto depois de Faca aparece em maiúsculas.)
   Caso GRAUS
      Seja < 0 Faca Escreva "Use de 0 a 360 graus."
      Seja = 0 Faca Escreva "Ângulo nulo."
      Seja < 90 Faca Escreva "Ângulo agudo."
      Seja = 90 Faca Escreva "Ângulo reto."
      Seja < 180 Faca Escreva "Ângulo obtuso."
      Seja = 180 Faca Escreva "Ângulo raso."
      Seja < 360 Faca Escreva "Ângulo côncavo."
      CasoNao Faca Escreva "Uma volta inteira."
   FimCaso
   // A área gráfica vai de -10 a 10 nos dois eixos.
   Grafico
   HabilitaGrade
   TamanhoPonto 2
   // O primeiro lado fica sobre o eixo x.
   CorPonto AZUL
   Linha 0,0/8,0
   // O segundo lado: os graus viram radianos, depois COS e SENO.
   RAD = GRAUS * PI / 180
   X = 8 * COS(RAD)
   Y = 8 * SENO(RAD)
   CorPonto VERMELHO
   Linha 0,0/X,Y
   // O arco: um Ponto a cada 5 graus, a 3 unidades do vértice.
   CorPonto VERDE
   Passo 5
   Para T = 0 Ate GRAUS Faca
      RAD = T * PI / 180
      X = 3 * COS(RAD)
      Y = 3 * SENO(RAD)
      Ponto X,Y
   FimPara
   Passo 1
FimRotina
