// The screen template's geometry and its invert-mode rectangles.
#include "editor/gabarito.h"

#include <algorithm>

namespace zelvo::editor {

using namespace gabarito;

RetanguloGabarito celula_gabarito(int coluna, int linha) {
    return {esquerda + (coluna - 1) * largura_celula, topo + (linha - 1) * altura_celula, largura_celula,
            altura_celula};
}

RetanguloGabarito grade_gabarito() { return {esquerda, topo, colunas * largura_celula, linhas * altura_celula}; }

std::vector<RotuloGabarito> rotulos_gabarito() {
    std::vector<RotuloGabarito> rotulos;
    for (int c = 1; c <= colunas; ++c) {
        const RetanguloGabarito celula = celula_gabarito(c, 1);
        // The units row sits at y = 34 - 14 = 20. Column 23 gets "3". Column 20 gets "0", plus "2"
        // in the tens row at y = 6.
        rotulos.push_back({std::to_string(c % 10), {celula.x, topo - altura_digito, largura_celula, altura_digito}});
        if (c % 10 == 0)
            rotulos.push_back(
                {std::to_string(c / 10), {celula.x, topo - 2 * altura_digito, largura_celula, altura_digito}});
    }
    for (int l = 1; l <= linhas; ++l) {
        const RetanguloGabarito celula = celula_gabarito(1, l);
        rotulos.push_back({std::to_string(l), {0, celula.y, esquerda - 4, altura_celula}});
    }
    return rotulos;
}

// Negative sizes become 0. The picture holds one byte per pixel, row by row.
DesenhoGabarito::DesenhoGabarito(int largura, int altura)
    : largura_(std::max(0, largura)),
      altura_(std::max(0, altura)),
      invertidos_(static_cast<std::size_t>(largura_) * static_cast<std::size_t>(altura_), 0) {}

void DesenhoGabarito::pressiona(PontoGabarito ponto) {
    // Anchor and corner coincide and nothing is drawn until the first move.
    ancora_ = canto_ = ponto;
    pressionado_ = true;
    contorno_desenhado_ = false;
}

void DesenhoGabarito::move(PontoGabarito ponto) {
    if (!pressionado_) return;
    // Inverting the previous outline again restores its pixels, so only the outline to the new
    // point remains.
    if (contorno_desenhado_) inverte_contorno(ancora_, canto_);
    inverte_contorno(ancora_, ponto);
    canto_ = ponto;
    contorno_desenhado_ = true;
}

void DesenhoGabarito::limpa() {
    std::fill(invertidos_.begin(), invertidos_.end(), std::uint8_t{0});
    // The anchor stays. A move while the button is still held draws a fresh outline from it, with
    // nothing to erase.
    contorno_desenhado_ = false;
}

bool DesenhoGabarito::invertido(int x, int y) const {
    if (x < 0 || y < 0 || x >= largura_ || y >= altura_) return false;
    return invertidos_[static_cast<std::size_t>(y) * static_cast<std::size_t>(largura_) + static_cast<std::size_t>(x)] != 0;
}

void DesenhoGabarito::inverte(int x, int y) {
    if (x < 0 || y < 0 || x >= largura_ || y >= altura_) return;
    invertidos_[static_cast<std::size_t>(y) * static_cast<std::size_t>(largura_) + static_cast<std::size_t>(x)] ^= 1;
}

// Example: from (2,3) to (5,6) this inverts rows 3 and 6 over x 2..5, then x 2 and 5 over y 4..5:
// 12 pixels, each once. A one-row or one-column outline is not inverted twice.
void DesenhoGabarito::inverte_contorno(PontoGabarito a, PontoGabarito b) {
    const int x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const int y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    for (int x = x0; x <= x1; ++x) {
        inverte(x, y0);
        if (y1 != y0) inverte(x, y1);
    }
    for (int y = y0 + 1; y < y1; ++y) {
        inverte(x0, y);
        if (x1 != x0) inverte(x1, y);
    }
}

}  // namespace zelvo::editor
