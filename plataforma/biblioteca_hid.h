#pragma once
// BibliotecaHid: the HID access layer the HXP board is reached through. It tells its listener,
// by four kinds of notification, when devices come and go and when an input report can be read;
// identifies devices by vendor and product ID; reads and writes 9-byte reports.

#include <array>
#include <cstdint>

namespace zelvo::plataforma {

using AlcaHid = std::uintptr_t;  // names one device; 0 names none
using BufferHid = std::array<std::uint8_t, 9>;

enum class AvisoHid { Conectado = 1, Desconectado = 2, Mudou = 3, Leitura = 4 };

class OuvinteHid {
public:
    virtual ~OuvinteHid() = default;
    virtual void aviso_hid(AvisoHid tipo, AlcaHid alca) = 0;
};

class BibliotecaHid {
public:
    virtual ~BibliotecaHid() = default;

    // From now on notifications reach `ouvinte`, always from the caller's thread and never from
    // inside another call of this interface: Conectado for each device plugged (also for each
    // one attached at connect), Desconectado for each unplugged, Mudou after every change of the
    // set of devices, Leitura for each input report once notify_leitura(alca, true).
    virtual void conecta(OuvinteHid& ouvinte) = 0;
    virtual void desconecta() = 0;
    virtual int id_fabricante(AlcaHid alca) const = 0;
    virtual int id_produto(AlcaHid alca) const = 0;
    // The attached device with that identity, 0 when none.
    virtual AlcaHid alca(int fabricante, int produto) const = 0;
    virtual void notifica_leitura(AlcaHid alca, bool ligado) = 0;
    // Report ID then eight bytes; false when no report was read.
    virtual bool le(AlcaHid alca, BufferHid& buffer) = 0;
    // Sends an output report; silently nothing when no such device is attached.
    virtual void escreve(int fabricante, int produto, const BufferHid& buffer) = 0;
    // Delivers the notifications that are pending (a host without an event loop calls it; the
    // others deliver on their own).
    virtual void entrega_avisos() {}
};

}  // namespace zelvo::plataforma
