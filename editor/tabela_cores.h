#pragma once
// The colour table window's contents: the sixteen palette colours with their names and where
// each swatch stands.

#include <array>

#include "plataforma/tela.h"

namespace zelvo::editor {

struct AmostraCor {
    int indice;        // 0..15, the program's colour number
    const char* nome;  // as the window shows it
    plataforma::Cor cor;
    // Two groups side by side, each of two columns of four swatches.
    int grupo;   // 0 or 1
    int coluna;  // 0 or 1 within the group
    int linha;   // 0..3
};

inline constexpr const char* titulo_tabela_cores = "Tabela de cores";
// UTF-8.
inline constexpr const char* cabecalho_tabela_cores =
    "Tabela de cores aplic\xc3\xa1vel nas instru\xc3\xa7\xc3\xb5" "es CorTexto, CorFundo, Moldura, MolduraDupla, "
    "ImpCor e CorPonto.";

std::array<AmostraCor, 16> tabela_cores();

}  // namespace zelvo::editor
