// The execution window: building it, the start click, timers, keys, hand-backs and the end.
#include "interpretador/janela/janela_execucao.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "interpretador/disposicao_janelas.h"
#include "interpretador/janela/area_grafica_janela.h"
#include "interpretador/janela/icone_inicio.h"
#include "interpretador/janela/janela_variaveis.h"
#include "interpretador/janela/painel_fim.h"
#include "interpretador/janela/placas_janela.h"
#include "interpretador/janela/superficie_execucao.h"
#include "plataforma/impressora.h"
#include "plataforma/qt/fabrica_impressora.h"
#include "plataforma/qt/fonte_execucao.h"
#include "plataforma/qt/teclas.h"
#include "plataforma/qt/texto_qt.h"
#include "plataforma/qt/tom.h"
#include "servicos/cores.h"

namespace zelvo {

namespace {

constexpr int intervalo_timer1_ms = 150;
// A run that has had the thread this long gives it back, so that the window repaints and
// stays closable.
constexpr qint64 fatia_ms = 20;
// INFORME shrinks the window in about this many frames (one pixel a step would freeze the window
// for seconds).
constexpr int quadros_informe = 45;
constexpr int quadro_informe_ms = 16;

const char* const texto_creditos =
    "Zelvo — ambiente de ensino de lógica de programação.\n\n"
    "Interpretador, janela de execução e editor escritos pela equipe do Zelvo,\n"
    "com Qt e C++.\n\n"
    "Obrigado por aprender e ensinar com o Zelvo!";

}  // namespace

JanelaExecucao::JanelaExecucao(std::string programa, std::filesystem::path pasta, const QString& nome,
                               const ConfiguracaoExecucao& configuracao, QWidget* parent)
    : QWidget(parent),
      fonte_(plataforma::fonte_execucao(
          configuracao.familia_fonte.isEmpty() ? plataforma::familia_execucao() : configuracao.familia_fonte,
          configuracao.tamanho_fonte_execucao)),
      nome_(nome),
      passo_a_passo_(configuracao.passo_a_passo),
      gerador_(QRandomGenerator::global()->generate64()) {
    QPalette cores = palette();
    cores.setColor(QPalette::Window, Qt::white);
    setPalette(cores);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setWindowTitle(nome_);

    superficie_ = new SuperficieExecucao(fonte_, this);
    setFixedSize(superficie_->size());

    porta_serial_ = configuracao.porta_serial;
    aviso_pdf_ = configuracao.aviso_pdf;
    placas_ = std::make_unique<PlacasJanela>(this);
    interpretador_ = std::make_unique<Interpretador>(superficie_->superficies(), *this, gerador_);
    placas_->acompanha(interpretador_->placas());
    interpretador_->define_programa(std::move(programa), std::move(pasta));
    interpretador_->define_passo_a_passo(passo_a_passo_);
    interpretador_->define_pontos_parada(configuracao.pontos_parada);

    // The start control near the top-left corner: a picture and the label beside it.
    const int lado_icone = 32;
    imagem1_ = new QLabel(this);
    imagem1_->setPixmap(desenha_icone_inicio(lado_icone, false));
    imagem2_ = new QLabel(this);
    imagem2_->setPixmap(desenha_icone_inicio(lado_icone, true));
    for (QLabel* imagem : {imagem1_, imagem2_}) imagem->setGeometry(10, 10, lado_icone, lado_icone);
    imagem2_->hide();
    rotulo_inicio_ = new QLabel(QStringLiteral("Clique aqui para iniciar"), this);
    QFont fonte_rotulo(QStringLiteral("Liberation Sans"));
    fonte_rotulo.setStyleHint(QFont::SansSerif);
    fonte_rotulo.setPointSize(11);
    fonte_rotulo.setBold(true);
    rotulo_inicio_->setFont(fonte_rotulo);
    rotulo_inicio_->adjustSize();
    rotulo_inicio_->move(10 + lado_icone + 8, 10 + (lado_icone - rotulo_inicio_->height()) / 2);
    for (QLabel* alvo : {rotulo_inicio_, imagem1_, imagem2_}) {
        alvo->setCursor(Qt::PointingHandCursor);
        alvo->setMouseTracking(true);
        alvo->installEventFilter(this);
    }

    painel_fim_ = new PainelFim(this);
    connect(painel_fim_, &PainelFim::confirmado, this, [this] { chama([](Interpretador& i) { return i.confirma_fim(); }); });

    connect(superficie_, &SuperficieExecucao::botao_clicado, this, [this](int slot) {
        // The click hands the keyboard back to the window, as the hidden resume control would.
        setFocus(Qt::OtherFocusReason);
        enfileira({{}, slot});
    });

    connect(superficie_, &SuperficieExecucao::enter_na_caixa, this, [this](int slot) {
        if (!interpretador_) return;
        // The keyboard comes back to the window, unless the run gives it to the next box.
        setFocus(Qt::OtherFocusReason);
        chama([slot](Interpretador& i) { return i.enter_na_caixa(slot); });
    });
    connect(&superficie_->area_grafica(), &AreaGraficaJanela::mouse_movido, this, [this](double mx, double my) {
        if (interpretador_)
            superficie_->area_grafica().define_coordenada(plataforma::de_cp1252(interpretador_->grafico().texto_coordenada(mx, my)));
    });

    if (passo_a_passo_) variaveis_ = new JanelaVariaveis(this);

    continuacao_.setSingleShot(true);
    connect(&continuacao_, &QTimer::timeout, this, [this] { chama([](Interpretador& i) { return i.continua(); }); });

    timer1_.setInterval(intervalo_timer1_ms);
    connect(&timer1_, &QTimer::timeout, this, [this] { chama([](Interpretador& i) { return i.tique(); }); });
    timer1_.start();
}

JanelaExecucao::~JanelaExecucao() {
    // The boards' timers and callbacks point into the run's boards: they stop before the run
    // goes (the board links themselves stay until the run has sent its last command).
    placas_->encerra();
    if (interpretador_) interpretador_->abandona();
    // The run draws on the surface: it goes first (its boards' timers stop before it).
    libera_execucao();
}

void JanelaExecucao::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (!centrada_) {
        centrada_ = true;
        posiciona();
    }
    setFocus(Qt::ActiveWindowFocusReason);
    mostra_variaveis();
}

void JanelaExecucao::posiciona() {
    if (!isWindow() || !screen()) return;
    // Centred on the screen, with the board panel and the variables window beside it.
    const QRect tela = screen()->availableGeometry();
    const auto tamanho = [](const QWidget* w) -> std::optional<Tamanho> {
        if (!w) return std::nullopt;
        return Tamanho{w->frameGeometry().width(), w->frameGeometry().height()};
    };
    const placas::PainelPlacaJanela* painel = placas_->painel();
    const DisposicaoJanelas d =
        dispoe_janelas({tela.x(), tela.y(), tela.width(), tela.height()}, *tamanho(this),
                       painel && painel->isVisible() ? tamanho(painel) : std::nullopt, tamanho(variaveis_));
    move(d.execucao.x, d.execucao.y);
    if (d.painel) placas_->painel()->move(d.painel->x, d.painel->y);
    if (d.variaveis) variaveis_->move(d.variaveis->x, d.variaveis->y);
}

void JanelaExecucao::mostra_variaveis() {
    if (!variaveis_ || variaveis_->isVisible() || !isVisible()) return;
    // F8 and a breakpoint place the two windows alike.
    posiciona();
    variaveis_->show();
    activateWindow();
}

void JanelaExecucao::inicia() {
    if (!interpretador_ || !rotulo_inicio_->isVisible()) return;
    destaque_armado_ = false;
    for (QLabel* alvo : {rotulo_inicio_, imagem1_, imagem2_}) alvo->hide();
    setFocus(Qt::OtherFocusReason);
    chama([](Interpretador& i) { return i.inicia(); });
}

void JanelaExecucao::chama(const std::function<Espera(Interpretador&)>& entrada) {
    if (!interpretador_) return;
    ++profundidade_;
    desde_o_laco_.start();
    Espera espera = entrada(*interpretador_);
    espera = entrega_pendentes(espera);
    --profundidade_;
    depois_da_chamada(espera);
}

void JanelaExecucao::enfileira(const Pendente& pendente) {
    if (!interpretador_) return;
    pendentes_.push_back(pendente);
    // With an entry on the stack (a message box), that entry delivers it when it returns.
    if (profundidade_ == 0) chama([](Interpretador& i) { return i.espera(); });
}

Espera JanelaExecucao::entrega_pendentes(Espera espera) {
    // A key needs a wait: between two statements (ATRASE, SOM, a long stretch) it is held, and
    // the keys behind it too, so that they reach the waits in their order. A click is taken
    // there at once, past held keys: its button's variable is set before the next statement
    // runs. Only the first pass of ATIVABOTAO or ATIVACAIXA holds a click, and all behind it:
    // its tick turns that into the wait the click ends.
    for (auto i = pendentes_.begin(); i != pendentes_.end() && !terminada(espera);) {
        const bool entre_instrucoes = espera == Espera::Cedida || espera == Espera::Pausa;
        if (i->botao != 0 && espera == Espera::Tique) break;
        if (i->botao == 0 && entre_instrucoes) {
            ++i;
            continue;
        }
        const Pendente pendente = *i;
        pendentes_.erase(i);
        espera = pendente.botao == 0 ? entrega(pendente.tecla) : interpretador_->clica_botao(pendente.botao);
        i = pendentes_.begin();
    }
    return espera;
}

void JanelaExecucao::depois_da_chamada(Espera espera) {
    // A message box (CREDITOS) nests entries: the outermost one acts.
    if (profundidade_ > 0 || !interpretador_) return;
    if (relatorio_) {
        const plataforma::RelatorioErro relatorio = *relatorio_;
        relatorio_.reset();
        Q_EMIT erro_relatado(relatorio);
    }
    if (fechada_) {
        libera_execucao();
        return;
    }
    if (!variaveis_ && interpretador_->passo_a_passo()) {
        // A breakpoint turned the run to step mode.
        variaveis_ = new JanelaVariaveis(this);
        mostra_variaveis();
    }
    if (variaveis_ && linhas_listadas_ != interpretador_->linhas_percorridas()) {
        linhas_listadas_ = interpretador_->linhas_percorridas();
        variaveis_->atualiza(interpretador_->contexto());
    }
    switch (espera) {
    case Espera::Encerrada:
    case Espera::Erro:
        if (!fechamento_agendado_) {
            fechamento_agendado_ = true;
            QTimer::singleShot(0, this, &QWidget::close);
        }
        break;
    case Espera::Cedida:
        if (!continuacao_.isActive()) continuacao_.start(0);
        break;
    case Espera::Pausa:
        if (!continuacao_.isActive()) continuacao_.start(interpretador_->atraso_pedido());
        break;
    default:
        // The other waits end with the window's own events: keys, the timer, clicks, the OK.
        break;
    }
}

Espera JanelaExecucao::entrega(const Tecla& tecla) {
    const Espera espera = interpretador_->tecla_baixada(tecla.codigo);
    return tecla.caractere ? interpretador_->tecla_pressionada(*tecla.caractere) : espera;
}

void JanelaExecucao::keyPressEvent(QKeyEvent* evento) {
    // While a text box has the keyboard, keys that it leaves alone are not the run's.
    if (qobject_cast<QLineEdit*>(focusWidget())) {
        QWidget::keyPressEvent(evento);
        return;
    }
    const Tecla tecla{plataforma::codigo_tecla_windows(evento->key(), evento->text()),
                      plataforma::caractere_tecla(evento->key(), evento->text())};
    if (!interpretador_ || (tecla.codigo == 0 && !tecla.caractere)) {
        QWidget::keyPressEvent(evento);
        return;
    }
    enfileira({tecla, 0});
}

void JanelaExecucao::closeEvent(QCloseEvent* evento) {
    if (interpretador_) interpretador_->abandona();
    timer1_.stop();
    continuacao_.stop();
    pendentes_.clear();
    if (tom_) tom_->para();
    placas_->encerra();
    if (variaveis_) variaveis_->close();
    const bool ja_fechada = fechada_;
    fechada_ = fechamento_agendado_ = true;
    QWidget::closeEvent(evento);
    // Inside a nested entry the run is still on the stack: it is released when that returns.
    if (profundidade_ == 0) libera_execucao();
    if (!ja_fechada) Q_EMIT execucao_encerrada();
}

void JanelaExecucao::libera_execucao() {
    placas_->encerra();
    interpretador_.reset();
}

bool JanelaExecucao::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == rotulo_inicio_ || objeto == imagem1_ || objeto == imagem2_) {
        if (evento->type() == QEvent::Enter || evento->type() == QEvent::MouseMove) {
            mostra_destaque(true);
            // Not passed on: the window's own mouse move would switch the plain picture back.
            return evento->type() == QEvent::MouseMove;
        }
        if (evento->type() == QEvent::MouseButtonPress && objeto != imagem1_ &&
            static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
            inicia();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void JanelaExecucao::mouseMoveEvent(QMouseEvent* evento) {
    mostra_destaque(false);
    QWidget::mouseMoveEvent(evento);
}

void JanelaExecucao::mostra_destaque(bool destacado) {
    if (!destaque_armado_) return;
    imagem1_->setVisible(!destacado);
    imagem2_->setVisible(destacado);
}

void JanelaExecucao::mostra_execucao() {
    // Empty from the first line on, also after a CHAME that named its program there.
    if (!titulo_limpo_ || !windowTitle().isEmpty()) {
        titulo_limpo_ = true;
        mostra_titulo(QString());
    }
    if (isMinimized()) showNormal();
}

void JanelaExecucao::define_titulo(std::string_view titulo) { mostra_titulo(plataforma::de_cp1252(titulo)); }

void JanelaExecucao::mostra_titulo(const QString& titulo) {
    setWindowTitle(titulo);
    // Given an empty title, Qt shows the application's name ("Zelvo") in the title bar: the
    // window system gets a blank instead.
    if (titulo.isEmpty() && windowHandle()) windowHandle()->setTitle(QStringLiteral(" "));
}

void JanelaExecucao::mostra_painel_fim() {
    timer1_.stop();
    painel_fim_->adjustSize();
    painel_fim_->move((width() - painel_fim_->width()) / 2, (height() - painel_fim_->height()) / 2);
    painel_fim_->show();
    painel_fim_->raise();
    painel_fim_->botao_ok()->setFocus(Qt::OtherFocusReason);
}

void JanelaExecucao::encerra_execucao() {
    // The window closes once the entry that ended the run has returned (depois_da_chamada).
}

void JanelaExecucao::relata_erro(const plataforma::RelatorioErro& relatorio) { relatorio_ = relatorio; }

void JanelaExecucao::mostra_creditos() {
    QMessageBox::information(this, QStringLiteral("Créditos"), QString::fromUtf8(texto_creditos));
}

void JanelaExecucao::mostra_informe() {
    const QSize original = size();
    const QImage tela = superficie_->imagem_texto();
    const QColor fundo = superficie_->fundo();
    const int altura0 = height();
    const double passo = std::max(1.0, altura0 / static_cast<double>(quadros_informe));
    double largura = width();
    int azul = 255;
    superficie_->define_fundo(cor_da_paleta(0));
    superficie_->limpa();
    auto* aleatorio = QRandomGenerator::global();
    for (double h = altura0; h >= 0; h -= passo) {
        largura = std::max(1.0, largura - 1.5 * passo);
        azul -= static_cast<int>(passo);
        if (azul < 1) azul = 255;
        const plataforma::Cor amarelo{255, 255, static_cast<std::uint8_t>(azul)};
        superficie_->escreve(1, 1, "Zelvo [Interpretador de solu\xE7\xF5" "es]", amarelo);
        superficie_->escreve(2, 1, "Feito com carinho pela equipe do Zelvo.", amarelo);
        for (int i = 0; i < 16; ++i) {
            const QPointF de(aleatorio->bounded(std::max(1, width())), aleatorio->bounded(std::max(1, height())));
            const QPointF ate = de + QPointF(i % 2 == 0 ? 400 : -400, 400);
            const double fator = (i / 2) % 2 == 0 ? 4 : 3;
            const int indice = static_cast<int>(std::lround(aleatorio->generateDouble() * fator));
            const plataforma::Cor c = cor_da_paleta(indice);
            superficie_->traco(de, ate, QColor(c.r, c.g, c.b));
        }
        setFixedSize(static_cast<int>(largura), std::max(1, static_cast<int>(h)));
        superficie_->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(quadro_informe_ms);
    }
    // The notice ends with the window and its screen as they were: a window shrunk to nothing
    // (or left black) would show nothing of the rest of the run.
    setFixedSize(original);
    superficie_->restaura(tela, fundo);
}

void JanelaExecucao::toca_som(double frequencia_hz, double duracao_ms) {
    if (!tom_) tom_ = std::make_unique<plataforma::Tom>();
    tom_->toca(frequencia_hz, duracao_ms);
}

void JanelaExecucao::execucao_preparada() { Q_EMIT editor_deve_minimizar(); }

plataforma::Impressora* JanelaExecucao::impressora() {
    // Made at the first printing statement: finding the system's printers takes time that a
    // run without printing should not pay.
    if (!impressora_)
        impressora_ = plataforma::cria_impressora(plataforma::SemEscolha::PadraoOuPdf, {}, fonte_.family().toStdString(),
                                                  aviso_pdf_);
    return impressora_.get();
}

plataforma::BibliotecaHid* JanelaExecucao::biblioteca_hid() { return &placas_->biblioteca_hid(); }

plataforma::PortaSerial* JanelaExecucao::porta_pme() { return &placas_->porta(); }

// The servo statements block the window for their pauses, as the board expects them in a row.
void JanelaExecucao::pausa_placa(int milissegundos) { QThread::msleep(static_cast<unsigned long>(milissegundos)); }

void JanelaExecucao::mostra_placa() {
    placas_->mostra_painel();
    posiciona();
    // The panel is shown without taking the keyboard from the run.
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

bool JanelaExecucao::deve_ceder() { return desde_o_laco_.elapsed() >= fatia_ms; }

plataforma::Data JanelaExecucao::hoje() {
    const QDate d = QDate::currentDate();
    return {d.day(), d.month(), d.year()};
}

}  // namespace zelvo
