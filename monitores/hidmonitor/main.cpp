// hidmonitor: tries the HXP board by hand: its outputs, its servos and its inputs.
#include <QApplication>

#include "monitores/hidmonitor/janela_monitor_hxp.h"
#include "plataforma/qt/traducoes.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hidmonitor"));
    zelvo::plataforma::instala_traducoes();
    zelvo::monitores::JanelaMonitorHxp janela;
    janela.show();
    return QApplication::exec();
}
