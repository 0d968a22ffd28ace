// The --png picture: a SuperficieExecucao with the default execution font, grabbed at the end.
#include "imagem_janela.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QPixmap>

#include "interpretador/janela/area_grafica_janela.h"
#include "interpretador/janela/superficie_execucao.h"
#include "plataforma/qt/fonte_execucao.h"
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

}  // namespace

struct ImagemJanela::Dados {
    int argc = 1;
    char nome[12] = "zelvo-exec";
    char* argv[2] = {nome, nullptr};
    std::unique_ptr<QApplication> aplicacao;
    std::unique_ptr<SuperficieExecucao> superficie;
    std::unique_ptr<plataforma::TelaDupla> tela;
};

ImagemJanela::ImagemJanela() : d_(std::make_unique<Dados>()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(descarta_avisos);
    d_->aplicacao = std::make_unique<QApplication>(d_->argc, d_->argv);
    d_->superficie = std::make_unique<SuperficieExecucao>(
        plataforma::fonte_execucao(plataforma::familia_execucao(), tamanho_padrao));
    d_->superficie->show();
}

ImagemJanela::~ImagemJanela() {
    d_->tela.reset();
    d_->superficie.reset();
    d_->aplicacao.reset();
}

plataforma::Superficies ImagemJanela::superficies(plataforma::Tela& tela_texto) {
    d_->tela = std::make_unique<plataforma::TelaDupla>(tela_texto, *d_->superficie);
    return {*d_->tela, d_->superficie->area_grafica(), *d_->superficie};
}

bool ImagemJanela::grava(const std::string& arquivo) {
    return d_->superficie->grab().save(QString::fromStdString(arquivo), "PNG");
}

}  // namespace zelvo
