// Graphics statements: handed to the graphics state of the run.
#include "interpretador/decodificacao.h"

namespace zelvo {

void Interpretador::comandos_graficos(const Decodificada& d) {
    grafico_.comandos_graficos(contexto_, d.palavra_chave, d.argumento);
}

}  // namespace zelvo
