#pragma once
// Text helpers shared by the whole interpreter: Windows-1252 upper-casing, FuCase, blank removal.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo {

// A UTF-8 literal of the source code turned into Windows-1252 at compile time, so that keywords
// and messages with accents compare with the core's texts: "SENÃO"_cp.
template <std::size_t N>
struct LiteralCp1252 {
    char bytes[N]{};
    std::size_t tamanho = 0;
    consteval LiteralCp1252(const char (&utf8)[N]) {
        for (std::size_t i = 0; i + 1 < N; ++i) {
            const auto c = static_cast<unsigned char>(utf8[i]);
            if (c == 0xC2 || c == 0xC3) {
                const auto seguinte = static_cast<unsigned char>(utf8[++i]);
                bytes[tamanho++] = static_cast<char>(((c & 0x03) << 6) | (seguinte & 0x3F));
            } else if (c >= 0x80) {
                throw "only Latin-1 characters fit a Windows-1252 literal";
            } else {
                bytes[tamanho++] = static_cast<char>(c);
            }
        }
    }
};

template <LiteralCp1252 L>
constexpr std::string_view operator""_cp() {
    return {L.bytes, L.tamanho};
}

// Upper case of each Windows-1252 character (accented letters included: ç -> Ç, ã -> Ã).
inline constexpr std::array<unsigned char, 256> tabela_maiusculas = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
    for (int c = 'a'; c <= 'z'; ++c) t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 32);
    // Latin-1 lower-case letters, except the division sign; and the three in 0x80..0x9F.
    for (int c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7) t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 32);
    t[0x9A] = 0x8A;  // š
    t[0x9C] = 0x8C;  // œ
    t[0x9E] = 0x8E;  // ž
    t[0xFF] = 0x9F;  // ÿ
    return t;
}();

// Inline: text comparisons upper-case every character they compare.
inline unsigned char maiuscula(unsigned char c) { return tabela_maiusculas[c]; }
std::string maiusculas(std::string_view texto);

// Upper-cases outside double-quoted literals; an unclosed quote leaves the rest unchanged.
std::string FuCase(std::string_view texto);

// Trims blanks (character 32 only) at both ends.
std::string_view apara(std::string_view texto);
std::string_view apara_esquerda(std::string_view texto);

// A condition as SE and ENQUANTO write it before their closing word (ENTAO, FACA): the text
// before the first `palavra`, else before the first `acentuada` (its spelling with the accent),
// trimmed; nothing when neither is there.
std::optional<std::string_view> antes_da_palavra(std::string_view texto, std::string_view palavra,
                                                 std::string_view acentuada);
// The end-of-file tests of SE, ENQUANTO and ATEQUE, on a trimmed condition.
inline bool eh_fda(std::string_view condicao) { return condicao == "FDA"; }
inline bool eh_nao_fda(std::string_view condicao) { return condicao == "NAO FDA" || condicao == "NÃO FDA"_cp; }

// Removes blanks outside quoted text, keeping " MOD " and " DIV " with one blank on each side.
std::string tira_espaco(std::string_view texto);

inline bool eh_digito(char c) { return c >= '0' && c <= '9'; }

// The pieces of a text between its separators (every one, quoted or not); one piece when there
// is none.
std::vector<std::string_view> separa(std::string_view texto, char separador);

// The items of an ESCREVA or IMPRIMA argument: cut at the commas outside double quotes (a comma
// counts when the quotes before it, since the previous cut, are even in number).
std::vector<std::string> separa_itens(std::string_view texto);

inline bool comeca_com(std::string_view texto, std::string_view prefixo) {
    return texto.substr(0, prefixo.size()) == prefixo;
}
inline bool termina_com(std::string_view texto, std::string_view sufixo) {
    return texto.size() >= sufixo.size() && texto.substr(texto.size() - sufixo.size()) == sufixo;
}
inline bool contem(std::string_view texto, std::string_view parte) {
    return texto.find(parte) != std::string_view::npos;
}

// Whether an operand text is an arithmetic expression: it holds one of ( + - / * ^ %, the
// backslash, " MOD " or " DIV ". Some statements do not count the backslash.
bool tem_operador(std::string_view texto, bool conta_barra_invertida = true);

// 1-based position of the first occurrence, 0 when absent (the way column tests are stated).
inline std::size_t posicao(std::string_view texto, std::string_view parte) {
    const auto p = texto.find(parte);
    return p == std::string_view::npos ? 0 : p + 1;
}

}  // namespace zelvo
