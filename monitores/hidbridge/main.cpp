// hidbridge: lets any other program drive the HXP board through two text files of the exchange
// folder (ZELVO_DADOS, else ~/Zelvo_Dados): commands in envia.txt, readings in recebe.txt.
#include <QApplication>
#include <QFileInfo>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hidbridge"));
    zelvo::plataforma::instala_traducoes();
    const QString pasta = zelvo::plataforma::pasta_usuario();
    // The files are tried again at every tick: the bridge goes on and says why nothing comes.
    if (!QFileInfo(pasta).isDir())
        std::fputs(QStringLiteral("hidbridge: não foi possível criar a pasta de troca %1; "
                                  "novas tentativas a cada 10 ms.\n")
                       .arg(pasta)
                       .toLocal8Bit()
                       .constData(),
                   stderr);
    zelvo::monitores::JanelaPonte janela(pasta.toStdString());
    janela.show();

    // Run headless, the bridge is ended by a signal: it closes its window as a user would, so
    // the board gets command 24.
    QSocketNotifier* fim = nullptr;
    if (::pipe2(aviso_fim, O_CLOEXEC | O_NONBLOCK) == 0) {
        fim = new QSocketNotifier(aviso_fim[0], QSocketNotifier::Read, &app);
        QObject::connect(fim, &QSocketNotifier::activated, &janela, [&janela] {
            char c;
            while (::read(aviso_fim[0], &c, 1) > 0) {
            }
            janela.close();
        });
        std::signal(SIGTERM, pede_fim);
        std::signal(SIGINT, pede_fim);
        std::signal(SIGHUP, pede_fim);
    }
    return QApplication::exec();
}
