// The graphics state inside a run: PAUSA re-stacks the layers, an error report hides them, a new
// run resets only the pen colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "interpretador/interpretador.h"
#include "plataforma/memoria/area_grafica_memoria.h"
#include "plataforma/memoria/objetos_memoria.h"
#include "plataforma/memoria/tela_memoria.h"
#include "servicos/cores.h"
#include "tests/apoio/execucao_teste.h"

namespace zelvo {
namespace {

using teste::HospedeiroTeste;

// Counts the re-stackings (setting the "Grade" box re-stacks as a click does).
struct AreaContando : plataforma::AreaGraficaMemoria {
    // Every call to marca_grade counts as one re-stacking before the base class records the box
    // state, so the counter follows each time the run re-stacks the layers.
    void marca_grade(bool marcada) override {
        ++reempilhamentos;
        AreaGraficaMemoria::marca_grade(marcada);
    }
    // The counter starts at 0 when the window is built. Tests read it before inicia and compare
    // the difference, so calls made during construction do not count.
    int reempilhamentos = 0;
};

// The members are declared before interpretador, so they are constructed first and already exist
// when the interpreter is handed references to them; reordering these fields would break that.
struct Janela {
    plataforma::TelaMemoria tela;
    AreaContando area;
    plataforma::ObjetosMemoria objetos;
    HospedeiroTeste hospedeiro;
    GeradorAleatorio gerador{1};
    Interpretador interpretador{plataforma::Superficies{tela, area, objetos}, hospedeiro, gerador};
};

TEST(GraficosNaExecucao, JanelaNovaTemEixosEEscondeAArea) {
    Janela j;
    EXPECT_FALSE(j.area.visivel());
    EXPECT_EQ(j.interpretador.grafico().escala(), 10);
    // The origin lies at pixel (200, 200). In the next line, 50 pixels to the right gives 2.5 and
    // 20 pixels down gives -1.0, so the y axis grows upward.
    EXPECT_EQ(j.interpretador.grafico().texto_coordenada(200, 200), "( 0.0 , 0.0 )");
    EXPECT_EQ(j.interpretador.grafico().texto_coordenada(250, 220), "( 2.5 , -1.0 )");
}

TEST(GraficosNaExecucao, PausaReempilhaSoComACamadaVisivel) {
    Janela j;
    j.interpretador.define_programa("ROTINA\r\nGRAFICO\r\nHABILITAGRADE\r\nPAUSA\r\nFECHAGRAFICO\r\nPAUSA\r\nFIMROTINA");
    const int antes = j.area.reempilhamentos;
    j.interpretador.inicia();
    ASSERT_EQ(j.interpretador.espera(), Espera::Tecla);
    // The two re-stackings come from HABILITAGRADE and then the first PAUSA.
    EXPECT_EQ(j.area.reempilhamentos, antes + 2);  // HABILITAGRADE, then PAUSA
    EXPECT_TRUE(j.area.grade_marcada());
    j.interpretador.tecla_pressionada('a');
    ASSERT_EQ(j.interpretador.espera(), Espera::Tecla);
    EXPECT_EQ(j.area.reempilhamentos, antes + 2);  // hidden: the window repaints instead
    j.interpretador.tecla_pressionada('a');
    EXPECT_EQ(j.interpretador.espera(), Espera::PainelFim);
}

TEST(GraficosNaExecucao, RelatorioDeErroEscondeAArea) {
    Janela j;
    j.interpretador.define_programa("ROTINA\r\nGRAFICO\r\nPONTO 1,1\r\nPONTO 1\r\nFIMROTINA");
    j.interpretador.inicia();
    ASSERT_EQ(j.interpretador.espera(), Espera::Erro);
    // The report carries the error code and the line of the PONTO that has a single coordinate.
    EXPECT_EQ(j.hospedeiro.relatorio.codigo, 23);
    EXPECT_EQ(j.hospedeiro.relatorio.numero_linha, 4);
    EXPECT_FALSE(j.area.visivel());
}

TEST(GraficosNaExecucao, NovaExecucaoZeraSoACorDoPonto) {
    // The folder name includes the process id, so parallel test processes do not share a folder.
    const auto pasta = std::filesystem::temp_directory_path() / ("zelvo_graficos_" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    std::ofstream(pasta / "b.alg") << "ROTINA\r\nPONTO 10,10\r\nFIMROTINA\r\n";
    Janela j;
    j.area.grava_operacoes(true);
    // The folder passed here is where CHAME b.alg is looked up. The first program changes scale,
    // colour and point size before the second program runs.
    j.interpretador.define_programa("ROTINA\r\nESCALA 20\r\nCORPONTO VERMELHO\r\nTAMANHOPONTO 2\r\nCHAME b.alg", pasta);
    j.interpretador.inicia();
    // The folder is removed before any assertion can abort the test; the run has already ended
    // inside inicia.
    std::filesystem::remove_all(pasta);
    ASSERT_EQ(j.interpretador.espera(), Espera::PainelFim);
    const auto& ops = j.area.operacoes();
    ASSERT_EQ(ops.size(), 2u);
    // At scale 20, the point (10,10) of b.alg lands 100 pixels right of and 100 pixels above the
    // origin at (200,200). The colour falls back to palette entry 0 while the size 2 is kept.
    EXPECT_EQ(ops[0].a, 300);  // the scale of the first program holds
    EXPECT_EQ(ops[0].b, 100);
    EXPECT_EQ(ops[0].cor, cor_da_paleta(0));
    EXPECT_EQ(ops[0].largura, 2);
}

}  // namespace
}  // namespace zelvo
