// CANCELA_PME.ALG - A cancela de um estacionamento, na placa PME.
// Na placa: um botão na entrada D1 (um carro chegou), um sensor de luz na
// entrada A0, o LED vermelho na saída 0, o verde na saída 1, a lâmpada do
// pátio na saída 2 e a cancela no servomotor 1.
// Sem a placa: Ferramentas / Placa PME virtual (praticar sem a placa). Na
// janela da placa, marque D1 e um carro chega, mude A0 e a luz muda.
// Mostra: Abra_PME, Liga_Saida, Desliga_Saida, Servo_Motor_1, LServo_Motor_1
// e P_Saidas, e as leituras PME_D1 e PME_A0 guardadas em variáveis dentro de
// um laço (é assim que elas servem num AteQue, num Enquanto ou numa conta).
Rotina
   Declare BOTAO, ANTERIOR, LUZ, T, CARROS NUMERICO
   // Abre a porta escolhida em Ferramentas / Porta serial (sem porta: erro 79).
   Abra_PME
   CorTexto AZUL
   Escreva "CANCELA DO ESTACIONAMENTO   (Esc termina)"
   CorTexto PRETO
   CARROS = 0
   ANTERIOR = 0
   // Começa fechada: vermelho aceso, verde apagado, cancela abaixada.
   Liga_Saida 0
   Desliga_Saida 1
   Servo_Motor_1 0
   Repita
      // Ftecla espera no máximo 150 ms por uma tecla: nessa espera chegam
      // as leituras da placa. PME_D1 e PME_A0 valem num Se, num Escreva ou
      // sozinhas depois do = de uma atribuição. Numa variável, valem em tudo.
      T = Ftecla
      BOTAO = PME_D1
      LUZ = PME_A0
      Processe PAINEL
      // Pouca luz no sensor: acende a lâmpada do pátio.
      Se LUZ < 300 Entao
         Liga_Saida 2
      Senao
         Desliga_Saida 2
      FimSe
      // Chega um carro quando o botão passa de 0 a 1 (segurá-lo não conta).
      Se BOTAO = 1 E ANTERIOR = 0 Entao
         CARROS = CARROS + 1
         Processe PAINEL
         // Verde: a cancela sobe devagar, o carro passa e ela desce.
         Desliga_Saida 0
         Liga_Saida 1
         LServo_Motor_1 90
         Atrase 2000
         Servo_Motor_1 0
         Desliga_Saida 1
         Liga_Saida 0
      FimSe
      ANTERIOR = BOTAO
      // (Um Repita dá no máximo 3000 voltas: com Ftecla, uns sete minutos.)
   AteQue T = 27
   // Tudo apagado ao sair.
   P_Saidas 0
   Posicione 8, 1
   Escreva "Fim: entraram ", CARROS, " carros."
FimRotina

// O painel: uma Moldura branca apaga os números antigos antes dos novos.
SubRotina PAINEL
   CorTexto BRANCO
   Moldura 3, 1, 5, 50, BRANCO
   CorTexto PRETO
   Posicione 3, 1
   Escreva "Botão (D1): ", BOTAO, "    Luz (A0): ", LUZ
   Posicione 5, 1
   Escreva "Carros que entraram: ", CARROS
FimSubRotina
