// QString <-> Windows-1252.
#include "plataforma/qt/texto_qt.h"

#include "plataforma/codificacao.h"

namespace zelvo::plataforma {

QString de_cp1252(std::string_view texto) {
    // Each byte gives one UTF-16 unit, so the result is exactly as long as the input.
    QString resultado(static_cast<qsizetype>(texto.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < texto.size(); ++i)
        resultado[static_cast<qsizetype>(i)] =
            QChar(static_cast<char16_t>(cp1252_para_unicode(static_cast<unsigned char>(texto[i]))));
    return resultado;
}

std::string para_cp1252(const QString& texto) {
    std::string resultado(static_cast<std::size_t>(texto.size()), '?');
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const int byte = unicode_para_cp1252(texto[i].unicode());
        if (byte >= 0) resultado[static_cast<std::size_t>(i)] = static_cast<char>(byte);
    }
    return resultado;
}

}  // namespace zelvo::plataforma
