#pragma once
// How a host without a window drives a run: keys come from a source, ticks happen at once.

#include <functional>
#include <optional>

#include "interpretador/interpretador.h"

namespace zelvo {

// One key: its Windows-1252 character (key press) and its key-down code.
struct TeclaLida {
    unsigned char caractere = 0;
    int codigo = 0;
};

enum class FimConducao {
    Terminou,     // FIMROTINA, INTERROMPA or the silent end
    Erro,         // an error was reported
    SemTeclas,    // the program waited for a key and the source had none left
    Interrompido, // pede_parada stopped the run
    LimiteVoltas, // the host loop ran `limite_voltas` turns
};

// Starts the run and drives it to its end. FTECLA takes a key only if the source has one left.
// ATIVACAIXA takes one line of keys per box, in the order Enter moves through them; ATIVABOTAO
// takes lines until one names a button (by name or caption) and clicks it.
// `limite_voltas` < 0 means no limit.
FimConducao conduz_sem_janela(Interpretador& interpretador,
                              const std::function<std::optional<TeclaLida>()>& proxima_tecla,
                              long limite_voltas = -1);

}  // namespace zelvo
