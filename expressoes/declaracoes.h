#pragma once
// DECLARE: scalar variables and arrays; other kinds of declaration are handed back to the caller.

#include <string_view>

namespace zelvo {

class Contexto;

enum class Declaracao { Escalares, Arranjo, CaixaDeTexto, BotaoDeComando, Arquivo };

// The kind of declaration an operand text makes (tested in the order the statement tests them).
Declaracao tipo_de_declaracao(std::string_view argumento);

// Declares the scalars of "NAME[, NAME...] TYPE" (codes 5 to 9, 54).
void declara_escalares(Contexto& contexto, std::string_view argumento);
// Declares the array of "ARRANJO NAME[size] TYPE" (codes 5 to 8, 71, 72).
void declara_arranjo(Contexto& contexto, std::string_view argumento);

}  // namespace zelvo
