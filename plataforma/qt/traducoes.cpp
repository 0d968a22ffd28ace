// Qt's Portuguese catalogue and locale, for the application.
#include "plataforma/qt/traducoes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zelvo::plataforma {

bool instala_traducoes() {
    // Qt's widgets format dates and sizes, and name file types, by the default locale, not by
    // the catalogue.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto* traducao = new QTranslator(QCoreApplication::instance());
    // qt_pt_BR pulls in the catalogues of the modules beside it (qtbase, qtmultimedia, ...).
    if (!traducao->load(QStringLiteral("qt_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return false;
    }
    return QCoreApplication::installTranslator(traducao);
}

}  // namespace zelvo::plataforma
