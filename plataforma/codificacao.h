#pragma once
// Conversions between the core's Windows-1252 texts and the UTF-8 of files, terminals and widgets.

#include <string>
#include <string_view>

namespace zelvo::plataforma {

// One Windows-1252 byte to UTF-8 (the five undefined bytes map to the C1 controls, as usual).
std::string cp1252_para_utf8(std::string_view texto);

// UTF-8 to Windows-1252; a character that Windows-1252 cannot hold becomes '?', and the count of
// such characters is added to *perdidos when given.
std::string utf8_para_cp1252(std::string_view texto, std::size_t* perdidos = nullptr);

// True when the bytes are well-formed UTF-8 and hold at least one non-ASCII character: the mark
// of a program file written on Linux rather than in Windows-1252.
bool parece_utf8(std::string_view bytes);

// Decodes the UTF-8 sequence at `i` and moves `i` past it; a malformed sequence gives U+FFFD,
// `valido` false, and moves one byte.
char32_t proximo_utf8(std::string_view texto, std::size_t& i, bool& valido);

// Unicode code point of one Windows-1252 byte, and the byte of a code point (-1 when it has none).
char32_t cp1252_para_unicode(unsigned char byte);
int unicode_para_cp1252(char32_t codigo);

}  // namespace zelvo::plataforma
