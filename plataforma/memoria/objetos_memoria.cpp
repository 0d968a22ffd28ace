// Text boxes and buttons kept as plain records.
#include "plataforma/memoria/objetos_memoria.h"

namespace zelvo::plataforma {

// Maps slots 1..20 to their own entry and any other slot (0, negative, 21 or more) to entry 0, so
// a bad slot reads or writes a shared spare record instead of going past the arrays; slot 25 and
// slot -3 both land on entry 0.
std::size_t ObjetosMemoria::indice(int slot) {
    return slot >= 1 && slot <= slots ? static_cast<std::size_t>(slot) : 0;
}

void ObjetosMemoria::cria_caixa(int slot, RetanguloCelulas retangulo) {
    Objeto& caixa = caixas_[indice(slot)];
    caixa.existe = true;
    caixa.retangulo = retangulo;
}

void ObjetosMemoria::mostra_botao(int slot, RetanguloCelulas retangulo, std::string_view legenda) {
    Objeto& botao = botoes_[indice(slot)];
    botao.existe = true;
    botao.retangulo = retangulo;
    botao.texto = legenda;
}

void ObjetosMemoria::cor_botao(int slot, Cor cor) { botoes_[indice(slot)].cor = cor; }

std::string ObjetosMemoria::texto_caixa(int slot) const { return caixas_[indice(slot)].texto; }

void ObjetosMemoria::define_texto_caixa(int slot, std::string_view texto) {
    caixas_[indice(slot)].texto = texto;
}

// Filling with default records also resets every colour to white and empties the spare entry 0;
// focus 0 means no box has the keyboard.
void ObjetosMemoria::remove_todos() {
    caixas_.fill(Objeto{});
    botoes_.fill(Objeto{});
    foco_ = 0;
}

}  // namespace zelvo::plataforma
