#pragma once
// Conversions between the editor widget's QString and the Windows-1252 texts of the editor logic.

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace zelvo::editor {

QString de_cp1252(std::string_view texto);

// One byte per UTF-16 unit, '?' for what Windows-1252 cannot hold, so that positions in the
// widget and in the result are the same.
std::string para_cp1252(const QString& texto);

// The distinct characters of `texto` that Windows-1252 cannot hold, in order of appearance.
QString sem_cp1252(const QString& texto);

// The text of a program file for the widget: Windows-1252 or UTF-8 (all of it kept, also what
// Windows-1252 cannot hold), with every line end turned into "\n".
QString texto_do_arquivo(const QByteArray& bytes);

// Widget text (LF line ends) to the CR LF text of the editor logic.
std::string com_crlf(const QString& texto);

}  // namespace zelvo::editor
