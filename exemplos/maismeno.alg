// MAISMENO.ALG - Mais ou menos: escolha um número de 1 a 100 e o computador
// adivinha, sempre chutando o meio do intervalo que ainda é possível.
// Mostra: Repita...AteQue, condições com E e OU, TRUNCA e a busca pelo meio
// (cada resposta corta pela metade as possibilidades: 7 chutes bastam).
Rotina
   Declare MENOR, MAIOR, CHUTE, TENTATIVAS, ACERTOU, ACABOU NUMERICO
   Declare RESPOSTA CARACTERE
   CorTexto AZUL
   Escreva "MAIS OU MENOS"
   CorTexto PRETO
   Escreva "Pense num número de 1 a 100. Eu vou adivinhar!"
   Escreva "Responda + (o seu número é maior), - (é menor) ou = (acertei)."
   Escreva ""
   MENOR = 1
   MAIOR = 100
   TENTATIVAS = 0
   ACERTOU = 0
   Repita
      // O chute é o meio do intervalo que sobrou.
      CHUTE = TRUNCA((MENOR + MAIOR) / 2)
      TENTATIVAS = TENTATIVAS + 1
      Escreva "Chute ", TENTATIVAS, ": é o ", CHUTE, "?"
      Receba "   Resposta (+ - =): ", RESPOSTA
      Se RESPOSTA = "=" Entao
         ACERTOU = 1
      Senao
         Se RESPOSTA = "+" Entao
            MENOR = CHUTE + 1
         Senao
            Se RESPOSTA = "-" Entao
               MAIOR = CHUTE - 1
            Senao
               Escreva "Responda só com +, - ou =."
               TENTATIVAS = TENTATIVAS - 1
            FimSe
         FimSe
      FimSe
      // AteQue testa uma comparação só: as duas razões de parar viram a variável ACABOU.
      // (Se o intervalo ficou vazio, alguma resposta estava errada.)
      ACABOU = 0
      Se ACERTOU = 1 OU MENOR > MAIOR Entao
         ACABOU = 1
      FimSe
   AteQue ACABOU = 1
   Escreva ""
   Se ACERTOU = 1 Entao
      CorTexto VERDE
      Escreva "Acertei em ", TENTATIVAS, " chutes!"
   Senao
      CorTexto VERMELHO
      Escreva "Hmm... alguma resposta estava errada: não sobrou nenhum número."
   FimSe
FimRotina
