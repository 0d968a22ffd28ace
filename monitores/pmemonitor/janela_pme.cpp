// pmemonitor's window.
#include "monitores/pmemonitor/janela_pme.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "monitores/comum/monitor_hxp.h"
#include "monitores/comum/monitor_pme.h"
#include "placas/falha_placa.h"
#include "placas/protocolo_pme.h"
#include "plataforma/codificacao.h"

namespace zelvo::monitores {

namespace {

std::array<QColor, 8> cores_pme() {
    std::array<QColor, 8> c;
    // Each of the eight outputs is green where saida_pme_verde says so and yellow otherwise.
    for (std::size_t k = 0; k < 8; ++k) c[k] = saida_pme_verde(static_cast<int>(k)) ? cor::verde : cor::amarelo;
    return c;
}

const QString texto_conectar = QStringLiteral("Conectar");
const QString texto_desconectar = QStringLiteral("Desconectar");

}  // namespace

// pme_ is built on porta_, which works because porta_ is declared before pme_ in the class;
// members are built in declaration order, not in the order of this list.
JanelaPme::JanelaPme(const std::vector<placas::PortaListada>& portas, QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      pme_(porta_),
      sequencia_(this),
      seletor_(portas, {}, this),
      cmdok9_(new QPushButton(texto_conectar, this)),
      estado_(new LinhaEstado(this)),
      placa_(new placas::PainelPlacaJanela(this, placas::ModeloPlaca::Pme)),
      saidas_(new GrupoSaidas(cores_pme(), this)),
      digitais_(new GrupoLeituras(QStringLiteral("Entradas Digitais"), QStringLiteral("Digital "),
                                  QStringLiteral("lbldig"), 1, 4, this)),
      analogicas_(new GrupoLeituras(QStringLiteral("Entradas Analógicas"), QStringLiteral("Analógica "),
                                    QStringLiteral("lblrec"), 0, 6, this)),
      servos_(new GrupoServos(std::vector<int>(5, 3), 2, this)) {
    setObjectName(QStringLiteral("frmpme"));
    setWindowTitle(QStringLiteral("PME - Plataforma Microcontrolada Experimental - Bluetooth"));
    // Turning the board picture into a plain child widget lets the layout hold it; changing window
    // flags hides a widget, so it has to be shown again.
    placa_->setWindowFlags(Qt::Widget);
    placa_->show();
    atualiza_placa();

    // The port list as the serial port window shows it, the choice this program's own.
    cmdok9_->setObjectName(QStringLiteral("cmdok9"));
    cmbporta()->setMinimumWidth(260);
    // conectada_ turns true only when the first frame arrives, so until then a click runs conecta
    // again, which closes the port and reopens it.
    connect(cmdok9_, &QPushButton::clicked, this, [this] {
        if (conectada_)
            desconecta();
        else
            conecta();
    });
    connect(&quadros_, &QTimer::timeout, this, [this] { le_quadros(); });

    saidas_->ao_clicar = [this](int k) {
        // Without an open port there is no board to switch: the click does nothing.
        if (pme_.aberta()) executa(alterna_saida_pme(k, saidas_->ligada(k)));
    };

    servos_->ao_clicar = [this](int n) {
        if (!pme_.aberta()) return;
        // A box whose text is not a number sends nothing.
        if (const auto v = numero_do_texto(caixa(n)->text().toStdString())) executa(servo_pme(n, *v, true));
    };
    servos_->ao_mover = [this](int n, int valor) {
        // The box follows the bar even with no port open; the board gets the value only when the
        // port is open.
        caixa(n)->setText(QString::number(valor));
        if (pme_.aberta()) executa(servo_pme(n, valor, false));
    };

    auto* porta = new QGridLayout;
    porta->addWidget(cmbporta(), 0, 0);
    porta->addWidget(cmdok9_, 0, 1);
    porta->addWidget(lblporta_selecionada(), 1, 0, 1, 2);
    auto* topo = new QHBoxLayout;
    topo->addWidget(estado_, 0, Qt::AlignBottom);
    topo->addStretch(1);
    topo->addLayout(porta);
    auto* entradas = new QHBoxLayout;
    entradas->addWidget(digitais_, 0, Qt::AlignTop);
    entradas->addWidget(analogicas_);
    auto* direita = new QVBoxLayout;
    direita->addWidget(saidas_);
    direita->addWidget(servos_);
    direita->addStretch(1);
    auto* meio = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(placa_);
    esquerda->addLayout(entradas);
    meio->addLayout(esquerda);
    meio->addLayout(direita);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(topo);
    tudo->addLayout(meio);
    // The window is fixed at its layout's size and centred on the primary screen's free area when
    // there is one.
    setFixedSize(sizeHint());
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void JanelaPme::falha_conexao(const QString& detalhe) {
    QString texto = QStringLiteral("Falha na conexão.\nReinicie a placa PME e tente novamente.");
    if (!detalhe.isEmpty()) texto += QStringLiteral("\n\n") + detalhe;
    // open() returns at once, so the frame timer and the sequence keep running while the box is
    // up; WA_DeleteOnClose frees it once it is dismissed.
    auto* caixa_msg = new QMessageBox(QMessageBox::Warning, windowTitle(), texto, QMessageBox::Ok, this);
    caixa_msg->setAttribute(Qt::WA_DeleteOnClose);
    caixa_msg->open();
}

void JanelaPme::conecta() {
    // Stopping the timer and closing any open port first means a second Conectar always begins
    // from a closed port.
    quadros_.stop();
    if (pme_.aberta()) pme_.fecha();
    const std::string& porta = portas().escolha().porta_serial;
    // With no serial port chosen nothing is opened and no failure box appears.
    if (!porta.empty()) {
        try {
            pme_.abre(porta);
        } catch (const placas::FalhaPlaca& f) {
            // The frame timer starts all the same: it reads nothing until a port is open. What
            // the failure says (a port another program holds, a virtual board that ended) goes
            // below the fixed text.
            falha_conexao(QString::fromStdString(plataforma::cp1252_para_utf8(f.detalhe)).trimmed());
        }
    }
    // A frame tick every 20 ms.
    quadros_.start(20);
}

void JanelaPme::le_quadros() {
    // Whether the board is lost is checked before whether a frame came, so a dead port ends the
    // connection even on a tick that brought no frame.
    const bool quadro = pme_.tique();
    if (pme_.perdida()) {
        perde_placa();
        return;
    }
    if (!quadro) return;
    // Only the first frame after opening switches the button to Desconectar, locks the port list
    // and shows the connected state.
    if (!conectada_) {
        conectada_ = true;
        cmdok9_->setText(texto_desconectar);
        cmbporta()->setEnabled(false);
        agenda_conexao(sequencia_, *estado_, QStringLiteral(" Plataforma conectada"), painel_, *placa_);
    }
    const placas::LeiturasPme& l = pme_.leituras();
    // Readings 0..3 are the digital inputs and 4..9 the analog ones; for example, l[4] goes to the
    // first analog label and l[9] to the sixth.
    for (int k = 0; k < 6; ++k) analogicas_->mostra(k, QString::number(l[static_cast<std::size_t>(4 + k)]));
    for (int k = 0; k < 4; ++k) {
        digitais_->mostra(k, QString::number(l[static_cast<std::size_t>(k)]));
        // A board mark is lit when its digital input reads 0: for example, l[2] == 0 sets
        // marcas[2].
        painel_.marcas[static_cast<std::size_t>(k)] = l[static_cast<std::size_t>(k)] == 0;
    }
    atualiza_placa();
}

void JanelaPme::desconecta() {
    quadros_.stop();
    // Queued on the sequence, the teardown runs only after every effect already waiting, so no
    // queued message reaches a closed port.
    sequencia_.faz([this] {
        for (int k = 0; k < 8; ++k) saidas_->pinta(k, false);
        for (int k = 0; k < 6; ++k) analogicas_->mostra(k, {});
        for (int k = 0; k < 4; ++k) digitais_->mostra(k, {});
        painel_.leds = {};
        painel_.energia = false;
        atualiza_placa();
        try {
            // All eight outputs are sent off before the port closes; if a send fails, the failure
            // box appears and the teardown still finishes.
            for (int k = 0; k < 8; ++k) pme_.envia(placas::mensagem_saida(k, false));
        } catch (const placas::FalhaPlaca&) {
            falha_conexao();
        }
        estado_->mostra(cor::vermelho_escuro, QStringLiteral(" Plataforma desconectada"));
        cmdok9_->setText(texto_conectar);
        conectada_ = false;
        pme_.fecha();
        cmbporta()->setEnabled(true);
    });
}

void JanelaPme::perde_placa() {
    // Nothing more is sent to the dead port, and the window is back to "not connected": the
    // board must be restarted and connected again (a board that comes back may do so on another
    // terminal).
    pme_.fecha();
    // While the window is closing, its own queued steps end the link, so neither the failure box
    // nor a second teardown is wanted.
    if (fechando_) return;
    falha_conexao();
    desconecta();
}

void JanelaPme::executa(const Efeitos& efeitos) {
    // Each effect is applied in the sequence's order, one at a time, through aplica.
    sequencia_.executa(efeitos, [this](const Efeito& e) { aplica(e); });
}

void JanelaPme::aplica(const Efeito& e) {
    switch (e.tipo) {
    case Efeito::Tipo::Mensagem:
        try {
            pme_.envia(e.texto);
        } catch (const placas::FalhaPlaca&) {
            // A failed send is taken as a lost board: the port is closed and the window goes back
            // to not connected.
            perde_placa();
        }
        break;
    case Efeito::Tipo::Led:
        painel_.leds[static_cast<std::size_t>(e.numero)] = e.ligado;
        atualiza_placa();
        break;
    case Efeito::Tipo::Saida: saidas_->pinta(e.numero, e.ligado); break;
    case Efeito::Tipo::Barra: servos_->poe_barra(e.numero, e.valor); break;
    // These effect kinds change nothing in this window.
    case Efeito::Tipo::Envia:
    case Efeito::Tipo::Espera:
    case Efeito::Tipo::Caixa: break;
    }
}

void JanelaPme::closeEvent(QCloseEvent* evento) {
    if (pode_fechar_) {
        evento->accept();
        return;
    }
    // The reset marker for a second; the port is let go at once, after what is still to be sent.
    evento->ignore();
    // Later close requests while closing queue nothing more; the last step sets pode_fechar_ so
    // the next close() is accepted at the top.
    if (fechando_) return;
    fechando_ = true;
    sequencia_.faz([this] {
        quadros_.stop();
        pme_.fecha();
        painel_.reset = true;
        atualiza_placa();
    });
    sequencia_.espera(espera_reset_ms);
    sequencia_.faz([this] {
        pode_fechar_ = true;
        close();
    });
}

}  // namespace zelvo::monitores
