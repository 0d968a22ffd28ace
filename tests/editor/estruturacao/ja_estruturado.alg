Rotina media
   Declare nota1, nota2, media numerico
   Declare nome caractere
   // lê as notas
   Receba nome
   Receba nota1;Receba nota2
   media=(nota1+nota2)/2
   Se media >= 7 Entao
      Escreva "Aprovado, se estudou"
   Senão
      Escreva "Reprovado"   // tente de novo
   FimSe
   Para i = 1 Ate 3 Faca
      Escreva i
   FimPara
FimRotina
