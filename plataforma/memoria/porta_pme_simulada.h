#pragma once
// The PME board inside the process (ZELVO_PME=simulada) and the log of the messages written to
// any PME port (ZELVO_PME_REGISTRO).

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plataforma/arquivo_registro.h"
#include "plataforma/porta_serial.h"

namespace zelvo::plataforma {

// A port that always opens; tick k receives line k of `por_tique` (nothing once they run out).
class PortaPmeSimulada : public PortaSerial {
public:
    explicit PortaPmeSimulada(std::vector<std::string> por_tique = {}) : por_tique_(std::move(por_tique)) {}

    AberturaPorta abre(const std::string&) override {
        aberta_ = true;
        return AberturaPorta::Aberta;
    }
    bool aberta() const override { return aberta_; }
    void escreve(std::string_view bytes) override { escritas_.emplace_back(bytes); }
    std::string le() override { return std::exchange(chegou_, {}); }
    bool perdida() const override { return false; }
    void tique() override;
    void fecha() override { aberta_ = false; }

    const std::vector<std::string>& escritas() const { return escritas_; }

private:
    std::vector<std::string> por_tique_;
    std::size_t proximo_ = 0;
    bool aberta_ = false;
    std::string chegou_;
    std::vector<std::string> escritas_;
};

// Logs every message written through it, one escaped line each, then passes it on.
class PortaRegistrada : public PortaSerial {
public:
    PortaRegistrada(std::unique_ptr<PortaSerial> porta, ArquivoRegistro registro)
        : porta_(std::move(porta)), registro_(std::move(registro)) {}

    AberturaPorta abre(const std::string& nome) override { return porta_->abre(nome); }
    bool aberta() const override { return porta_->aberta(); }
    void escreve(std::string_view bytes) override;
    std::string le() override { return porta_->le(); }
    bool perdida() const override { return porta_->perdida(); }
    void tique() override { porta_->tique(); }
    void fecha() override { porta_->fecha(); }

private:
    std::unique_ptr<PortaSerial> porta_;
    ArquivoRegistro registro_;
};

// What each tick receives, from the text of a ZELVO_PME_ENTRADA file: its lines, LF or CR LF,
// \xHH escapes undone.
std::vector<std::string> le_entradas_pme(std::string_view texto);

}  // namespace zelvo::plataforma
