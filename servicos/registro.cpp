// Record bytes and key comparison of data files.
#include "servicos/registro.h"

#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "expressoes/variaveis.h"

namespace zelvo {

std::string campo_ajustado(std::string_view texto, int tamanho) {
    // Cut first, then padded: "AB" at size 4 gives "AB  ", and "ABCDE" at size 3 gives "ABC".
    std::string campo(texto.substr(0, static_cast<std::size_t>(tamanho)));
    campo.resize(static_cast<std::size_t>(tamanho), ' ');
    return campo;
}

std::string bytes_do_registro(std::string_view texto) {
    const auto n = static_cast<unsigned>(texto.size());
    std::string bytes;
    bytes.reserve(texto.size() + 2);
    // Low byte first: a text of 300 characters gives the bytes 0x2C, 0x01.
    bytes.push_back(static_cast<char>(n & 0xFF));
    bytes.push_back(static_cast<char>((n >> 8) & 0xFF));
    bytes.append(texto);
    return bytes;
}

std::optional<bool> chave_confere(const LeiauteRegistro& leiaute, std::string_view texto, const ValorChave& chave) {
    const std::string_view campo =
        texto.substr(static_cast<std::size_t>(leiaute.posicao_chave - 1), static_cast<std::size_t>(leiaute.tamanho_chave));
    // The field is trimmed and upper-cased, so `chave.texto` must already be in that form to
    // match.
    if (chave.tipo == tipo_caractere) return maiusculas(apara(campo)) == chave.texto;
    try {
        // Xdec throws ErroExecucao on a field that is not a number; that is turned into nullopt,
        // not a false match.
        return Xdec(campo) == chave.numero;
    } catch (const ErroExecucao&) {
        return std::nullopt;
    }
}

}  // namespace zelvo
