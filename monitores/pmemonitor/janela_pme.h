#pragma once
// pmemonitor's window, "PME - Plataforma Microcontrolada Experimental - Bluetooth": the PME board
// by hand over a serial port of its own choosing. Output buttons, five servos each with an angle
// box, a bar and a button, the board's readings as its frames arrive, and the board picture.

#include <QTimer>
#include <QWidget>

#include <vector>

#include "monitores/comum/efeitos.h"
#include "monitores/comum_qt/partes.h"
#include "monitores/comum_qt/sequenciador.h"
#include "placas/janela/painel_placa_janela.h"
#include "placas/janela/seletor_portas.h"
#include "placas/ligacao_pme.h"
#include "placas/lista_portas.h"
#include "plataforma/qt/porta_serial_qt.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace zelvo::monitores {

class JanelaPme : public QWidget {
public:
    // `portas`: the serial ports to list (the system's, then the virtual boards).
    explicit JanelaPme(const std::vector<placas::PortaListada>& portas, QWidget* pai = nullptr);

    QComboBox* cmbporta() const { return seletor_.lista(); }
    QPushButton* cmdok9() const { return cmdok9_; }
    QLabel* lblporta_selecionada() const { return seletor_.rotulo(); }
    const placas::ModeloPortas& portas() const { return seletor_.modelo(); }
    bool porta_aberta() const { return pme_.aberta(); }
    const placas::LeiturasPme& leituras() const { return pme_.leituras(); }

    GrupoSaidas* saidas() const { return saidas_; }
    LinhaEstado* estado() const { return estado_; }
    GrupoLeituras* digitais() const { return digitais_; }
    GrupoLeituras* analogicas() const { return analogicas_; }
    const placas::PainelPlaca& painel() const { return painel_; }
    Sequenciador& sequencia() { return sequencia_; }
    QLineEdit* caixa(int servo) const { return servos_->caixa(servo); }
    QScrollBar* barra(int servo) const { return servos_->barra(servo); }
    QPushButton* botao_servo(int servo) const { return servos_->botao(servo); }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void conecta();
    void desconecta();
    void le_quadros();
    void executa(const Efeitos& efeitos);
    void aplica(const Efeito& efeito);
    // The box of a failed connection; `detalhe`, when there is one, says why.
    void falha_conexao(const QString& detalhe = {});
    // A write or a frame tick found the board gone: the failure box, then as after "Desconectar".
    void perde_placa();
    void atualiza_placa() { placa_->mostra(painel_); }

    plataforma::PortaSerialQt porta_;
    placas::LigacaoPme pme_;
    placas::PainelPlaca painel_;
    Sequenciador sequencia_;
    QTimer quadros_;
    bool conectada_ = false;  // a frame came since the port was opened
    bool fechando_ = false;
    bool pode_fechar_ = false;

    placas::SeletorPortas seletor_;
    QPushButton* cmdok9_;
    LinhaEstado* estado_;
    placas::PainelPlacaJanela* placa_;
    GrupoSaidas* saidas_;
    GrupoLeituras* digitais_;
    GrupoLeituras* analogicas_;
    GrupoServos* servos_;
};

}  // namespace zelvo::monitores
