#pragma once
// Text boxes and command buttons of a program: their declarations, their place on the text grid,
// their tables in the run context, and the way Enter moves from box to box.

#include <string_view>

namespace zelvo {

class Contexto;

// DECLARE NAME CAIXADETEXTO(l1,c1,l2,c2) TYPE, with the operand text after DECLARE (upper-cased
// outside quotes). Records box i = the next entry of the box table, its cell rectangle and kind
// ("N" or "C"), and returns i: 1..20 are boxes of the screen, 21 is recorded without one.
// sintaxe_caixa_texto for a missing delimiter or type word; a 22nd box is refused with
// excesso_variaveis.
int Caixa_de_texto(Contexto& contexto, std::string_view argumento);

// DECLARE NAME BOTAODECOMANDO(l1,c1,l2,c2,"caption"). Records button i with its rectangle and
// caption, gives it a numeric variable of its name set to 0, and returns i (21: a variable
// without a button). sintaxe_botao_comando for a missing delimiter, excesso_variaveis when the
// numeric variables are full or for a 22nd button.
int Botao_de_comando(Contexto& contexto, std::string_view argumento);

// Enter in box k while `qtd_caixas` boxes are declared: the box that takes the keyboard next, or
// 0 when the keyboard goes back to the window and the run resumes.
int proxima_caixa(int k, int qtd_caixas);

}  // namespace zelvo
