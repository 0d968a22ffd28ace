// zelvo-exec-qt.so: the Qt part of zelvo-exec, loaded only by the runs that need it.
#include "modulo_qt.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QPixmap>

#include "interpretador/janela/area_grafica_janela.h"
#include "interpretador/janela/superficie_execucao.h"
#include "plataforma/qt/fonte_execucao.h"
#include "plataforma/qt/impressora_qt.h"
#include "plataforma/qt/porta_serial_qt.h"
#include "plataforma/tela_dupla.h"

namespace zelvo {

namespace {

// The editor's default size setting; the window draws at this minus 2.
constexpr int tamanho_padrao = 14;

// Standard error carries the error report: Qt's own notices (a missing runtime folder, font
// fallbacks) must not mix with it.
void descarta_avisos(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
    if (tipo == QtFatalMsg) {
        std::fputs(texto.toLocal8Bit().constData(), stderr);
        std::abort();
    }
}

// One Qt application on the offscreen platform serves the picture, the serial port (events) and
// the printer (fonts), whichever of them the run asks for first.
void garante_aplicacao() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(descarta_avisos);
    static int argc = 1;
    static char nome[] = "zelvo-exec";
    static char* argv[] = {nome, nullptr};
    static QApplication aplicacao(argc, argv);
}

class ImagemJanelaQt : public ImagemJanela {
public:
    ImagemJanelaQt()
        : superficie_(plataforma::fonte_execucao(plataforma::familia_execucao(), tamanho_padrao)) {
        superficie_.show();
    }

    plataforma::Superficies superficies(plataforma::Tela& tela_texto) override {
        tela_ = std::make_unique<plataforma::TelaDupla>(tela_texto, superficie_);
        return {*tela_, superficie_.area_grafica(), superficie_};
    }

    bool grava(const std::string& arquivo) override {
        return superficie_.grab().save(QString::fromStdString(arquivo), "PNG");
    }

private:
    SuperficieExecucao superficie_;
    std::unique_ptr<plataforma::TelaDupla> tela_;
};

class ModuloQtReal final : public ModuloQt {
public:
    std::unique_ptr<ImagemJanela> cria_imagem() override {
        garante_aplicacao();
        return std::make_unique<ImagemJanelaQt>();
    }
    // The printer starts an application itself when it first prints, if none runs by then.
    std::unique_ptr<plataforma::Impressora> cria_impressora_pdf(const std::string& arquivo) override {
        return std::make_unique<plataforma::ImpressoraQt>(QString::fromStdString(arquivo), QString());
    }
    std::unique_ptr<plataforma::PortaSerial> cria_porta_serial() override {
        garante_aplicacao();
        return std::make_unique<plataforma::PortaSerialQt>();
    }
};

}  // namespace

}  // namespace zelvo

extern "C" zelvo::ModuloQt* zelvo_exec_modulo_qt() {
    static zelvo::ModuloQtReal modulo;
    return &modulo;
}
