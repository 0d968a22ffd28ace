// Qt's Portuguese catalogue, loaded into the application.
#include "plataforma/qt/traducoes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zelvo::plataforma {

bool instala_traducoes() {
    auto* traducao = new QTranslator(QCoreApplication::instance());
    // qt_pt_BR pulls in the catalogues of the modules beside it (qtbase, qtmultimedia, ...).
    if (!traducao->load(QStringLiteral("qt_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return false;
    }
    return QCoreApplication::installTranslator(traducao);
}

}  // namespace zelvo::plataforma
