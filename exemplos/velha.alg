// VELHA.ALG - Jogo da velha com dois jogadores, com caixas de texto e botões.
// Mostra: Declare ... CaixaDeTexto e AtivaCaixa (os nomes dos jogadores),
// Declare ... BotaoDeComando e AtivaBotao (as jogadas), um arranjo com
// o tabuleiro e uma SubRotina que procura três marcas em fila.
Rotina
   Declare JOGADORX CaixaDeTexto(3,12,3,30) CARACTERE
   Declare JOGADORO CaixaDeTexto(4,12,4,30) CARACTERE
   // Um botão em cada casa. Quem clica no botão 5 joga na casa do meio.
   Declare C1 BotaoDeComando(8,40,8,43,"1")
   Declare C2 BotaoDeComando(8,45,8,48,"2")
   Declare C3 BotaoDeComando(8,50,8,53,"3")
   Declare C4 BotaoDeComando(10,40,10,43,"4")
   Declare C5 BotaoDeComando(10,45,10,48,"5")
   Declare C6 BotaoDeComando(10,50,10,53,"6")
   Declare C7 BotaoDeComando(12,40,12,43,"7")
   Declare C8 BotaoDeComando(12,45,12,48,"8")
   Declare C9 BotaoDeComando(12,50,12,53,"9")
   // TAB[K]: 0 casa vazia, 1 marcada com X, 2 marcada com O.
   Declare Arranjo TAB[9] NUMERICO
   Declare K, VEZ, JOGADAS, VENCEDOR, L, C, P, ACABOU NUMERICO
   CorTexto AZUL
   Escreva "JOGO DA VELHA"
   CorTexto PRETO
   Posicione 3, 1
   Escreva "Jogador X:"
   Escreva "Jogador O:"
   Posicione 5, 1
   Escreva "Escreva os nomes e tecle Enter em cada caixa."
   AtivaCaixa
   // O tabuleiro: casas nas linhas 8, 10, 12 e nas colunas 10, 14, 18.
   Posicione 5, 1
   CorTexto BRANCO
   Escreva "Escreva os nomes e tecle Enter em cada caixa."
   CorTexto PRETO
   Posicione 8, 8
   Escreva "   |   |"
   Escreva "---+---+---"
   Escreva "   |   |"
   Escreva "---+---+---"
   Escreva "   |   |"
   Para K = 1 Ate 9 Faca
      TAB[K] = 0
   FimPara
   VEZ = 1
   JOGADAS = 0
   VENCEDOR = 0
   Repita
      // De quem é a vez? (uma caixa toda branca apaga os avisos antigos)
      CorTexto BRANCO
      Moldura 15, 1, 16, 60, BRANCO
      CorTexto PRETO
      Posicione 15, 1
      Se VEZ = 1 Entao
         Escreva "Vez de X: ", JOGADORX, " - clique numa casa."
      Senao
         Escreva "Vez de O: ", JOGADORO, " - clique numa casa."
      FimSe
      AtivaBotao
      // Só o botão clicado vale 1, os outros valem 0.
      K = C1 + 2 * C2 + 3 * C3 + 4 * C4 + 5 * C5 + 6 * C6 + 7 * C7 + 8 * C8 + 9 * C9
      Se TAB[K] # 0 Entao
         Posicione 16, 1
         Escreva "Essa casa já está ocupada."
      Senao
         TAB[K] = VEZ
         JOGADAS = JOGADAS + 1
         // Onde fica a casa K na tela.
         L = 8 + 2 * ((K - 1) DIV 3)
         C = 9 + 4 * ((K - 1) MOD 3)
         Posicione L, C
         Se VEZ = 1 Entao
            CorTexto AZUL
            Escreva "X"
         Senao
            CorTexto VERMELHO
            Escreva "O"
         FimSe
         CorTexto PRETO
         Processe TRESEMLINHA
         // Passa a vez: 1 vira 2 e 2 vira 1.
         VEZ = 3 - VEZ
      FimSe
      ACABOU = 0
      Se VENCEDOR > 0 OU JOGADAS = 9 Entao
         ACABOU = 1
      FimSe
   AteQue ACABOU = 1
   CorTexto BRANCO
   Moldura 15, 1, 16, 60, BRANCO
   Posicione 15, 1
   CorTexto VERDE
   Se VENCEDOR = 1 Entao
      Escreva JOGADORX, " (X) venceu!"
   Senao
      Se VENCEDOR = 2 Entao
         Escreva JOGADORO, " (O) venceu!"
      Senao
         Escreva "Deu velha: ninguém venceu."
      FimSe
   FimSe
FimRotina

// Três casas estão marcadas pelo mesmo jogador quando o produto delas é
// 1 (X.X.X = 1.1.1) ou 8 (O.O.O = 2.2.2). Uma casa vazia (0) zera o produto.
SubRotina TRESEMLINHA
   P = VEZ * VEZ * VEZ
   Se TAB[1] * TAB[2] * TAB[3] = P Entao
      VENCEDOR = VEZ
   FimSe
   Se TAB[4] * TAB[5] * TAB[6] = P Entao
      VENCEDOR = VEZ
   FimSe
   Se TAB[7] * TAB[8] * TAB[9] = P Entao
      VENCEDOR = VEZ
   FimSe
   Se TAB[1] * TAB[4] * TAB[7] = P Entao
      VENCEDOR = VEZ
   FimSe
   Se TAB[2] * TAB[5] * TAB[8] = P Entao
      VENCEDOR = VEZ
   FimSe
   Se TAB[3] * TAB[6] * TAB[9] = P Entao
      VENCEDOR = VEZ
   FimSe
   Se TAB[1] * TAB[5] * TAB[9] = P Entao
      VENCEDOR = VEZ
   FimSe
   Se TAB[3] * TAB[5] * TAB[7] = P Entao
      VENCEDOR = VEZ
   FimSe
FimSubRotina
