// The boards of the execution window.
#include "interpretador/janela/placas_janela.h"

#include <QWidget>

#include "placas/janela/painel_placa_janela.h"
#include "placas/placas.h"

namespace zelvo {

namespace {
constexpr int periodo_serial_ms = 50;
}  // namespace

PlacasJanela::PlacasJanela(QWidget* janela) : QObject(janela), janela_(janela), hid_(this) {
    timer_serial_.setInterval(periodo_serial_ms);
    // Ticks can come before acompanha or after encerra, and placas_ is null then.
    connect(&timer_serial_, &QTimer::timeout, this, [this] {
        if (placas_) placas_->pme().tique();
    });
    connect(&timer_sondagem_, &QTimer::timeout, this, [this] {
        if (placas_) placas_->hxp().tique_sondagem();
    });
    // The serial timer runs from ABRA_PME to the run's end; a tick before it finds the port
    // closed and does nothing.
    timer_serial_.start();
}

PlacasJanela::~PlacasJanela() { encerra(); }

void PlacasJanela::acompanha(placas::Placas& placas) {
    placas_ = &placas;
    // This hook lets the board retune the timers and the panel on each change. encerra clears it.
    placas.hxp().ao_mudar = [this] { atualiza(); };
    atualiza();
}

void PlacasJanela::atualiza() {
    if (!placas_) return;
    const placas::ModoSondagem modo = placas_->hxp().modo();
    // The polling timer restarts only when the mode changes. A period of 0 leaves it stopped.
    if (modo != modo_) {
        modo_ = modo;
        timer_sondagem_.stop();
        if (const int periodo = placas::periodo_sondagem_ms(modo)) timer_sondagem_.start(periodo);
    }
    // An existing panel is refreshed only while placa_visivel is 1.
    if (painel_ && placas_->hxp().placa_visivel() == 1) painel_->mostra(placas_->hxp().painel());
}

void PlacasJanela::mostra_painel() {
    if (!placas_) return;
    // The panel is created on first use with the window as parent. QPointer becomes null if the
    // panel is deleted.
    if (!painel_) painel_ = new placas::PainelPlacaJanela(janela_);
    painel_->mostra(placas_->hxp().painel());
    painel_->show();
}

void PlacasJanela::encerra() {
    timer_serial_.stop();
    timer_sondagem_.stop();
    if (placas_) placas_->hxp().ao_mudar = nullptr;
    placas_ = nullptr;
    // The panel is closed, not deleted, so mostra_painel can show it again.
    if (painel_) painel_->close();
}

}  // namespace zelvo
