// hidbridge: lets any other program drive the HXP board through two text files of the exchange
// folder (ZELVO_DADOS, else ~/Zelvo_Dados): commands in envia.txt, readings in recebe.txt.
#include <QApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "monitores/hidbridge/janela_ponte.h"
#include "plataforma/qt/pastas.h"
#include "plataforma/qt/traducoes.h"

namespace {

int aviso_fim[2] = {-1, -1};

void pede_fim(int) {
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(aviso_fim[1], &c, 1);
}

}  // namespace

int main(int argc, char** argv) {
    // Run headless, the bridge is ended by a signal: it closes its window as a user would, so
    // the board gets command 24. The handlers come first, before anything touches the files; a
    // signal that comes before the window exists waits in the pipe.
    const bool com_aviso = ::pipe2(aviso_fim, O_CLOEXEC | O_NONBLOCK) == 0;
    if (com_aviso) {
        struct sigaction acao {};
        acao.sa_handler = pede_fim;
        acao.sa_flags = SA_RESTART;
        sigemptyset(&acao.sa_mask);
        for (int sinal : {SIGTERM, SIGINT, SIGHUP}) sigaction(sinal, &acao, nullptr);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hidbridge"));
    zelvo::plataforma::instala_traducoes();
    // A folder that cannot be written is said by the window, and tried again at every tick.
    zelvo::monitores::JanelaPonte janela(zelvo::plataforma::pasta_usuario().toStdString());
    janela.show();

    if (com_aviso) {
        auto* fim = new QSocketNotifier(aviso_fim[0], QSocketNotifier::Read, &app);
        QObject::connect(fim, &QSocketNotifier::activated, &janela, [&janela] {
            char c;
            while (::read(aviso_fim[0], &c, 1) > 0) {
            }
            janela.close();
        });
    }
    return QApplication::exec();
}
