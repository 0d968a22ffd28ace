// QString <-> Windows-1252 at the edge between the editor widget and the editor logic.
#include "editor/janela/conversao.h"

#include "plataforma/codificacao.h"

namespace zelvo::editor {

QString de_cp1252(std::string_view texto) {
    QString resultado(static_cast<qsizetype>(texto.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < texto.size(); ++i)
        resultado[static_cast<qsizetype>(i)] =
            QChar(static_cast<char16_t>(plataforma::cp1252_para_unicode(static_cast<unsigned char>(texto[i]))));
    return resultado;
}

std::string para_cp1252(const QString& texto) {
    std::string resultado(static_cast<std::size_t>(texto.size()), '?');
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const int byte = plataforma::unicode_para_cp1252(texto[i].unicode());
        if (byte >= 0) resultado[static_cast<std::size_t>(i)] = static_cast<char>(byte);
    }
    return resultado;
}

QString sem_cp1252(const QString& texto) {
    QString faltam;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (plataforma::unicode_para_cp1252(texto[i].unicode()) >= 0) continue;
        // A character outside the first plane takes two units: keep the pair together.
        const qsizetype n = texto[i].isHighSurrogate() && i + 1 < texto.size() ? 2 : 1;
        const QString c = texto.mid(i, n);
        if (!faltam.contains(c)) faltam += c;
        i += n - 1;
    }
    return faltam;
}

QString texto_do_arquivo(const QByteArray& bytes) {
    const std::string_view vista(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    QString texto = plataforma::parece_utf8(vista) ? QString::fromUtf8(bytes) : de_cp1252(vista);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QChar('\r'), QChar('\n'));
    return texto;
}

std::string com_crlf(const QString& texto) {
    const std::string cp = para_cp1252(texto);
    std::string resultado;
    resultado.reserve(cp.size() + cp.size() / 16);
    for (const char c : cp) {
        if (c == '\n') resultado += '\r';
        resultado += c;
    }
    return resultado;
}

}  // namespace zelvo::editor
