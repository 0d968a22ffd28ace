// Fixed-length records on disk, written whole and deleted by an atomic replacement.
#include "servicos/arquivo_registros.h"

#include <system_error>

#include "servicos/registro.h"

namespace zelvo {

bool ArquivoRegistros::abre(const std::filesystem::path& caminho, int tamanho_registro) {
    // Closing first flushes what was written under the previous path and resets alterado_, so the
    // new file starts unmodified.
    fecha();
    caminho_ = caminho;
    tamanho_ = static_cast<std::size_t>(tamanho_registro);
    plataforma::ArquivoDisco::remove_sobras(caminho_);
    return disco_.abre(caminho_);
}

void ArquivoRegistros::fecha() {
    // What the run wrote reaches the disk before the file is let go, not at the system's leisure.
    if (alterado_) disco_.sincroniza();
    alterado_ = false;
    disco_.fecha();
}

std::optional<long> ArquivoRegistros::quantidade() const {
    const auto bytes = disco_.tamanho();
    if (!bytes || tamanho_ == 0) return std::nullopt;
    // Integer division drops a partial tail: 250 bytes of 100-byte records count as 2.
    return static_cast<long>(*bytes / tamanho_);
}

std::optional<std::string> ArquivoRegistros::registro(long n) const {
    if (n < 1 || tamanho_ < 2) return std::nullopt;
    // The first two bytes of each record are skipped: with 50-byte records, record 3 is read from
    // byte 102 for 48 bytes.
    return disco_.le(static_cast<std::uint64_t>(n - 1) * tamanho_ + 2, tamanho_ - 2);
}

std::optional<std::string> ArquivoRegistros::registros() const {
    const auto n = quantidade();
    if (!n) return std::nullopt;
    // Reading exactly n whole records leaves any partial tail out.
    return disco_.le(0, static_cast<std::size_t>(*n) * tamanho_);
}

bool ArquivoRegistros::grava(long n, std::string_view texto) {
    const auto antes = disco_.tamanho();
    if (!antes || n < 1) return false;
    const std::uint64_t posicao = static_cast<std::uint64_t>(n - 1) * tamanho_;
    // Marked before the write, so that fecha flushes even after a write that failed.
    alterado_ = true;
    if (disco_.grava(posicao, bytes_do_registro(texto))) return true;
    // A write that failed half-way (a full disk) must not leave a partial record behind.
    if (posicao + tamanho_ > *antes) disco_.trunca(*antes);
    return false;
}

bool ArquivoRegistros::apaga(long m) {
    const auto n = quantidade();
    const auto todos = registros();
    if (!n || !todos || m < 1 || m > *n || disco_.somente_leitura()) return false;
    const std::size_t inicio = static_cast<std::size_t>(m - 1) * tamanho_;
    std::string novo = todos->substr(0, inicio);
    // The new content is every whole record except m; a partial tail is dropped along with it.
    novo.append(*todos, inicio + tamanho_, std::string::npos);

    std::filesystem::path temporario;
    plataforma::ArquivoDisco lado = plataforma::ArquivoDisco::cria_ao_lado(caminho_, temporario);
    // An empty result needs no write, and the empty temporary file still replaces the old one.
    bool certo = lado.aberto() && (novo.empty() || lado.grava(0, novo)) && lado.sincroniza();
    lado.fecha();
    if (certo) certo = plataforma::ArquivoDisco::substitui(temporario, caminho_);
    if (!certo) {
        std::error_code erro;
        if (!temporario.empty()) std::filesystem::remove(temporario, erro);
        return false;
    }
    // The path now names the new file, so it is opened again; a false here comes after the record
    // is already gone.
    return disco_.abre(caminho_);
}

}  // namespace zelvo
