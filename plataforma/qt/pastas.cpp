// One lookup for the shipped data and one for the student's folder.
#include "plataforma/qt/pastas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zelvo::plataforma {

// Candidates are tried in order and the first existing directory wins. It is returned canonical,
// with links and ".." resolved, so bin/../share/zelvo/ayuda comes back as a plain path.
QString pasta_dados(const QString& nome) {
    const QDir programa(QCoreApplication::applicationDirPath());
    for (const QString& candidata : {programa.filePath(nome), programa.filePath(QStringLiteral("../share/zelvo/") + nome),
                                     QStringLiteral(ZELVO_FONTE "/") + nome}) {
        const QFileInfo pasta(candidata);
        if (pasta.isDir()) return pasta.canonicalFilePath();
    }
    return {};
}

QString pasta_usuario() {
    const QString escolhida = qEnvironmentVariable("ZELVO_DADOS");
    // An empty ZELVO_DADOS counts as unset.
    const QString pasta = escolhida.isEmpty() ? QDir::home().filePath(QStringLiteral("Zelvo_Dados")) : escolhida;
    // mkpath's result is not checked: the path is returned either way.
    QDir().mkpath(pasta);
    return pasta;
}

}  // namespace zelvo::plataforma
