// AGENDA.ALG - Agenda de telefones guardada no arquivo AGENDA.DAT.
// Mostra: arquivos de registros (Declare Arquivo(...), Abra, Grave, Leia,
// Apague, Topo, Feche e o teste FDA), um menu com Caso...Seja e
// subprogramas (Processe ... SubRotina ... FimSubRotina).
Rotina
   // Cada registro tem o nome (a chave, 20 letras) e o telefone (15 letras).
   Declare Arquivo(AGENDA.DAT) Chave(NOME)
   Registro(NOME CARACTERE[20],
            FONE CARACTERE[15])
   Declare OPCAO, QTD NUMERICO
   Declare PROCURA CARACTERE
   Abra AGENDA.DAT
   Repita
      Limpa
      CorTexto AZUL
      Moldura 1, 1, 3, 40, CIANO+
      Posicione 2, 4
      Escreva "AGENDA DE TELEFONES"
      CorTexto PRETO
      Posicione 5, 4
      Escreva "1 - Incluir ou alterar um nome"
      Escreva "2 - Consultar um nome"
      Escreva "3 - Listar a agenda"
      Escreva "4 - Apagar um nome"
      Escreva "5 - Sair"
      Escreva ""
      Receba "Opção: ", OPCAO
      // Cada opção chama um subprograma. Depois dele o programa segue após o FimCaso.
      Caso OPCAO
         Seja = 1 Faca Processe INCLUIR
         Seja = 2 Faca Processe CONSULTAR
         Seja = 3 Faca Processe LISTAR
         Seja = 4 Faca Processe APAGAR
      FimCaso
   AteQue OPCAO = 5
   // Ao sair, a agenda é listada uma última vez.
   Processe LISTAR
   Feche AGENDA.DAT
FimRotina

SubRotina INCLUIR
   Escreva ""
   Receba "Nome: ", NOME
   Receba "Telefone: ", FONE
   // Grave troca o registro que tem esta chave, ou acrescenta um novo.
   Grave Item[NOME] AGENDA.DAT
   Escreva "Gravado. Tecle algo para voltar ao menu."
   Pausa
FimSubRotina

SubRotina CONSULTAR
   Escreva ""
   Receba "Nome: ", PROCURA
   // Leia Item[...] procura o registro pela chave. Sem ele, FDA fica verdadeiro.
   Leia Item[PROCURA] AGENDA.DAT
   Se FDA Entao
      Escreva "Nome não encontrado."
   Senao
      Escreva NOME, " - ", FONE
   FimSe
   Escreva "Tecle algo para voltar ao menu."
   Pausa
FimSubRotina

SubRotina LISTAR
   Limpa
   CorTexto AZUL
   Escreva "NOME                  TELEFONE"
   CorTexto PRETO
   QTD = 0
   // Topo volta ao começo, e Leia PROXIMO REGISTRO lê um registro por vez.
   Topo AGENDA.DAT
   Leia PROXIMO REGISTRO AGENDA.DAT
   Enquanto Nao FDA Faca
      QTD = QTD + 1
      Escreva NOME
      Posicione , 23
      ...Escreva FONE
      Posicione , 1
      Leia PROXIMO REGISTRO AGENDA.DAT
   FimEnquanto
   Escreva ""
   Escreva "Nomes na agenda: ", QTD
   Se OPCAO # 5 Entao
      Escreva "Tecle algo para voltar ao menu."
      Pausa
   FimSe
FimSubRotina

SubRotina APAGAR
   Escreva ""
   Receba "Nome a apagar: ", PROCURA
   Leia Item[PROCURA] AGENDA.DAT
   Se FDA Entao
      Escreva "Nome não encontrado."
   Senao
      Apague Item[PROCURA] AGENDA.DAT
      Escreva "Apagado: ", NOME
   FimSe
   Escreva "Tecle algo para voltar ao menu."
   Pausa
FimSubRotina
