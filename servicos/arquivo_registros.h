#pragma once
// ArquivoRegistros: a data file on disk as a sequence of fixed-length records.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "plataforma/arquivo_disco.h"

namespace zelvo {

class ArquivoRegistros {
public:
    // Opens (or creates empty) the file of records of `tamanho_registro` bytes each.
    bool abre(const std::filesystem::path& caminho, int tamanho_registro);
    void fecha();
    bool aberto() const { return disco_.aberto(); }

    // The number of whole records; a partial record at the end (a write cut by a power loss)
    // does not count.
    std::optional<long> quantidade() const;
    // The text of record n (1-based) after its count bytes.
    std::optional<std::string> registro(long n) const;
    // All whole records, one after the other.
    std::optional<std::string> registros() const;
    // Writes record n (1-based; quantidade() + 1 appends) from its text after the count bytes.
    bool grava(long n, std::string_view texto);
    // Removes record m: the file without it is built beside the old one, flushed to disk and
    // put in its place in one step, so that a crash leaves either the old file or the new one.
    bool apaga(long m);

private:
    plataforma::ArquivoDisco disco_;
    std::filesystem::path caminho_;
    std::size_t tamanho_ = 0;
    bool alterado_ = false;  // written since it was opened
};

}  // namespace zelvo
