#pragma once
// QString <-> the core's Windows-1252 texts: the one conversion every window uses.

#include <QString>
#include <string>
#include <string_view>

namespace zelvo::plataforma {

QString de_cp1252(std::string_view texto);

// One byte per UTF-16 unit, '?' for what Windows-1252 cannot hold, so that positions in a
// widget and in the result are the same.
std::string para_cp1252(const QString& texto);

}  // namespace zelvo::plataforma
