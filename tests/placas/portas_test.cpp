// The serial port window's list logic against made-up lists, and the window over it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "placas/janela/janela_portas.h"
#include "placas/janela/painel_placa_janela.h"
#include "placas/lista_portas.h"

namespace zelvo::placas {
namespace {

const std::vector<PortaListada> duas = {{"ttyS0", "Porta 1"}, {"ttyUSB0", "CP2102 USB to UART"}};

TEST(ListaPortas, EntradasEEscolhas) {
    EXPECT_EQ(entrada_de({"ttyS0", "Porta 1"}), "ttyS0 Porta 1");
    EXPECT_EQ(entrada_de({"COM3", "Porta"}), "COM3  Porta");
    // Long names are not cut.
    EXPECT_EQ(entrada_de({"rfcomm10", "Bluetooth"}), "rfcomm10 Bluetooth");
    EXPECT_EQ(escolha_de("COM3  Porta de comunicação"), (EscolhaPorta{"COM3", "Porta de comunicação"}));
    EXPECT_EQ(escolha_de("rfcomm10 Bluetooth"), (EscolhaPorta{"rfcomm10", "Bluetooth"}));
    EXPECT_TRUE(entrada_utilizavel("ttyUSB0 "));
    EXPECT_FALSE(entrada_utilizavel("COM1   "));
    EXPECT_FALSE(entrada_utilizavel("ttyS0 "));
    EXPECT_FALSE(entrada_utilizavel(""));
    EXPECT_EQ(texto_da_escolha({"ttyUSB0", "CP2102"}), "Porta serial: (ttyUSB0) CP2102");
    EXPECT_EQ(texto_da_escolha({}), "Porta serial: nenhuma selecionada");
}

TEST(ListaPortas, AberturaMostraASegundaEntrada) {
    // Two ports, nothing chosen: the second is shown and chosen.
    ModeloPortas m(duas, {});
    EXPECT_EQ(m.entradas(), (std::vector<std::string>{"ttyS0 Porta 1", "ttyUSB0 CP2102 USB to UART"}));
    EXPECT_EQ(m.texto_exibido(), "ttyUSB0 CP2102 USB to UART");
    EXPECT_EQ(m.escolha(), (EscolhaPorta{"ttyUSB0", "CP2102 USB to UART"}));
    // A choice made earlier stays, whatever is shown.
    ModeloPortas depois(duas, {"ttyS0", "Porta 1"});
    EXPECT_EQ(depois.escolha(), (EscolhaPorta{"ttyS0", "Porta 1"}));
    EXPECT_EQ(depois.rotulo(), "Porta serial: (ttyS0) Porta 1");
    // One port: nothing shown, nothing chosen until it is picked.
    ModeloPortas uma({{"ttyACM0", "Arduino"}}, {});
    EXPECT_EQ(uma.texto_exibido(), "");
    EXPECT_EQ(uma.rotulo(), "Porta serial: nenhuma selecionada");
    uma.escolhe(0);
    EXPECT_EQ(uma.escolha(), (EscolhaPorta{"ttyACM0", "Arduino"}));
    // No port at all.
    ModeloPortas nenhuma({}, {});
    EXPECT_TRUE(nenhuma.entradas().empty());
    EXPECT_TRUE(nenhuma.escolha().porta_serial.empty());
    // Picking an entry that is not usable clears the choice.
    ModeloPortas curta({{"ttyS0", ""}, {"ttyS1", ""}}, {"ttyUSB0", "x"});
    curta.escolhe(0);
    EXPECT_EQ(curta.escolha(), EscolhaPorta{});
}

TEST(JanelaPortas, EscolhaEOk) {
    EscolhaPorta recebida{"x", "y"};
    bool ok = false;
    auto* janela = new JanelaPortas(duas, {}, [&](const EscolhaPorta& e) {
        recebida = e;
        ok = true;
    });
    EXPECT_EQ(janela->windowTitle(), "Portas Seriais");
    EXPECT_EQ(janela->lista()->currentText(), "ttyUSB0 CP2102 USB to UART");
    EXPECT_EQ(janela->rotulo()->text(), "Porta serial: (ttyUSB0) CP2102 USB to UART");
    janela->show();
    janela->lista()->setCurrentIndex(0);
    emit janela->lista()->activated(0);
    EXPECT_EQ(janela->rotulo()->text(), "Porta serial: (ttyS0) Porta 1");
    if (const char* png = std::getenv("ZELVO_TESTE_PNG")) janela->grab().save(QString(png) + "/frmportas.png");
    janela->botao_ok()->click();
    EXPECT_TRUE(ok);
    EXPECT_EQ(recebida, (EscolhaPorta{"ttyS0", "Porta 1"}));
}

TEST(PainelPlacaJanela, MostraOEstado) {
    PainelPlacaJanela painel;
    PainelPlaca e;
    e.leds = {true, false, true, false, false, false, false, true};
    e.energia = true;
    e.rotulos = true;
    e.marcas = {true, false, false, true};
    e.digitais = {"0", "1", "1", "0"};
    e.analogicas = {" 12", " 200", " 255"};
    painel.mostra(e);
    painel.show();
    const auto* lbl = painel.findChild<QLabel*>("lblanalog2");
    ASSERT_TRUE(lbl);
    EXPECT_EQ(lbl->text(), " 200");
    EXPECT_TRUE(lbl->isVisible());
    const QImage imagem = painel.grab().toImage();
    // LED 0 lit (bright red), LED 1 dark.
    EXPECT_GT(imagem.pixelColor(60, 70).red(), 200);
    EXPECT_LT(imagem.pixelColor(100, 70).red(), 100);
    if (const char* png = std::getenv("ZELVO_TESTE_PNG")) imagem.save(QString(png) + "/frmplaca.png");
    e.rotulos = false;
    painel.mostra(e);
    EXPECT_FALSE(lbl->isVisible());
}

}  // namespace
}  // namespace zelvo::placas

int main(int argc, char** argv) {
    // Also when the test list is asked for at build time, where no display is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
