// Qt keys to the codes of the interpreter's key events.
#include "plataforma/qt/teclas.h"

#include <QList>

#include "plataforma/codificacao.h"
#include "plataforma/qt/tecla_virtual.h"

namespace zelvo::plataforma {

namespace {

std::optional<unsigned char> byte_do_texto(const QString& texto) {
    if (texto.isEmpty()) return std::nullopt;
    const QChar c = texto.at(0);
    // Only the first UTF-16 unit is tested; control characters and DEL yield nothing.
    if (c.unicode() < 32 || c.unicode() == 127) return std::nullopt;
    // toUcs4 joins a surrogate pair, so a character outside the BMP is converted whole. Any
    // character without a Windows-1252 byte becomes '?'.
    const int byte = unicode_para_cp1252(static_cast<char32_t>(texto.toUcs4().value(0)));
    return static_cast<unsigned char>(byte < 0 ? '?' : byte);
}

}  // namespace

int codigo_tecla_windows(int tecla_qt, const QString& texto) {
    // A table code wins over the text: the A key gives 65 whether the text is "a" or "A".
    if (const int codigo = codigo_virtual(tecla_qt)) return codigo;
    const auto byte = byte_do_texto(texto);
    return byte ? *byte : 0;
}

std::optional<unsigned char> caractere_tecla(int tecla_qt, const QString& texto) {
    // These keys type control characters, which byte_do_texto would reject, so they are mapped
    // here first.
    switch (tecla_qt) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    return byte_do_texto(texto);
}

}  // namespace zelvo::plataforma
