// Graphics statements: handed to the graphics state of the run.
#include "expressoes/erros.h"
#include "interpretador/decodificacao.h"

namespace zelvo {

void Interpretador::comandos_graficos(const Decodificada&) { falha(erro::run_time); }

}  // namespace zelvo
