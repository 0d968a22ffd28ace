rotina media
declare nota1, nota2, media numerico
declare nome caractere
// lê as notas
receba nome
receba nota1;receba nota2
media=(nota1+nota2)/2
se media>=7 entao
escreva "Aprovado, se estudou"
senão
escreva "Reprovado"   // tente de novo
fimse
para i=1 ate 3 faca
escreva i
fimpara
fimrotina
