// PAREDAO.ALG - Paredão: rebata a bola com a raquete e não a deixe cair.
// Teclas: A ou seta à esquerda, D ou seta à direita. Três vidas.
// Mostra: um jogo animado com Ftecla (que espera um instante por uma tecla
// e devolve o código dela, ou 0), como mover um texto apagando-o na cor
// do fundo, e laços Repita dentro de Para.
Rotina
   Declare BL, BC, DL, DC, P, T, VIDA, PERDEU, PONTOS NUMERICO
   // A quadra: linhas 3 a 22 e colunas 2 a 49, dentro da caixa.
   CorTexto AZUL
   Escreva "PAREDÃO   (A = esquerda, D = direita)"
   Moldura 2, 1, 23, 50, BRANCO
   CorTexto PRETO
   PONTOS = 0
   P = 20
   Posicione 22, P
   Escreva "======="
   Para VIDA = 1 Ate 3 Faca
      Processe PLACAR
      // A bola sai do alto, descendo e indo à direita.
      BL = 4
      BC = 5 + 10 * VIDA
      DL = 1
      DC = 1
      PERDEU = 0
      // Cada volta do Repita move a bola uma vez. (Um Repita faz no máximo 3000
      // voltas, e cada vida começa um Repita novo, com a contagem do zero.)
      Repita
         Posicione BL, BC
         CorTexto VERMELHO
         Escreva "O"
         // Ftecla espera um instante (150 ms) por uma tecla: é o relógio do jogo.
         T = Ftecla
         // Apaga a bola escrevendo-a na cor do fundo.
         Posicione BL, BC
         CorTexto BRANCO
         Escreva "O"
         // A raquete anda 3 colunas por tecla (37 e 39 são as setas, 65 e 68 as letras A e D).
         Se T = 65 OU T = 37 Entao
            Se P > 4 Entao
               Posicione 22, P
               Escreva "======="
               P = P - 3
            FimSe
         FimSe
         Se T = 68 OU T = 39 Entao
            Se P < 41 Entao
               Posicione 22, P
               Escreva "======="
               P = P + 3
            FimSe
         FimSe
         CorTexto PRETO
         Posicione 22, P
         Escreva "======="
         // A bola anda e bate nas paredes.
         BL = BL + DL
         BC = BC + DC
         Se BC <= 2 OU BC >= 49 Entao
            DC = 0 - DC
         FimSe
         Se BL <= 3 Entao
            DL = 1
         FimSe
         // Chegou à altura da raquete: a bola volta quando a raquete está embaixo dela.
         Se BL = 21 Entao
            Se BC >= P E BC <= P + 6 Entao
               DL = -1
               PONTOS = PONTOS + 1
               Processe PLACAR
            Senao
               PERDEU = 1
            FimSe
         FimSe
      AteQue PERDEU = 1
   FimPara
   Posicione 12, 18
   CorTexto VERMELHO
   Escreva "FIM DE JOGO"
   Posicione 13, 18
   Escreva "Pontos: ", PONTOS
FimRotina

// O placar: uma Moldura branca com contorno branco apaga o placar antigo.
SubRotina PLACAR
   CorTexto BRANCO
   Moldura 24, 2, 24, 40, BRANCO
   CorTexto PRETO
   Posicione 24, 2
   Escreva "Vida ", VIDA, " de 3   Pontos: ", PONTOS
FimSubRotina
