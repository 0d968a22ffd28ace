// cabecalho
  // comentario recuado
ROTINA
ESCREVA "X"
FIMROTINA
