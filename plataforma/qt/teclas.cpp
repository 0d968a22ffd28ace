// Qt keys to the codes of the interpreter's key events.
#include "plataforma/qt/teclas.h"

#include <QList>

#include "plataforma/codificacao.h"

namespace zelvo::plataforma {

namespace {

std::optional<unsigned char> byte_do_texto(const QString& texto) {
    if (texto.isEmpty()) return std::nullopt;
    const QChar c = texto.at(0);
    if (c.unicode() < 32 || c.unicode() == 127) return std::nullopt;
    const int byte = unicode_para_cp1252(static_cast<char32_t>(texto.toUcs4().value(0)));
    return static_cast<unsigned char>(byte < 0 ? '?' : byte);
}

}  // namespace

int codigo_tecla_windows(int tecla_qt, const QString& texto) {
    if (tecla_qt >= Qt::Key_A && tecla_qt <= Qt::Key_Z) return tecla_qt;  // same values as the capitals
    if (tecla_qt >= Qt::Key_0 && tecla_qt <= Qt::Key_9) return tecla_qt;
    if (tecla_qt >= Qt::Key_F1 && tecla_qt <= Qt::Key_F12) return 112 + (tecla_qt - Qt::Key_F1);
    switch (tecla_qt) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    const auto byte = byte_do_texto(texto);
    return byte ? *byte : 0;
}

std::optional<unsigned char> caractere_tecla(int tecla_qt, const QString& texto) {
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
