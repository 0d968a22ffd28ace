// pmemonitor: tries the PME board by hand over a serial port: its outputs, its servos and its
// inputs.
#include <QApplication>

#include "monitores/pmemonitor/janela_pme.h"
#include "plataforma/qt/lista_portas_qt.h"
#include "plataforma/qt/traducoes.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pmemonitor"));
    zelvo::plataforma::instala_traducoes();
    zelvo::monitores::JanelaPme janela(zelvo::plataforma::portas_seriais());
    janela.show();
    return QApplication::exec();
}
