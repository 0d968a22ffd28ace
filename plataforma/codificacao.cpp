// Windows-1252 <-> UTF-8 conversion tables and helpers.
#include "plataforma/codificacao.h"

namespace zelvo::plataforma {

namespace {

// Code points of bytes 0x80..0x9F; the rest of Windows-1252 coincides with Latin-1.
constexpr char32_t faixa_80_9f[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Assumes c is at most U+10FFFF. For example, 0xE9 takes two bytes: 0xC0 | (0xE9 >> 6) = 0xC3,
// then 0x80 | 0x29 = 0xA9.
void acrescenta_utf8(std::string& saida, char32_t c) {
    if (c < 0x80) {
        saida.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        saida.push_back(static_cast<char>(0xC0 | (c >> 6)));
        saida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        saida.push_back(static_cast<char>(0xE0 | (c >> 12)));
        saida.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        saida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        saida.push_back(static_cast<char>(0xF0 | (c >> 18)));
        saida.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        saida.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        saida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

// Requires i < t.size(), since t[i] is read before any check. The lead byte fixes how many
// continuation bytes follow and the smallest code point that length may carry. Each failure path
// moves i by one byte only, so a caller resumes at the next byte. For example, the bytes C3 A9
// give extra = 1, c = 0x03, then (0x03 << 6) | 0x29 = 0xE9, and i advances by 2.
char32_t proximo_utf8(std::string_view t, std::size_t& i, bool& valido) {
    const auto b0 = static_cast<unsigned char>(t[i]);
    valido = true;
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t c = 0;
    char32_t minimo = 0;
    if ((b0 & 0xE0) == 0xC0) { extra = 1; c = b0 & 0x1F; minimo = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; c = b0 & 0x0F; minimo = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; c = b0 & 0x07; minimo = 0x10000; }
    else { valido = false; ++i; return 0xFFFD; }
    // The last continuation byte is at i + extra, so it must be below t.size(). A sequence cut off
    // by the end of the text fails here instead of reading past it.
    if (i + static_cast<std::size_t>(extra) >= t.size()) { valido = false; ++i; return 0xFFFD; }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) { valido = false; ++i; return 0xFFFD; }
        c = (c << 6) | (b & 0x3F);
    }
    // Rejects overlong forms (for example C0 80 for 0), values above U+10FFFF and UTF-16 surrogate
    // halves.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { valido = false; ++i; return 0xFFFD; }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

// Bytes outside 0x80..0x9F equal their code point. The 32 bytes inside that range are looked up in
// the table by offset.
char32_t cp1252_para_unicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return faixa_80_9f[byte - 0x80];
    return byte;
}

// Code points below 0x80 and from 0xA0 to 0xFF return as they are. Any other code point is found
// by a linear search of the 32 table entries, and its index plus 0x80 is the byte.
int unicode_para_cp1252(char32_t codigo) {
    if (codigo < 0x80 || (codigo >= 0xA0 && codigo <= 0xFF)) return static_cast<int>(codigo);
    for (int k = 0; k < 32; ++k)
        if (faixa_80_9f[k] == codigo) return 0x80 + k;
    return -1;
}

std::string cp1252_para_utf8(std::string_view texto) {
    std::string saida;
    // The reserve is only a lower bound, since each byte above 0x7F grows to two or three UTF-8
    // bytes.
    saida.reserve(texto.size());
    for (unsigned char b : texto) acrescenta_utf8(saida, cp1252_para_unicode(b));
    return saida;
}

std::string utf8_para_cp1252(std::string_view texto, std::size_t* perdidos) {
    std::string saida;
    saida.reserve(texto.size());
    std::size_t i = 0;
    while (i < texto.size()) {
        bool valido = true;
        const char32_t c = proximo_utf8(texto, i, valido);
        // A malformed sequence counts as lost, just like a character Windows-1252 lacks. Because
        // proximo_utf8 moves one byte on failure, each bad byte yields its own '?'.
        const int b = valido ? unicode_para_cp1252(c) : -1;
        if (b < 0) {
            saida.push_back('?');
            // The count is added to, never reset, so a caller can sum the losses of several calls.
            if (perdidos) ++*perdidos;
        } else {
            saida.push_back(static_cast<char>(b));
        }
    }
    return saida;
}

bool parece_utf8(std::string_view bytes) {
    bool algum_nao_ascii = false;
    std::size_t i = 0;
    while (i < bytes.size()) {
        // ASCII bytes are skipped without decoding. Text that is empty or all ASCII therefore
        // returns false.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) { ++i; continue; }
        bool valido = true;
        proximo_utf8(bytes, i, valido);
        // The first malformed sequence settles the answer as false.
        if (!valido) return false;
        algum_nao_ascii = true;
    }
    return algum_nao_ascii;
}

}  // namespace zelvo::plataforma
