// FORCA.ALG - Jogo da forca com dois jogadores: um escreve a palavra
// secreta, o outro tecla as letras. Seis erros e o boneco está enforcado.
// Mostra: a leitura de teclas com Ftecla, arranjos de caracteres,
// PARTE e TAMANHO, como apagar um texto (escrevendo-o na cor do fundo)
// e o desenho do boneco na área gráfica.
Rotina
   Declare SECRETA, LETRA, C CARACTERE
   Declare Arranjo MOSTRA[20] CARACTERE
   Declare N, I, COL, ERROS, FALTAM, ACHOU, ACABOU NUMERICO
   CorTexto AZUL
   Escreva "JOGO DA FORCA"
   CorTexto PRETO
   Escreva ""
   Receba "Jogador 1, escreva a palavra secreta (até 20 letras): ", SECRETA
   N = TAMANHO(SECRETA)
   Se N > 20 Entao
      N = 20
   FimSe
   // A tela é apagada: o jogador 2 não pode ver a palavra.
   Limpa
   CorTexto AZUL
   Escreva "JOGO DA FORCA"
   CorTexto PRETO
   Escreva "Jogador 2, tecle as letras."
   // Um traço no lugar de cada letra, nas colunas 3, 5, 7...
   Para I = 1 Ate N Faca
      MOSTRA[I] = "_"
      COL = 2 * I + 1
      Posicione 5, COL
      Escreva "_"
   FimPara
   ERROS = 0
   Posicione 7, 3
   Escreva "Erros: 0 de 6"
   // A forca: base, poste, trave e corda.
   Grafico
   TamanhoPonto 3
   CorPonto MARROM
   Linha -8,-8/0,-8
   Linha -6,-8/-6,8
   Linha -6,8/2,8
   Linha 2,8/2,6
   TamanhoPonto 2
   CorPonto PRETO
   FALTAM = N
   Repita
      // Espera uma tecla: Ftecla devolve um texto vazio quando nada foi teclado.
      Repita
         LETRA = Ftecla
      AteQue LETRA # ""
      // Procura a letra na palavra (maiúsculas e minúsculas contam como iguais).
      ACHOU = 0
      Para I = 1 Ate N Faca
         C = PARTE(SECRETA, I, 1)
         Se C = LETRA Entao
            ACHOU = 1
            Se MOSTRA[I] = "_" Entao
               MOSTRA[I] = C
               FALTAM = FALTAM - 1
               // Apaga o traço (escrito na cor do fundo) e escreve a letra.
               COL = 2 * I + 1
               Posicione 5, COL
               CorTexto BRANCO
               Escreva "_"
               CorTexto AZUL
               Posicione 5, COL
               Escreva C
               CorTexto PRETO
            FimSe
         FimSe
      FimPara
      Se ACHOU = 0 Entao
         // Apaga a contagem antiga e escreve a nova.
         Posicione 7, 3
         CorTexto BRANCO
         Escreva "Erros: ", ERROS, " de 6"
         CorTexto PRETO
         ERROS = ERROS + 1
         Posicione 7, 3
         Escreva "Erros: ", ERROS, " de 6"
         // Cada erro desenha uma parte do boneco.
         Caso ERROS
            Seja = 1 Faca Circulo 2,5,1
            Seja = 2 Faca Linha 2,4/2,0
            Seja = 3 Faca Linha 2,3/0,1
            Seja = 4 Faca Linha 2,3/4,1
            Seja = 5 Faca Linha 2,0/0,-3
            Seja = 6 Faca Linha 2,0/4,-3
         FimCaso
      FimSe
      ACABOU = 0
      Se FALTAM = 0 OU ERROS = 6 Entao
         ACABOU = 1
      FimSe
   AteQue ACABOU = 1
   Posicione 9, 3
   Se FALTAM = 0 Entao
      CorTexto VERDE
      Escreva "Parabéns, você acertou!"
   Senao
      CorTexto VERMELHO
      Escreva "Enforcado! A palavra era:"
      Posicione 10, 3
      Escreva SECRETA
   FimSe
FimRotina
