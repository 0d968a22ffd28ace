// DATAS.ALG - Escreve uma data por extenso e diz o dia da semana.
// Mostra: textos (TAMANHO, PARTE, VALOR, TEXTO, a junção com &),
// a data de hoje (HOJE), os operadores DIV e MOD e Repita...AteQue.
Rotina
   Declare DATA, DIAS, MESES, ANOS, EXTENSO CARACTERE
   Declare Arranjo NOMEMES[12] CARACTERE
   Declare Arranjo SEMANA[7] CARACTERE
   Declare D, M, A, K, J, H, N NUMERICO
   NOMEMES[1] = "janeiro"
   NOMEMES[2] = "fevereiro"
   NOMEMES[3] = "março"
   NOMEMES[4] = "abril"
   NOMEMES[5] = "maio"
   NOMEMES[6] = "junho"
   NOMEMES[7] = "julho"
   NOMEMES[8] = "agosto"
   NOMEMES[9] = "setembro"
   NOMEMES[10] = "outubro"
   NOMEMES[11] = "novembro"
   NOMEMES[12] = "dezembro"
   SEMANA[1] = "sábado"
   SEMANA[2] = "domingo"
   // Um texto com + - * / ^ % ou ( viraria uma conta: "segunda-feira" é feito
   // juntando duas partes com &.
   SEMANA[3] = "segunda" & "-feira"
   SEMANA[4] = "terça" & "-feira"
   SEMANA[5] = "quarta" & "-feira"
   SEMANA[6] = "quinta" & "-feira"
   SEMANA[7] = "sexta" & "-feira"
   CorTexto AZUL
   Escreva "Datas por extenso (digite HOJE para a data de hoje, só Enter para sair)"
   CorTexto PRETO
   Repita
      Escreva ""
      Receba "Data (dd/mm/aaaa): ", DATA
      Se DATA = "HOJE" Entao
         DATA = HOJE()
      FimSe
      N = TAMANHO(DATA)
      Se N = 10 Entao
         // PARTE(texto, início, quantos) copia um pedaço do texto.
         DIAS = PARTE(DATA, 1, 2)
         MESES = PARTE(DATA, 4, 2)
         ANOS = PARTE(DATA, 7, 4)
         // VALOR transforma o texto em número.
         D = VALOR(DIAS)
         M = VALOR(MESES)
         A = VALOR(ANOS)
         Se M >= 1 E M <= 12 Entao
            // A junção (&) só aceita textos: TEXTO transforma o número de volta.
            DIAS = TEXTO(D)
            EXTENSO = DIAS & " de " & NOMEMES[M] & " de " & ANOS
            // A regra de Zeller: janeiro e fevereiro contam como meses 13 e 14 do ano anterior.
            Se M < 3 Entao
               M = M + 12
               A = A - 1
            FimSe
            K = A MOD 100
            J = A DIV 100
            H = (D + (13 * (M + 1)) DIV 5 + K + K DIV 4 + J DIV 4 + 5 * J) MOD 7
            H = H + 1
            Escreva EXTENSO, ", ", SEMANA[H]
         Senao
            Escreva "Mês inválido."
         FimSe
      Senao
         Se N > 0 Entao
            Escreva "Escreva a data com 10 caracteres, como 07/09/1822."
         FimSe
      FimSe
   AteQue N = 0
   Escreva "Até logo!"
FimRotina
