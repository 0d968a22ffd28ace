#pragma once
// The screen template: the geometry of its picture (an 80 x 25 grid with the column and line
// numbers) and the rectangles the student draws over it in invert mode.

#include <cstdint>
#include <string>
#include <vector>

namespace zelvo::editor {

struct PontoGabarito {
    int x = 0;
    int y = 0;
};

// In pixels of the template window, from its top left corner.
struct RetanguloGabarito {
    int x = 0;
    int y = 0;
    int largura = 0;
    int altura = 0;
    friend bool operator==(const RetanguloGabarito&, const RetanguloGabarito&) = default;
};

struct RotuloGabarito {
    std::string texto;
    RetanguloGabarito caixa;  // the text is centred in it
};

namespace gabarito {
inline constexpr int largura_janela = 855;
inline constexpr int altura_janela = 495;
inline constexpr int colunas = 80;
inline constexpr int linhas = 25;
inline constexpr int largura_celula = 10;
inline constexpr int altura_celula = 16;
// The grid's top left corner: room above for two rows of column digits, left for line numbers.
inline constexpr int esquerda = 35;
inline constexpr int topo = 34;
inline constexpr int altura_digito = 14;
}  // namespace gabarito

// Cell (`coluna` 1..80, `linha` 1..25) of the grid.
RetanguloGabarito celula_gabarito(int coluna, int linha);
// The whole grid, its outer lines included.
RetanguloGabarito grade_gabarito();
// The numbers around the grid: above each column its units digit (1 to 9, then 0), above every
// tenth column its tens digit (1 to 8) one row higher, and left of each line its number.
std::vector<RotuloGabarito> rotulos_gabarito();

// The rectangles drawn on the template. Every outline is drawn by inverting its pixels, so
// drawing one twice erases it and crossing outlines invert each other.
class DesenhoGabarito {
public:
    DesenhoGabarito(int largura, int altura);

    // A mouse button went down: a new rectangle starts there.
    void pressiona(PontoGabarito ponto);
    // The mouse moved with the button held: the rectangle follows it.
    void move(PontoGabarito ponto);
    // The button went up: the last rectangle stays.
    void solta() { pressionado_ = false; }
    // Limpar: no rectangles left.
    void limpa();

    bool invertido(int x, int y) const;
    int largura() const { return largura_; }
    int altura() const { return altura_; }

private:
    // Inverts each pixel of the outline from `a` to `b` once (its corners too), within the picture.
    void inverte_contorno(PontoGabarito a, PontoGabarito b);
    void inverte(int x, int y);

    int largura_;
    int altura_;
    std::vector<std::uint8_t> invertidos_;
    PontoGabarito ancora_;
    PontoGabarito canto_;
    bool pressionado_ = false;
    bool contorno_desenhado_ = false;  // the outline from the anchor to the corner is on the picture
};

}  // namespace zelvo::editor
