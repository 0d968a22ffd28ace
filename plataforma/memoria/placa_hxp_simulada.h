#pragma once
// PlacaHxpSimulada: an HXP board inside the process, seen through the HID layer's interface.
// It answers the requests 17, 18 and 25 at once with the input report of its state, logs every
// output report it receives while attached (ZELVO_HID_REGISTRO), and can be plugged, unplugged
// and given inputs at any time (ZELVO_HID_ESTADO). Notifications wait in a queue until
// entrega_avisos.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "plataforma/arquivo_registro.h"
#include "plataforma/biblioteca_hid.h"

namespace zelvo::plataforma {

struct EstadoHxpSimulada {
    bool ligada = true;
    std::array<std::uint8_t, 3> analogicas{0, 0, 0};
    std::array<std::uint8_t, 4> digitais{1, 1, 1, 1};
    friend bool operator==(const EstadoHxpSimulada&, const EstadoHxpSimulada&) = default;
};

// "ligada A1 A2 A3 D1 D2 D3 D4" (values 0..255) or "desligada"; none for any other line.
std::optional<EstadoHxpSimulada> le_estado_hxp(std::string_view linha);

class PlacaHxpSimulada : public BibliotecaHid {
public:
    explicit PlacaHxpSimulada(EstadoHxpSimulada inicial = {}, ArquivoRegistro registro = {})
        : estado_(inicial), registro_(std::move(registro)) {}

    // Plugging queues notifications 1 and 3, unplugging 2 and 3 (when connected).
    void aplica(const EstadoHxpSimulada& estado);
    const EstadoHxpSimulada& estado() const { return estado_; }
    // Called whenever a notification is queued (a window host schedules entrega_avisos).
    std::function<void()> ao_enfileirar;

    void conecta(OuvinteHid& ouvinte) override;
    void desconecta() override;
    int id_fabricante(AlcaHid alca) const override;
    int id_produto(AlcaHid alca) const override;
    AlcaHid alca(int fabricante, int produto) const override;
    void notifica_leitura(AlcaHid alca, bool ligado) override;
    bool le(AlcaHid alca, BufferHid& buffer) override;
    void escreve(int fabricante, int produto, const BufferHid& buffer) override;
    void entrega_avisos() override;

private:
    static constexpr AlcaHid alca_placa = 1;
    void enfileira(AvisoHid tipo);

    EstadoHxpSimulada estado_;
    ArquivoRegistro registro_;
    OuvinteHid* ouvinte_ = nullptr;
    bool notifica_ = false;
    std::deque<std::pair<AvisoHid, AlcaHid>> avisos_;
    std::deque<BufferHid> respostas_;
};

}  // namespace zelvo::plataforma
