#pragma once
// The editor widget's QString and the Windows-1252 texts of the editor logic: program files and
// line ends.

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/programa.h"
#include "plataforma/qt/texto_qt.h"

namespace zelvo::editor {

using plataforma::de_cp1252;
using plataforma::para_cp1252;

// The characters of `texto` (lines separated by "\n") that Windows-1252 cannot hold, where
// they stand.
std::vector<plataforma::CaractereSemByte> sem_cp1252(const QString& texto);

// A program file's text for the widget: "\n" line ends, and the characters Windows-1252 cannot
// hold back in their places, so that the student sees them and can replace them.
QString texto_do_programa(const plataforma::ProgramaLido& programa);

// Widget text (LF line ends) to the CR LF text of the editor logic.
std::string com_crlf(const QString& texto);

}  // namespace zelvo::editor
