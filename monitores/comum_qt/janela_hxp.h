#pragma once
// JanelaHxp: what hidmonitor's and hidbridge's windows share: the HXP board link, the board
// picture with its LEDs and markers, the output buttons, the input readings and the status line;
// the plug-in display with its animation, the unplug display, the 200 ms reading requests. All
// effects go through one Sequenciador, so their pauses never freeze the window.

#include <QTimer>
#include <QWidget>

#include <memory>

#include "monitores/comum/efeitos.h"
#include "monitores/comum_qt/partes.h"
#include "monitores/comum_qt/sequenciador.h"
#include "placas/janela/painel_placa_janela.h"
#include "placas/ligacao_hxp.h"
#include "plataforma/hid/hid_janela.h"

namespace zelvo::monitores {

class JanelaHxp : public QWidget, private plataforma::OuvinteHid {
public:
    ~JanelaHxp() override;

    GrupoSaidas* saidas() const { return saidas_; }
    placas::PainelPlacaJanela* placa() const { return placa_; }
    LinhaEstado* estado() const { return estado_; }
    GrupoLeituras* digitais() const { return digitais_; }
    GrupoLeituras* analogicas() const { return analogicas_; }
    const placas::PainelPlaca& painel() const { return painel_; }
    Sequenciador& sequencia() { return sequencia_; }
    // Between the board's plug-in and unplug notifications.
    bool conectada() const { return conectada_; }

    // Carries out planned effects after everything asked before them.
    void executa(const Efeitos& efeitos);

protected:
    // `texto_conectada` is the status text while the board is attached.
    JanelaHxp(const QString& texto_conectada, QWidget* pai);

    // Effects only the window of one program has (servo boxes and bars).
    virtual void aplica_servo(const Efeito&) {}
    // After the plug-in animation; when the unplug display begins; after each report read.
    virtual void conectou() {}
    virtual void desconectou() {}
    virtual void leu(const placas::RelatorioHid&) {}

    // The window closes: no more requests, command 24, no more notifications.
    void encerra_placa();
    void mostra_reset(bool visivel);

private:
    void aviso_hid(plataforma::AvisoHid tipo, plataforma::AlcaHid alca) override;
    void aplica(const Efeito& efeito);
    void plugada();
    void desplugada();
    void mostra_leituras();
    void pede_leituras();
    void atualiza_placa() { placa_->mostra(painel_); }

    QString texto_conectada_;
    plataforma::HidJanela hid_;
    placas::LigacaoHxp hxp_;
    bool ligada_ao_hid_ = false;
    bool mudou_ = false;
    bool conectada_ = false;
    bool pedido_na_fila_ = false;
    placas::PainelPlaca painel_;
    Sequenciador sequencia_;
    QTimer leitura_;
    placas::PainelPlacaJanela* placa_;
    GrupoSaidas* saidas_;
    LinhaEstado* estado_;
    GrupoLeituras* digitais_;
    GrupoLeituras* analogicas_;
};

}  // namespace zelvo::monitores
