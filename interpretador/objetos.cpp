// Screen objects: text box and button declarations, their waits and events; CORBOTAO.
#include "expressoes/erros.h"
#include "interpretador/decodificacao.h"

namespace zelvo {

void Interpretador::comandos_placa(const Decodificada&) { falha(erro::run_time); }
void Interpretador::declara_objeto(const Decodificada&) { falha(erro::run_time); }
void Interpretador::ativa_caixa() { falha(erro::run_time); }
void Interpretador::ativa_botao() { falha(erro::run_time); }
void Interpretador::retoma_objetos() {}
void Interpretador::clica_botao(int) {}
bool Interpretador::aguarda_caixas() const { return false; }
bool Interpretador::aguarda_botao() const { return false; }

}  // namespace zelvo
