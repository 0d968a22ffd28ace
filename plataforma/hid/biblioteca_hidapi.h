#pragma once
// BibliotecaHidapi: the HID layer over hidapi (hidraw). It notices devices coming and going by
// comparing the device list at each `atualiza_dispositivos`, fetches the input reports of the
// devices whose reads are notified at each `le_pendentes`, and queues the notifications until
// `entrega_avisos`; its host calls these from its own thread (a window from timers, the headless
// runner at each wait).

#include <deque>
#include <map>
#include <string>
#include <utility>

#include "plataforma/biblioteca_hid.h"

struct hid_device_;

namespace zelvo::plataforma {

// The report as the layer hands it on (report ID, then eight bytes) from what hid_read gave:
// a device without numbered reports sends eight bytes, and hidapi passes them on without the
// report ID, so it is put back in front.
BufferHid relatorio_lido(const unsigned char* dados, int lidos);

class BibliotecaHidapi : public BibliotecaHid {
public:
    BibliotecaHidapi();
    ~BibliotecaHidapi() override;
    BibliotecaHidapi(const BibliotecaHidapi&) = delete;
    BibliotecaHidapi& operator=(const BibliotecaHidapi&) = delete;

    void atualiza_dispositivos();
    void le_pendentes();
    bool alguma_leitura_notificada() const;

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
    struct Dispositivo {
        std::string caminho;
        int fabricante = 0, produto = 0;
        bool presente = false;
        bool notifica = false;
        hid_device_* aberto = nullptr;
        std::deque<BufferHid> relatorios;
    };
    Dispositivo* dispositivo(AlcaHid alca);
    const Dispositivo* dispositivo(AlcaHid alca) const;
    bool abre(Dispositivo& d);
    void fecha(Dispositivo& d);

    OuvinteHid* ouvinte_ = nullptr;
    bool iniciada_ = false;
    bool aviso_permissao_dado_ = false;
    AlcaHid proxima_alca_ = 1;
    std::map<AlcaHid, Dispositivo> dispositivos_;  // every device seen, present or gone
    std::deque<std::pair<AvisoHid, AlcaHid>> avisos_;
};

}  // namespace zelvo::plataforma
