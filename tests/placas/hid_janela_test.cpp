// The HID layer of windowed programs: the simulated board follows the last line of its state
// file while the program runs; hidapi without a board attached finds none and fails nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "placas/ligacao_hxp.h"
#include "plataforma/hid/biblioteca_hidapi.h"
#include "plataforma/hid/hid_janela.h"

namespace zelvo::placas {
namespace {

namespace fs = std::filesystem;

// Polls the condition while running Qt events in 20 ms slices for at most 3000 ms, then checks it
// once more so a change that landed in the last slice still counts.
bool espera(const std::function<bool()>& condicao) {
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao() && relogio.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condicao();
}

TEST(HidJanela, PlacaSimuladaSegueAUltimaLinhaDoEstado) {
    // The process id in the name keeps concurrent runs from sharing one state file.
    const fs::path estado = fs::temp_directory_path() / ("zelvo_estado_" + std::to_string(::getpid()) + ".txt");
    // The file ends with "desligada", so the board must start disconnected: only the last line
    // counts, as the check after connecting shows.
    std::ofstream(estado) << "ligada 0 0 0 1 1 1 1\ndesligada\n";
    ::setenv("ZELVO_HID", "simulada", 1);
    ::setenv("ZELVO_HID_ESTADO", estado.c_str(), 1);
    // The variables are read while the object is built; the test removes them right after, before
    // any other call.
    plataforma::HidJanela hid;
    ::unsetenv("ZELVO_HID");
    ::unsetenv("ZELVO_HID_ESTADO");
    ASSERT_TRUE(hid.simulada());
    LigacaoHxp hxp(hid.biblioteca());
    hxp.conecta();
    QCoreApplication::processEvents();
    EXPECT_EQ(hxp.placa_conectada(), 0);

    std::ofstream(estado, std::ios::app) << "ligada 7 8 9 0 1 0 1\n";
    EXPECT_TRUE(espera([&] { return hxp.placa_conectada() == 1; }));
    EXPECT_EQ(hxp.modo(), ModoSondagem::Todos);
    // Readings arrive through the event loop, not during the call, so the check below waits for
    // them.
    hxp.tique_sondagem();
    EXPECT_TRUE(espera([&] { return hxp.analogica(3) == 9; }));
    EXPECT_EQ(hxp.digital(1), 0);

    // A line ending in "\r\n" must still read as "desligada".
    std::ofstream(estado, std::ios::app) << "desligada\r\n";
    EXPECT_TRUE(espera([&] { return hxp.placa_conectada() == 0; }));
    fs::remove(estado);
}

TEST(BibliotecaHidapi, SemPlacaNadaFalha) {
    plataforma::BibliotecaHidapi hid;
    LigacaoHxp hxp(hid);
    hxp.conecta();
    hid.atualiza_dispositivos();
    hid.le_pendentes();
    hid.entrega_avisos();
    EXPECT_EQ(hxp.placa_conectada(), 0);
    EXPECT_EQ(hid.alca(id_fabricante_hxp, id_produto_hxp), 0u);
    hxp.envia(comando_hxp::pede_todas);  // dropped: no board
    hxp.encerra();
}

TEST(BibliotecaHidapi, RelatorioSemIdGanhaOIdNaFrente) {
    const unsigned char oito[] = {0, 10, 20, 30, 1, 0, 1, 0};
    // Eight bytes lack the report id, so a 0 goes in front to make nine; nine bytes are kept as
    // they stand.
    EXPECT_EQ(plataforma::relatorio_lido(oito, 8), (plataforma::BufferHid{0, 0, 10, 20, 30, 1, 0, 1, 0}));
    const unsigned char nove[] = {0, 0, 10, 20, 30, 1, 0, 1, 0};
    EXPECT_EQ(plataforma::relatorio_lido(nove, 9), (plataforma::BufferHid{0, 0, 10, 20, 30, 1, 0, 1, 0}));
    // A short report fills what it has; the rest reads 0.
    const unsigned char tres[] = {0, 7, 8};
    EXPECT_EQ(plataforma::relatorio_lido(tres, 3), (plataforma::BufferHid{0, 0, 7, 8, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace zelvo::placas

int main(int argc, char** argv) {
    // The application object must exist before any test, since espera and the HID layer run its
    // event loop.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
