// The placement of the execution window, the board panel and the "Variáveis" window.
#include <gtest/gtest.h>

#include <optional>

#include "interpretador/disposicao_janelas.h"

namespace zelvo {
namespace {

constexpr Tamanho execucao{826, 600};
constexpr Tamanho painel{420, 260};
constexpr Tamanho variaveis{300, 360};

struct Caso {
    const char* nome;
    Retangulo area;
    bool com_painel, com_variaveis;
    Retangulo esperada_execucao;
    std::optional<Retangulo> esperado_painel, esperadas_variaveis;
};

bool cobre(const Retangulo& a, const Retangulo& b) {
    return a.x < b.x + b.largura && b.x < a.x + a.largura && a.y < b.y + b.altura && b.y < a.y + a.altura;
}

TEST(DisposicaoJanelas, TresJanelasJuntasSemSeCobrir) {
    const Caso casos[] = {
        {"só a execução, centrada", {0, 0, 1920, 1040}, false, false, {547, 220, 826, 600}, {}, {}},
        // MOSTRA_PLACA: top (1040 - 600) / 2, left (1920 - 826 - 420 - 1) / 2, the panel 1 pixel to the right.
        {"painel", {0, 0, 1920, 1040}, true, false, {336, 220, 826, 600}, Retangulo{1163, 220, 420, 260}, {}},
        {"variáveis", {0, 0, 1920, 1040}, false, true, {392, 220, 826, 600}, {}, Retangulo{1228, 220, 300, 360}},
        // All three: the variables window under the panel.
        {"as três", {0, 0, 1920, 1040}, true, true, {336, 220, 826, 600}, Retangulo{1163, 220, 420, 260},
         Retangulo{1163, 490, 300, 360}},
        {"as três numa área deslocada", {64, 30, 1366, 738}, true, true, {123, 99, 826, 600},
         Retangulo{950, 99, 420, 260}, Retangulo{950, 369, 300, 360}},
        // Too low for the column but wide enough: the three in a row.
        {"as três em fila", {0, 0, 1920, 600}, true, true, {181, 0, 826, 600}, Retangulo{1008, 0, 420, 260},
         Retangulo{1438, 0, 300, 360}},
        // The column taller than the execution window near the bottom: the group is centred.
        {"coluna mais alta que a execução", {0, 0, 1366, 640}, true, true, {59, 5, 826, 600},
         Retangulo{886, 5, 420, 260}, Retangulo{886, 275, 300, 360}},
        // No room: every window stays on the screen, over the execution window's right side.
        {"tela pequena", {0, 0, 1024, 600}, true, true, {0, 0, 826, 600}, Retangulo{604, 0, 420, 260},
         Retangulo{724, 240, 300, 360}},
        {"variáveis numa tela estreita", {0, 0, 1000, 700}, false, true, {0, 50, 826, 600}, {},
         Retangulo{700, 50, 300, 360}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const DisposicaoJanelas d = dispoe_janelas(c.area, execucao, c.com_painel ? std::optional(painel) : std::nullopt,
                                                   c.com_variaveis ? std::optional(variaveis) : std::nullopt);
        EXPECT_EQ(d.execucao, c.esperada_execucao);
        EXPECT_EQ(d.painel, c.esperado_painel);
        EXPECT_EQ(d.variaveis, c.esperadas_variaveis);
        if (c.area.largura < 1247) continue;  // the small screens, where windows must overlap
        const Retangulo nenhum{};
        EXPECT_FALSE(cobre(d.execucao, d.painel.value_or(nenhum)));
        EXPECT_FALSE(cobre(d.execucao, d.variaveis.value_or(nenhum)));
        EXPECT_FALSE(cobre(d.painel.value_or(nenhum), d.variaveis.value_or(nenhum)));
    }
}

}  // namespace
}  // namespace zelvo
