// The boards of one execution window.
#include "placas/placas.h"

namespace zelvo::placas {

namespace {

// A host with no HID layer: no device is ever attached, reports go nowhere.
class HidAusente : public plataforma::BibliotecaHid {
public:
    // Every query answers 0 and every read fails, so the HXP link never finds a board.
    void conecta(plataforma::OuvinteHid&) override {}
    void desconecta() override {}
    int id_fabricante(plataforma::AlcaHid) const override { return 0; }
    int id_produto(plataforma::AlcaHid) const override { return 0; }
    plataforma::AlcaHid alca(int, int) const override { return 0; }
    void notifica_leitura(plataforma::AlcaHid, bool) override {}
    bool le(plataforma::AlcaHid, plataforma::BufferHid&) override { return false; }
    void escreve(int, int, const plataforma::BufferHid&) override {}
};

// A host with no serial ports: nothing opens.
class PortaAusente : public plataforma::PortaSerial {
public:
    // Every opening fails, so LigacaoPme::abre takes its path for a port that cannot be opened.
    plataforma::AberturaPorta abre(const std::string&) override { return plataforma::AberturaPorta::Falhou; }
    bool aberta() const override { return false; }
    void escreve(std::string_view) override {}
    std::string le() override { return {}; }
    bool perdida() const override { return false; }
    void fecha() override {}
};

// Returns the host's object when there is one; otherwise builds an Ausente into `ausente`, which
// owns it for as long as the Placas lives.
template <class Ausente, class Interface>
Interface& ou_ausente(Interface* dado, std::unique_ptr<Interface>& ausente) {
    if (dado) return *dado;
    ausente = std::make_unique<Ausente>();
    return *ausente;
}

}  // namespace

// hid_ausente_ and porta_ausente_ are declared before hxp_ and pme_, so they already exist when
// ou_ausente fills them; comandos_ is declared after both links it is built over.
Placas::Placas(plataforma::BibliotecaHid* hid, plataforma::PortaSerial* porta, std::function<void(int)> pausa)
    : hxp_(ou_ausente<HidAusente>(hid, hid_ausente_)),
      pme_(ou_ausente<PortaAusente>(porta, porta_ausente_)),
      comandos_(hxp_, pme_, std::move(pausa)) {}

// Members are destroyed in reverse order, so the statements and links go before the absent objects
// they may refer to.
Placas::~Placas() = default;

void Placas::conecta() { hxp_.conecta(); }

void Placas::encerra() {
    if (encerrada_) return;
    encerrada_ = true;
    hxp_.encerra();
    pme_.fecha();
}

}  // namespace zelvo::placas
