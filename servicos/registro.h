#pragma once
// The record of a data file: its declared layout, the bytes of a record and the key search.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "expressoes/decimal.h"

namespace zelvo {

struct CampoRegistro {
    std::string nome;
    int tipo = 1;  // 1 numeric, 2 character
    int tamanho = 0;
};

// What DECLARE ARQUIVO(...) CHAVE(...) REGISTRO(...) says of one file.
struct LeiauteRegistro {
    static constexpr int max_campos = 10;

    std::string nome;
    std::string chave;
    std::array<CampoRegistro, max_campos> campos{};
    int qtd_campos = 0;
    int tamanho_registro = 4;  // sum of the field sizes + 2 count bytes + CR LF
    int posicao_chave = 0;     // 1-based, within the text after the count bytes
    int tamanho_chave = 0;

    // The record text after the count bytes: the fields, then CR LF.
    std::size_t tamanho_texto() const { return static_cast<std::size_t>(tamanho_registro - 2); }
};

// A field's text: left-aligned, padded with blanks or cut to `tamanho`.
std::string campo_ajustado(std::string_view texto, int tamanho);

// A whole record on disk: the two little-endian count bytes, then `texto`.
std::string bytes_do_registro(std::string_view texto);

// The key a statement looks for: a number, or a trimmed upper-cased text.
struct ValorChave {
    int tipo = 1;
    Decimal numero;
    std::string texto;
};

// Whether the key field of a record text holds `chave`. A numeric key field that does not read as
// a number is nullopt (a damaged record).
std::optional<bool> chave_confere(const LeiauteRegistro& leiaute, std::string_view texto, const ValorChave& chave);

}  // namespace zelvo
