// CANCELA_HXP.ALG - A mesma cancela de CANCELA_PME.ALG, na placa HXP (USB).
// Na placa: o botão na entrada 1 das digitais (solto, ela lê 1, apertado,
// 0), o sensor de luz na entrada 1 das analógicas (de 0 a 255), os LEDs nas
// saídas 0, 1 e 2 e a cancela no servomotor 1.
// Sem a placa: Ferramentas / Placa HXP simulada (praticar sem a placa). Na
// janela da placa, desmarque D1 e um carro chega, mude A1 e a luz muda,
// desmarque "Placa ligada" e o programa percebe.
// Compare com CANCELA_PME.ALG: as saídas e os servos são comandados do mesmo
// jeito, mas não há Abra_PME e as leituras são outras: Estado_USB, Digital e
// Analogica.
// Mostra também Mostra_Placa, o painel da placa ao lado da janela.
Rotina
   Declare BOTAO, ANTERIOR, LUZ, USB, T, CARROS NUMERICO
   Mostra_Placa
   CorTexto AZUL
   Escreva "CANCELA DO ESTACIONAMENTO, PLACA HXP   (Esc termina)"
   CorTexto PRETO
   CARROS = 0
   ANTERIOR = 1
   Liga_Saida 0
   Desliga_Saida 1
   Servo_Motor_1 0
   Repita
      // Nesta espera de Ftecla a placa manda as leituras novas.
      T = Ftecla
      USB = Estado_USB
      BOTAO = Digital 1
      LUZ = Analogica 1
      Processe PAINEL
      Se USB = 0 Entao
         // Sem placa as leituras ficam paradas: nada de carros.
         ANTERIOR = 1
      Senao
         Se LUZ < 80 Entao
            Liga_Saida 2
         Senao
            Desliga_Saida 2
         FimSe
         // Aqui o botão apertado lê 0: chega um carro quando ele passa a 0.
         Se BOTAO = 0 E ANTERIOR # 0 Entao
            CARROS = CARROS + 1
            Processe PAINEL
            Desliga_Saida 0
            Liga_Saida 1
            LServo_Motor_1 90
            Atrase 2000
            Servo_Motor_1 0
            Desliga_Saida 1
            Liga_Saida 0
         FimSe
         ANTERIOR = BOTAO
      FimSe
   AteQue T = 27
   P_Saidas 0
   Posicione 8, 1
   Escreva "Fim: entraram ", CARROS, " carros."
FimRotina

// O painel: uma Moldura branca apaga os números antigos antes dos novos.
SubRotina PAINEL
   CorTexto BRANCO
   Moldura 3, 1, 5, 60, BRANCO
   CorTexto PRETO
   Posicione 3, 1
   Se USB = 1 Entao
      Escreva "Botão (entrada 1): ", BOTAO, "    Luz (analógica 1): ", LUZ
   Senao
      Escreva "A placa não está ligada."
   FimSe
   Posicione 5, 1
   Escreva "Carros que entraram: ", CARROS
FimSubRotina
