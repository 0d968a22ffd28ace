// The part of the HXP board's windows that hidmonitor and hidbridge share.
#include "monitores/comum_qt/janela_hxp.h"

#include <QLabel>

#include "monitores/comum/monitor_hxp.h"

namespace zelvo::monitores {

using plataforma::AvisoHid;

namespace {

std::array<QColor, 8> cores_hxp() {
    std::array<QColor, 8> c;
    for (std::size_t k = 0; k < 8; ++k) c[k] = k < 4 ? cor::verde : cor::amarelo;
    return c;
}

}  // namespace

JanelaHxp::JanelaHxp(const QString& texto_conectada, QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      texto_conectada_(texto_conectada),
      hid_(this),
      hxp_(hid_.biblioteca()),
      sequencia_(this),
      placa_(new placas::PainelPlacaJanela(this)),
      saidas_(new GrupoSaidas(cores_hxp(), this)),
      estado_(new LinhaEstado(this)),
      digitais_(new GrupoLeituras(QStringLiteral("Entradas Digitais"), QStringLiteral("Digital "),
                                  QStringLiteral("lbldig"), 1, 4, this)),
      analogicas_(new GrupoLeituras(QStringLiteral("Entradas Analógicas"), QStringLiteral("Analógica "),
                                    QStringLiteral("lblrec"), 1, 3, this)) {
    setWindowTitle(QStringLiteral("Plataforma Zelvo Experimental"));
    // The board picture is a part of this window, not a window of its own.
    placa_->setWindowFlags(Qt::Widget);
    placa_->show();
    atualiza_placa();
    saidas_->ao_clicar = [this](int k) { executa(alterna_saida(k, saidas_->ligada(k))); };
    connect(&leitura_, &QTimer::timeout, this, [this] { pede_leituras(); });
    // Every report read is shown here, so the link keeps its readings as a shown panel would.
    hxp_.mostra_painel();
    hxp_.ao_mudar = [this] { mudou_ = true; };
    hid_.biblioteca().conecta(*this);
    ligada_ao_hid_ = true;
}

JanelaHxp::~JanelaHxp() {
    if (ligada_ao_hid_) hid_.biblioteca().desconecta();
}

void JanelaHxp::executa(const Efeitos& efeitos) {
    sequencia_.executa(efeitos, [this](const Efeito& e) { aplica(e); });
}

void JanelaHxp::aplica(const Efeito& e) {
    switch (e.tipo) {
    case Efeito::Tipo::Envia:
        // Nothing reaches the board once the window has let it go.
        if (ligada_ao_hid_) hxp_.envia(e.numero);
        break;
    case Efeito::Tipo::Espera:
    case Efeito::Tipo::Mensagem: break;
    case Efeito::Tipo::Led:
        painel_.leds[static_cast<std::size_t>(e.numero)] = e.ligado;
        atualiza_placa();
        break;
    case Efeito::Tipo::Saida: saidas_->pinta(e.numero, e.ligado); break;
    case Efeito::Tipo::Caixa:
    case Efeito::Tipo::Barra: aplica_servo(e); break;
    }
}

void JanelaHxp::aviso_hid(AvisoHid tipo, plataforma::AlcaHid alca) {
    // The link decides whether the notification is about the board (it tells by a change);
    // the window then shows what the kind of notification calls for.
    mudou_ = false;
    hxp_.aviso_hid(tipo, alca);
    if (!mudou_) return;
    switch (tipo) {
    case AvisoHid::Conectado: plugada(); break;
    case AvisoHid::Desconectado: desplugada(); break;
    case AvisoHid::Leitura: mostra_leituras(); break;
    case AvisoHid::Mudou: break;
    }
}

void JanelaHxp::plugada() {
    conectada_ = true;
    sequencia_.faz([this] {
        if (!leitura_.isActive()) leitura_.start(200);
    });
    agenda_conexao(sequencia_, *estado_, texto_conectada_, painel_, *placa_);
    sequencia_.faz([this] { conectou(); });
}

void JanelaHxp::desplugada() {
    conectada_ = false;
    sequencia_.faz([this] {
        desconectou();
        estado_->mostra(cor::vermelho_escuro, QStringLiteral(" Plataforma desconectada"));
        painel_.energia = false;
        atualiza_placa();
    });
    mostra_reset(true);
    sequencia_.espera(espera_reset_ms);
    sequencia_.faz([this] {
        painel_.reset = false;
        painel_.leds = {};
        atualiza_placa();
        for (int k = 0; k < 8; ++k) saidas_->pinta(k, false);
    });
}

void JanelaHxp::mostra_reset(bool visivel) {
    sequencia_.faz([this, visivel] {
        painel_.reset = visivel;
        atualiza_placa();
    });
}

void JanelaHxp::mostra_leituras() {
    const placas::RelatorioHid& r = hxp_.relatorio();
    for (int k = 0; k < 3; ++k) analogicas_->mostra(k, QString::number(r[static_cast<std::size_t>(2 + k)]));
    for (int k = 0; k < 4; ++k) {
        const int d = r[static_cast<std::size_t>(5 + k)];
        digitais_->mostra(k, QString::number(d));
        // An input reads 0 while its button on the board is pressed.
        painel_.marcas[static_cast<std::size_t>(k)] = d == 0;
    }
    atualiza_placa();
    leu(r);
}

void JanelaHxp::pede_leituras() {
    // A request never lands between the steps of a sequence (a slow servo move is three
    // commands in a row); while one runs, a single request waits behind it.
    if (sequencia_.ocioso()) {
        hxp_.envia(placas::comando_hxp::pede_todas);
        return;
    }
    if (pedido_na_fila_) return;
    pedido_na_fila_ = true;
    sequencia_.faz([this] {
        pedido_na_fila_ = false;
        if (ligada_ao_hid_) hxp_.envia(placas::comando_hxp::pede_todas);
    });
}

void JanelaHxp::encerra_placa() {
    leitura_.stop();
    if (!ligada_ao_hid_) return;
    hxp_.envia(placas::comando_hxp::fim_execucao);
    hid_.biblioteca().desconecta();
    ligada_ao_hid_ = false;
}

}  // namespace zelvo::monitores
