// The HID layer over hidapi (hidraw).
#include "plataforma/hid/biblioteca_hidapi.h"

#include <hidapi.h>

#include <cerrno>
#include <cstdio>
#include <set>

namespace zelvo::plataforma {

// For eight bytes or fewer, b[0] stays 0 as the report ID and the data fill b[1] onward. For
// example, lidos = 8 puts dados[0..7] in b[1..8]. A longer read already starts with the report ID
// and is copied as is. That copy reads b.size() bytes, so dados must hold that many; le_pendentes
// passes a 65-byte buffer.
BufferHid relatorio_lido(const unsigned char* dados, int lidos) {
    BufferHid b{};
    if (lidos <= 8) {
        for (int k = 0; k < lidos; ++k) b[static_cast<std::size_t>(k) + 1] = dados[k];
    } else {
        for (std::size_t k = 0; k < b.size(); ++k) b[k] = dados[k];
    }
    return b;
}

// hid_exit is called in the destructor only when hid_init succeeded, and atualiza_dispositivos
// does nothing otherwise.
BibliotecaHidapi::BibliotecaHidapi() { iniciada_ = hid_init() == 0; }

BibliotecaHidapi::~BibliotecaHidapi() {
    // Every handle still open is closed before the library shuts down.
    for (auto& [alca, d] : dispositivos_) fecha(d);
    if (iniciada_) hid_exit();
}

BibliotecaHidapi::Dispositivo* BibliotecaHidapi::dispositivo(AlcaHid alca) {
    const auto it = dispositivos_.find(alca);
    return it == dispositivos_.end() ? nullptr : &it->second;
}

const BibliotecaHidapi::Dispositivo* BibliotecaHidapi::dispositivo(AlcaHid alca) const {
    const auto it = dispositivos_.find(alca);
    return it == dispositivos_.end() ? nullptr : &it->second;
}

void BibliotecaHidapi::atualiza_dispositivos() {
    if (!iniciada_) return;
    std::set<std::string> vistos;
    bool mudou = false;
    // Vendor and product 0 ask hidapi for every HID device.
    hid_device_info* lista = hid_enumerate(0, 0);
    for (hid_device_info* i = lista; i; i = i->next) {
        // A path listed twice, as for a device with several interfaces on one path, is handled
        // only once.
        if (!i->path || !vistos.insert(i->path).second) continue;
        Dispositivo* achado = nullptr;
        AlcaHid alca_achada = 0;
        for (auto& [alca, d] : dispositivos_)
            if (d.caminho == i->path && d.fabricante == i->vendor_id && d.produto == i->product_id) {
                achado = &d;
                alca_achada = alca;
            }
        // A device still present needs no notice.
        if (achado && achado->presente) continue;
        // An entry for a device that left earlier is reused, so it gets back its old handle. Only
        // a path, vendor and product never seen before gets a new handle.
        if (!achado) {
            alca_achada = proxima_alca_++;
            achado = &dispositivos_[alca_achada];
            achado->caminho = i->path;
            achado->fabricante = i->vendor_id;
            achado->produto = i->product_id;
        }
        achado->presente = true;
        mudou = true;
        // Notices are queued only while a listener is connected.
        if (ouvinte_) avisos_.emplace_back(AvisoHid::Conectado, alca_achada);
    }
    hid_free_enumeration(lista);
    for (auto& [alca, d] : dispositivos_) {
        // A present device whose path is missing from this enumeration has gone. Its pending reads
        // stop, its queued reports are dropped and its handle is closed.
        if (!d.presente || vistos.count(d.caminho)) continue;
        d.presente = false;
        d.notifica = false;
        d.relatorios.clear();
        fecha(d);
        mudou = true;
        if (ouvinte_) avisos_.emplace_back(AvisoHid::Desconectado, alca);
    }
    // A single Mudou notice with handle 0 follows all the per-device notices of this pass.
    if (mudou && ouvinte_) avisos_.emplace_back(AvisoHid::Mudou, 0);
}

// Tells the host whether polling le_pendentes has any work to do.
bool BibliotecaHidapi::alguma_leitura_notificada() const {
    for (const auto& [alca, d] : dispositivos_)
        if (d.notifica) return true;
    return false;
}

void BibliotecaHidapi::le_pendentes() {
    for (auto& [alca, d] : dispositivos_) {
        if (!d.notifica || !d.aberto) continue;
        unsigned char dados[65];
        // A timeout of 0 drains what is already buffered without waiting. The loop stops at the
        // first call that returns 0 (nothing left) or a negative value.
        for (int lidos; (lidos = hid_read_timeout(d.aberto, dados, sizeof dados, 0)) > 0;) {
            d.relatorios.push_back(relatorio_lido(dados, lidos));
            // One Leitura notice is queued per report, matching one entry in the report queue.
            if (ouvinte_) avisos_.emplace_back(AvisoHid::Leitura, alca);
        }
    }
}

bool BibliotecaHidapi::abre(Dispositivo& d) {
    if (d.aberto) return true;
    if (!d.presente) return false;
    // errno is cleared so that EACCES can only come from this open attempt. The permission message
    // is printed once per instance, however many opens fail.
    errno = 0;
    d.aberto = hid_open_path(d.caminho.c_str());
    if (!d.aberto) {
        if (errno == EACCES && !aviso_permissao_dado_) {
            aviso_permissao_dado_ = true;
            std::fprintf(stderr,
                         "Sem permissão para usar o dispositivo USB %s (%04X:%04X). Instale a regra udev do "
                         "Zelvo (70-zelvo-hxp.rules) e conecte a placa de novo.\n",
                         d.caminho.c_str(), d.fabricante, d.produto);
        }
        return false;
    }
    // Non-blocking mode keeps le_pendentes and escreve from stalling the host thread.
    hid_set_nonblocking(d.aberto, 1);
    return true;
}

void BibliotecaHidapi::fecha(Dispositivo& d) {
    if (d.aberto) hid_close(d.aberto);
    d.aberto = nullptr;
}

void BibliotecaHidapi::conecta(OuvinteHid& ouvinte) {
    ouvinte_ = &ouvinte;
    // Devices already attached are announced as plugged, then as a change of the set.
    for (auto& [alca, d] : dispositivos_) d.presente = false;
    atualiza_dispositivos();
}

// Queued notices and reports are dropped and reading stops. Open handles stay open until the
// device leaves or the library is destroyed.
void BibliotecaHidapi::desconecta() {
    ouvinte_ = nullptr;
    avisos_.clear();
    for (auto& [alca, d] : dispositivos_) {
        d.notifica = false;
        d.relatorios.clear();
    }
}

// Returns 0 for an unknown handle. A device that has gone still answers, since its entry is kept.
int BibliotecaHidapi::id_fabricante(AlcaHid alca) const {
    const Dispositivo* d = dispositivo(alca);
    return d ? d->fabricante : 0;
}

int BibliotecaHidapi::id_produto(AlcaHid alca) const {
    const Dispositivo* d = dispositivo(alca);
    return d ? d->produto : 0;
}

// Only present devices match. The map is ordered, so the lowest handle wins when several devices
// share the IDs. The result is 0 when none matches.
AlcaHid BibliotecaHidapi::alca(int fabricante, int produto) const {
    for (const auto& [alca, d] : dispositivos_)
        if (d.presente && d.fabricante == fabricante && d.produto == produto) return alca;
    return 0;
}

void BibliotecaHidapi::notifica_leitura(AlcaHid alca, bool ligado) {
    Dispositivo* d = dispositivo(alca);
    if (!d || !d->presente) return;
    // Turning notification on opens the device, and it stays off if opening fails. Turning it off
    // does not close the device.
    d->notifica = ligado && abre(*d);
}

// Hands out the reports in the order le_pendentes read them.
bool BibliotecaHidapi::le(AlcaHid alca, BufferHid& buffer) {
    Dispositivo* d = dispositivo(alca);
    if (!d || d->relatorios.empty()) return false;
    buffer = d->relatorios.front();
    d->relatorios.pop_front();
    return true;
}

// Does nothing when no present device has these IDs or it cannot be opened. The device is opened
// on first use.
void BibliotecaHidapi::escreve(int fabricante, int produto, const BufferHid& buffer) {
    Dispositivo* d = dispositivo(alca(fabricante, produto));
    if (!d || !abre(*d)) return;
    hid_write(d->aberto, buffer.data(), buffer.size());
}

void BibliotecaHidapi::entrega_avisos() {
    // Each notice is taken off the queue before the call. A listener that disconnects during
    // aviso_hid empties the queue and clears ouvinte_, which ends the loop.
    while (!avisos_.empty() && ouvinte_) {
        const auto [tipo, alca] = avisos_.front();
        avisos_.pop_front();
        ouvinte_->aviso_hid(tipo, alca);
    }
}

}  // namespace zelvo::plataforma
