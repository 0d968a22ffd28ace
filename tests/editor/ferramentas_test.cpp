// The editor tools without a window: the screen template's geometry and rectangles, the colour
// table, the printed listing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <unistd.h>

#include "editor/gabarito.h"
#include "editor/listagem.h"
#include "editor/tabela_cores.h"
#include "plataforma/memoria/impressora_texto.h"

namespace zelvo::editor {
namespace {

namespace fs = std::filesystem;

TEST(Gabarito, CelulasEGrade) {
    EXPECT_EQ(celula_gabarito(1, 1), (RetanguloGabarito{gabarito::esquerda, gabarito::topo, 10, 16}));
    const RetanguloGabarito ultima = celula_gabarito(80, 25);
    const RetanguloGabarito grade = grade_gabarito();
    EXPECT_EQ(ultima.x + ultima.largura, grade.x + grade.largura);
    EXPECT_EQ(ultima.y + ultima.altura, grade.y + grade.altura);
    // The grid, its numbers and room for the buttons below it fit in the window.
    EXPECT_LT(grade.x + grade.largura, gabarito::largura_janela);
    // The grid's right edge stays inside the window, and at least 50 pixels remain between the
    // grid's bottom and the window's bottom.
    EXPECT_GE(gabarito::altura_janela - (grade.y + grade.altura), 50);
}

TEST(Gabarito, NumerosDasColunasEDasLinhas) {
    const auto rotulos = rotulos_gabarito();
    // 80 units digits, one per column, 8 tens digits for columns 10, 20, … 80, and 25 line
    // numbers: 113 labels in all.
    ASSERT_EQ(rotulos.size(), 80u + 8u + 25u);
    const auto acima = [&](int coluna, int degrau) {
        const RetanguloGabarito celula = celula_gabarito(coluna, 1);
        for (const auto& r : rotulos)
            if (r.caixa.x == celula.x && r.caixa.y == celula.y - degrau * gabarito::altura_digito) return r.texto;
        return std::string("(nada)");
    };
    const struct {
        int coluna;
        const char* unidade;
        const char* dezena;
    } casos[] = {{1, "1", "(nada)"}, {9, "9", "(nada)"}, {10, "0", "1"}, {11, "1", "(nada)"},
                 {55, "5", "(nada)"}, {70, "0", "7"},     {80, "0", "8"}};
    for (const auto& c : casos) {
        EXPECT_EQ(acima(c.coluna, 1), c.unidade) << "coluna " << c.coluna;
        EXPECT_EQ(acima(c.coluna, 2), c.dezena) << "coluna " << c.coluna;
    }
    // Line numbers: left of the grid, level with their line.
    for (int l : {1, 13, 25}) {
        const RetanguloGabarito celula = celula_gabarito(1, l);
        bool achou = false;
        for (const auto& r : rotulos)
            if (r.texto == std::to_string(l) && r.caixa.y == celula.y && r.caixa.x + r.caixa.largura <= celula.x)
                achou = true;
        EXPECT_TRUE(achou) << "linha " << l;
    }
}

// The inverted pixels of a drawing, as a set.
std::set<std::pair<int, int>> invertidos(const DesenhoGabarito& d) {
    // Scans every pixel of the drawing, so the set can be compared whole against an expected
    // outline.
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < d.altura(); ++y)
        for (int x = 0; x < d.largura(); ++x)
            if (d.invertido(x, y)) s.insert({x, y});
    return s;
}

// The one-pixel outline of the box with both corners included; the set drops the doubled corners,
// so (5, 5)–(8, 9) gives 8 + 10 − 4 = 14 points.
std::set<std::pair<int, int>> contorno(int x0, int y0, int x1, int y1) {
    std::set<std::pair<int, int>> s;
    for (int x = x0; x <= x1; ++x) s.insert({x, y0}), s.insert({x, y1});
    for (int y = y0; y <= y1; ++y) s.insert({x0, y}), s.insert({x1, y});
    return s;
}

TEST(Gabarito, RetanguloSegueOMouse) {
    // While the button is held, each move replaces the previous rectangle: only the outline from
    // the anchor to the latest point remains.
    DesenhoGabarito d(40, 30);
    d.pressiona({5, 5});
    EXPECT_TRUE(invertidos(d).empty());  // a press alone draws nothing
    d.move({20, 12});
    d.move({30, 25});
    d.move({8, 9});  // back towards the anchor
    EXPECT_EQ(invertidos(d), contorno(5, 5, 8, 9));
    // (2, 1) lies above and left of the anchor (5, 5), so the corners swap and the outline becomes
    // (2, 1)–(5, 5).
    d.move({2, 1});  // past the anchor: the rectangle flips
    d.solta();
    // After solta the last rectangle stays drawn, and moves with no button pressed add nothing.
    d.move({35, 28});  // moves without the button draw nothing
    EXPECT_EQ(invertidos(d), contorno(2, 1, 5, 5));
}

TEST(Gabarito, ContornosQueSeCruzamSeInvertem) {
    // Drawing inverts pixels, so where two outlines cross, the pixel is inverted twice and goes
    // back to its old state.
    DesenhoGabarito d(40, 30);
    d.pressiona({2, 2});
    d.move({12, 12});
    d.solta();
    d.pressiona({7, 7});
    d.move({20, 20});
    d.solta();
    // The outlines cross at (12, 7) and (7, 12): inverted twice, so as before.
    EXPECT_FALSE(d.invertido(12, 7));
    EXPECT_FALSE(d.invertido(7, 12));
    // (12, 8) lies on the first rectangle's right side and on no side of the second, so it is
    // inverted once.
    EXPECT_TRUE(d.invertido(12, 8));
    EXPECT_TRUE(d.invertido(20, 20));
    // The same rectangle drawn again erases it.
    d.pressiona({7, 7});
    d.move({20, 20});
    d.solta();
    // Drawing (7, 7)–(20, 20) again inverts the same pixels back, the crossings included, leaving
    // exactly the first outline.
    EXPECT_EQ(invertidos(d), contorno(2, 2, 12, 12));
    d.limpa();
    EXPECT_TRUE(invertidos(d).empty());
}

TEST(Gabarito, ForaDaFiguraNadaSeEstraga) {
    // The box (−5, −5)–(50, 4) meets a 10×10 picture only along its bottom edge y = 4, x from 0 to
    // 9: 10 pixels.
    DesenhoGabarito d(10, 10);
    d.pressiona({-5, -5});
    d.move({50, 4});
    // Only the part of the outline inside the picture: its right side is outside too.
    EXPECT_EQ(invertidos(d).size(), 10u);
    EXPECT_TRUE(d.invertido(0, 4));
    // A point outside the picture can be queried and reads as not inverted.
    EXPECT_FALSE(d.invertido(-1, 4));
}

TEST(TabelaCores, NomesCoresEPosicoes) {
    // In the sampled entries, grupo is indice / 8, coluna is (indice / 4) % 2 and linha is indice
    // % 4; for example, 14 gives 1, 1, 2.
    const auto tabela = tabela_cores();
    const struct {
        int indice;
        const char* nome;
        plataforma::Cor cor;
        int grupo, coluna, linha;
    } casos[] = {{0, "Preto", {0, 0, 0}, 0, 0, 0},          {3, "Ciano", {0, 128, 128}, 0, 0, 3},
                 {4, "Vermelho", {128, 0, 0}, 0, 1, 0},     {7, "Prata", {192, 192, 192}, 0, 1, 3},
                 {8, "Cinza", {128, 128, 128}, 1, 0, 0},    {11, "Ciano+", {0, 255, 255}, 1, 0, 3},
                 {12, "Vermelho+", {255, 0, 0}, 1, 1, 0},   {14, "Amarelo", {255, 255, 0}, 1, 1, 2},
                 {15, "Branco", {255, 255, 255}, 1, 1, 3}};
    for (const auto& c : casos) {
        const AmostraCor& a = tabela[static_cast<std::size_t>(c.indice)];
        EXPECT_EQ(a.indice, c.indice);
        EXPECT_STREQ(a.nome, c.nome);
        EXPECT_EQ(a.cor, c.cor) << c.nome;
        EXPECT_EQ(a.grupo, c.grupo) << c.nome;
        EXPECT_EQ(a.coluna, c.coluna) << c.nome;
        EXPECT_EQ(a.linha, c.linha) << c.nome;
    }
    std::set<std::tuple<int, int, int>> lugares;
    for (const AmostraCor& a : tabela) lugares.insert({a.grupo, a.coluna, a.linha});
    // 16 distinct (grupo, coluna, linha) triples: no two colours share a place.
    EXPECT_EQ(lugares.size(), 16u);
}

TEST(Listagem, Cabecalho) {
    // The name is upper-cased whole, one-byte accented letters too (0xE7 becomes 0xC7). The date
    // is zero-padded as dd/mm/yyyy and follows two spaces.
    const struct {
        const char* nome;
        DataImpressao data;
        const char* esperado;
    } casos[] = {
        {"C:\\dados\\prova.alg", {5, 3, 2026}, "C:\\DADOS\\PROVA.ALG  (Impresso em 05/03/2026)"},
        {"SemNome.ALG", {31, 12, 1999}, "SEMNOME.ALG  (Impresso em 31/12/1999)"},
        {"/home/ana/fun\xe7\xe3o.alg", {1, 1, 2027}, "/HOME/ANA/FUN\xc7\xc3O.ALG  (Impresso em 01/01/2027)"},
    };
    for (const auto& c : casos) EXPECT_EQ(cabecalho_listagem(c.nome, c.data), c.esperado);
}

// Reads the file whole in binary, so line endings and form feeds come back as written.
std::string le(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(Listagem, CabecalhoDestacadoEOTextoComoEsta) {
    // The process id in the name keeps parallel runs from sharing one file.
    const fs::path arquivo = fs::temp_directory_path() / ("zelvo_listagem_" + std::to_string(::getpid()) + ".txt");
    {
        // The printer lives in this block, so the file is read only after the printer object is
        // gone.
        plataforma::ImpressoraTexto impressora(arquivo);
        // A size left over from an earlier document: the listing sets its own.
        impressora.define_tamanho(14);
        impressora.escreve("x");
        impressora.fim_documento();
        imprime_listagem(impressora, "/tmp/prova.alg",
                         "ROTINA\r\n   ESCREVA \"a\xe7\xe3o\"    \r\n\r\nFIMROTINA", {9, 12, 2026});
    }
    // The earlier document ends with a form feed. The listing sets size 10 itself, prints the
    // header bold with three leading spaces and underlined, then a blank line, then turns both
    // off. The text follows as given: CRLF becomes LF, trailing spaces and case stay, and a final
    // newline is added.
    EXPECT_EQ(le(arquivo),
              "\x1b[tamanho 14]x\n\f"
              "\x1b[tamanho 10]\x1b[negrito 1]   \x1b[sublinhado 1]/TMP/PROVA.ALG  (Impresso em 09/12/2026)\n"
              "\n"
              "\x1b[negrito 0]\x1b[sublinhado 0]ROTINA\n"
              "   ESCREVA \"ação\"    \n"
              "\n"
              "FIMROTINA\n");
    fs::remove(arquivo);
}

}  // namespace
}  // namespace zelvo::editor
