// Data file and printer statements, and closing what a run opened.
#include "expressoes/erros.h"
#include "interpretador/decodificacao.h"

namespace zelvo {

void Interpretador::comandos_arquivo(const Decodificada&) { falha(erro::run_time); }
void Interpretador::comandos_impressora(const Decodificada&) { falha(erro::run_time); }
void Interpretador::fecha_recursos() {}

}  // namespace zelvo
