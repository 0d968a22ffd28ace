// The placement of the execution window and the windows beside it.
#include "interpretador/disposicao_janelas.h"

#include <algorithm>

namespace zelvo {

namespace {

// The start that centres `tamanho` in `espaco` from `origem`; a group too big starts at the origin.
int centra(int origem, int espaco, int tamanho) { return origem + std::max(0, (espaco - tamanho) / 2); }

// The window moved back onto the area where it sticks out (to the area's origin when it is larger).
void dentro(Retangulo& r, const Retangulo& area) {
    r.x = std::max(area.x, std::min(r.x, area.x + area.largura - r.largura));
    r.y = std::max(area.y, std::min(r.y, area.y + area.altura - r.altura));
}

}  // namespace

DisposicaoJanelas dispoe_janelas(const Retangulo& area, Tamanho execucao, std::optional<Tamanho> painel,
                                 std::optional<Tamanho> variaveis) {
    DisposicaoJanelas d;
    d.execucao = {0, 0, execucao.largura, execucao.altura};
    const int x_vizinho = execucao.largura + (painel ? distancia_painel : distancia_variaveis);
    int largura = execucao.largura;
    int altura = execucao.altura;
    if (painel) {
        d.painel = Retangulo{x_vizinho, 0, painel->largura, painel->altura};
        largura = x_vizinho + painel->largura;
        altura = std::max(altura, painel->altura);
    }
    if (variaveis) {
        d.variaveis = Retangulo{x_vizinho, 0, variaveis->largura, variaveis->altura};
        if (painel) {
            // Under the panel when the screen is tall enough, else in a row after it.
            const int abaixo = painel->altura + distancia_variaveis;
            const int largura_coluna = x_vizinho + std::max(painel->largura, variaveis->largura);
            if (abaixo + variaveis->altura <= area.altura || largura + distancia_variaveis + variaveis->largura > area.largura) {
                d.variaveis->y = abaixo;
                largura = largura_coluna;
                altura = std::max(altura, abaixo + variaveis->altura);
            } else {
                d.variaveis->x = largura + distancia_variaveis;
                largura = d.variaveis->x + variaveis->largura;
                altura = std::max(altura, variaveis->altura);
            }
        } else {
            largura = x_vizinho + variaveis->largura;
        }
    }
    // The group is centred across; down, the execution window is centred and the rest hangs from
    // its top, unless the group is taller than the screen leaves room for.
    const int x = centra(area.x, area.largura, largura);
    int y = centra(area.y, area.altura, execucao.altura);
    if (y + altura > area.y + area.altura) y = centra(area.y, area.altura, altura);
    for (Retangulo* r : {&d.execucao, d.painel ? &*d.painel : nullptr, d.variaveis ? &*d.variaveis : nullptr}) {
        if (!r) continue;
        r->x += x;
        r->y += y;
        dentro(*r, area);
    }
    return d;
}

}  // namespace zelvo
