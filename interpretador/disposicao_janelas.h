#pragma once
// Where the execution window, the board panel (MOSTRA_PLACA) and the step mode's "Variáveis"
// window go on the screen: side by side and centred together, without covering one another
// wherever the screen has room (no Qt: the window passes its frame sizes in pixels).

#include <optional>

namespace zelvo {

struct Retangulo {
    int x = 0, y = 0, largura = 0, altura = 0;
    friend bool operator==(const Retangulo&, const Retangulo&) = default;
};

struct Tamanho {
    int largura = 0, altura = 0;
};

struct DisposicaoJanelas {
    Retangulo execucao;
    std::optional<Retangulo> painel;
    std::optional<Retangulo> variaveis;
};

// 20 twips between the execution window and the panel; the variables window keeps 10 pixels.
inline constexpr int distancia_painel = 1;
inline constexpr int distancia_variaveis = 10;

// `area`: the screen's available area. The panel goes right of the execution window, tops
// aligned, the pair centred; the variables window goes right of the execution window, or with a
// panel under it (else right of it, when the screen is wide rather than tall). A screen too small
// for the group keeps every window on it, overlapping where it must.
DisposicaoJanelas dispoe_janelas(const Retangulo& area, Tamanho execucao, std::optional<Tamanho> painel,
                                 std::optional<Tamanho> variaveis);

}  // namespace zelvo
