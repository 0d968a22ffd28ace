#pragma once
// ArquivoDisco: one regular file on disk opened for positioned reads and whole writes, and the
// crash-safe replacement of a file by a sibling built beside it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::plataforma {

class ArquivoDisco {
public:
    ArquivoDisco() = default;
    ~ArquivoDisco();
    ArquivoDisco(ArquivoDisco&& outro) noexcept;
    ArquivoDisco& operator=(ArquivoDisco&& outro) noexcept;
    ArquivoDisco(const ArquivoDisco&) = delete;
    ArquivoDisco& operator=(const ArquivoDisco&) = delete;

    // Opens a regular file for reading and writing, creating it empty when it does not exist;
    // when writing is not permitted, for reading only. Anything but a regular file (a folder,
    // a device, a FIFO) is refused without ever blocking. False when it cannot be opened.
    bool abre(const std::filesystem::path& caminho);
    bool aberto() const { return fd_ >= 0; }
    bool somente_leitura() const { return somente_leitura_; }
    void fecha();

    std::optional<std::uint64_t> tamanho() const;
    // Exactly `quantidade` bytes from `posicao`; nullopt on a failure or a short file.
    std::optional<std::string> le(std::uint64_t posicao, std::size_t quantidade) const;
    // Writes all of `bytes` at `posicao` with one system call, so that a killed process never
    // leaves part of them. False on any failure (a full disk included).
    bool grava(std::uint64_t posicao, std::string_view bytes);
    bool trunca(std::uint64_t tamanho);
    // Flushes the file's data to the disk.
    bool sincroniza();

    // Creates, beside `destino`, a new empty file under a name no other run can collide with,
    // with the permissions of `destino`. `nome` receives its path.
    static ArquivoDisco cria_ao_lado(const std::filesystem::path& destino, std::filesystem::path& nome);
    // Puts `origem` (flushed already) in place of `destino` in one step, then makes the change of
    // folder durable. On a failure `destino` is as it was.
    static bool substitui(const std::filesystem::path& origem, const std::filesystem::path& destino);
    // Removes files that cria_ao_lado made for `destino` in processes that no longer run (left
    // by a crash or a kill in the middle of a replacement).
    static void remove_sobras(const std::filesystem::path& destino);

private:
    int fd_ = -1;
    bool somente_leitura_ = false;
};

}  // namespace zelvo::plataforma
