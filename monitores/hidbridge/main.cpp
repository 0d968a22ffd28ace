// hidbridge: lets any other program drive the HXP board through two text files of the exchange
// folder (ZELVO_DADOS, else ~/Zelvo_Dados): commands in envia.txt, readings in recebe.txt.
#include <QApplication>

#include "monitores/hidbridge/janela_ponte.h"
#include "plataforma/qt/pastas.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hidbridge"));
    const QString pasta = zelvo::plataforma::pasta_usuario();
    zelvo::monitores::JanelaPonte janela(pasta.toStdString());
    janela.show();
    return QApplication::exec();
}
