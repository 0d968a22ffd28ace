// IMPCOR's table and IMPLETRA's limits.
#include "servicos/impressao.h"

#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "expressoes/variaveis.h"

namespace zelvo {

plataforma::Cor cor_impressao(std::string_view nome) {
    struct Entrada {
        std::string_view nome;
        plataforma::Cor cor;
    };
    // The printer has its own sixteen names and colours, not the screen's palette.
    static constexpr Entrada tabela[] = {
        {"PRETO", {0, 0, 0}},          {"AZUL", {0, 69, 245}},         {"VERMELHO", {201, 14, 0}},
        {"VERDE", {0, 255, 0}},        {"AMARELO", {250, 243, 50}},    {"CELESTE", {26, 227, 250}},
        {"MAGENTA", {19, 141, 186}},   {"MARROM", {142, 80, 55}},      {"AZUL+", {97, 139, 245}},
        {"VERMELHO+", {255, 0, 0}},    {"VERDE+", {250, 255, 100}},    {"CELESTE+", {24, 169, 229}},
        {"MAGENTA+", {24, 169, 229}},  {"CINZA", {143, 143, 143}},     {"BRANCO", {255, 255, 255}},
        {"BRANCO+", {255, 255, 255}},
    };
    // The name is trimmed but not upper-cased here; the match is exact.
    const std::string_view procurado = apara(nome);
    for (const Entrada& e : tabela)
        if (e.nome == procurado) return e.cor;
    return {};
}

int tamanho_letra(std::string_view argumento) {
    // Only the argument's leading number is read.
    const auto valor = visao_numerica(apara(argumento)).inteiro32_par();
    // A missing value, a negative one or one above 255 stops the statement with run_time.
    if (!valor || *valor < 0 || *valor > 255) falha(erro::run_time);
    // Sizes 0..4 are raised to 5: IMPLETRA 3 gives 5, IMPLETRA 12 stays 12.
    return *valor < 5 ? 5 : *valor;
}

}  // namespace zelvo
