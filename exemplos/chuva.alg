// CHUVA.ALG - Chuva de cada mês do ano, com total, média e barras.
// Mostra: arranjos (Declare Arranjo), índices com variável, laços Para...FimPara
// e barras desenhadas com Moldura na tela de texto.
Rotina
   Declare Arranjo MM[12] NUMERICO
   Declare Arranjo MES[12] CARACTERE
   Declare I, L, C, TOTAL, MAIOR, QUAL, TAM NUMERICO
   MES[1] = "Jan"
   MES[2] = "Fev"
   MES[3] = "Mar"
   MES[4] = "Abr"
   MES[5] = "Mai"
   MES[6] = "Jun"
   MES[7] = "Jul"
   MES[8] = "Ago"
   MES[9] = "Set"
   MES[10] = "Out"
   MES[11] = "Nov"
   MES[12] = "Dez"
   CorTexto AZUL
   Escreva "Quantos milímetros choveu em cada mês?"
   CorTexto PRETO
   // O índice de um arranjo pode ser um número ou uma variável numérica.
   Para I = 1 Ate 12 Faca
      L = I + 2
      Posicione L, 3
      Escreva MES[I], ":"
      Posicione L, 8
      Receba MM[I]
   FimPara
   // Total e mês mais chuvoso.
   TOTAL = 0
   MAIOR = 0
   QUAL = 1
   Para I = 1 Ate 12 Faca
      TOTAL = TOTAL + MM[I]
      Se MM[I] > MAIOR Entao
         MAIOR = MM[I]
         QUAL = I
      FimSe
   FimPara
   // As barras: a do mês mais chuvoso tem 50 colunas, as outras são proporcionais.
   Limpa
   CorTexto AZUL
   Escreva "Chuva do ano (mm)"
   CorTexto PRETO
   Para I = 1 Ate 12 Faca
      L = I + 2
      Posicione L, 2
      Escreva MES[I]
      Posicione L, 6
      Escreva MM[I]
      Se MAIOR > 0 Entao
         TAM = ARREDONDA(MM[I] * 50 / MAIOR)
         Se TAM > 0 Entao
            C = 11 + TAM
            Se I = QUAL Entao
               Moldura L, 12, L, C, VERMELHO+
            Senao
               Moldura L, 12, L, C, AZUL+
            FimSe
         FimSe
      FimSe
   FimPara
   Posicione 16, 2
   Escreva "Total do ano: ", TOTAL, " mm"
   Escreva "Média por mês: ", ARRED1(TOTAL / 12), " mm"
   Escreva "Mês mais chuvoso: ", MES[QUAL], " (", MAIOR, " mm)"
FimRotina
