#pragma once
// ArquivoRegistro: a log file whose path the user chose (the boards' ZELVO_*_REGISTRO), created
// empty and written one whole line at a time.

#include <filesystem>
#include <string>
#include <string_view>

namespace zelvo::plataforma {

class ArquivoRegistro {
public:
    // Logs nothing.
    ArquivoRegistro() = default;
    // Empties the file, or creates it. A symlink to an existing file is followed (the user named
    // it), but one that points nowhere is refused rather than made to create its target; a FIFO
    // that nobody reads is refused instead of waited on. On a failure aberto() is false and
    // erro() says why (UTF-8).
    explicit ArquivoRegistro(const std::filesystem::path& caminho);
    ~ArquivoRegistro();
    ArquivoRegistro(ArquivoRegistro&& outro) noexcept;
    ArquivoRegistro& operator=(ArquivoRegistro&& outro) noexcept;
    ArquivoRegistro(const ArquivoRegistro&) = delete;
    ArquivoRegistro& operator=(const ArquivoRegistro&) = delete;

    bool aberto() const { return fd_ >= 0; }
    const std::string& erro() const { return erro_; }
    // `linha` and a LF; nothing when the log is not open. A line that cannot be written (a full
    // disk, a run interrupted by its timeout) is dropped.
    void escreve(std::string_view linha);

private:
    int fd_ = -1;
    std::string erro_;
};

}  // namespace zelvo::plataforma
