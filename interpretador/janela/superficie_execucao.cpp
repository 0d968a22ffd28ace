// The execution window's surfaces: text painted into a persistent image, boxes and buttons as
// child widgets, the graphics area laid out beside them.
#include "interpretador/janela/superficie_execucao.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QStaticText>

#include "interpretador/janela/area_grafica_janela.h"
#include "plataforma/qt/texto_qt.h"

namespace zelvo {

namespace {

// The sideways nudges of the core are in twips: 15 to a pixel at 96 dpi.
constexpr double twips_por_pixel = 15;
// A screen refresh is about every 16 ms; painting more often shows nothing more.
constexpr int intervalo_quadro_ms = 16;

QColor cor_qt(plataforma::Cor c) { return QColor(c.r, c.g, c.b); }

QString estilo_botao(QColor face) {
    return QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px solid #808080; }"
                          "QPushButton:pressed { border: 2px inset #808080; }")
        .arg(face.name());
}

}  // namespace

SuperficieExecucao::SuperficieExecucao(const QFont& fonte, QWidget* parent) : QWidget(parent), fonte_(fonte) {
    // Fractional metrics: the grid takes the font's own advance, so 80 columns span what 80
    // characters of the font span.
    const QFontMetricsF metricas(fonte_);
    altura_linha_ = metricas.height();  // the text height of "AA": one line of the font
    largura_coluna_ = std::max(1.0, metricas.horizontalAdvance(QLatin1Char('a')));
    resize(static_cast<int>(std::ceil(metricas.horizontalAdvance(QString(81, QLatin1Char('X'))))),
           static_cast<int>(std::ceil(29 * metricas.height())));
    imagem_ = QImage(size(), QImage::Format_RGB32);
    imagem_.fill(fundo_);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFont(fonte_);

    area_ = new AreaGraficaJanela(this, altura_linha_);

    temporizador_quadros_.setInterval(intervalo_quadro_ms);
    connect(&temporizador_quadros_, &QTimer::timeout, this, &SuperficieExecucao::quadro);
    temporizador_quadros_.start();
}

SuperficieExecucao::~SuperficieExecucao() = default;

plataforma::Superficies SuperficieExecucao::superficies() { return {*this, *area_, *this}; }

void SuperficieExecucao::quadro() {
    area_->repinta_se_sujo();
    if (!sujo_) return;
    sujo_ = false;
    // Painted now, inside the frame tick: a run hands control back between slices, and a
    // posted update could wait behind the next slice.
    repaint();
}

void SuperficieExecucao::paintEvent(QPaintEvent* evento) {
    QPainter pintor(this);
    pintor.drawImage(evento->rect(), imagem_, evento->rect());
    ++quadros_pintados_;
}

QPointF SuperficieExecucao::ponto_celula(double linha, double coluna) const {
    return {(coluna - 1) * largura_coluna_, (linha - 1) * altura_linha_};
}

QRectF SuperficieExecucao::retangulo_pixels(double topo, double esquerda, double base, double direita) const {
    return QRectF(QPointF(esquerda * largura_coluna_, topo * altura_linha_),
                  QPointF(direita * largura_coluna_, base * altura_linha_));
}

void SuperficieExecucao::escreve(double linha, double coluna, std::string_view texto, plataforma::Cor cor,
                                 double desvio_twips) {
    if (texto.empty()) return;
    const QPointF canto = ponto_celula(linha, coluna);
    const double x0 = canto.x() + desvio_twips / twips_por_pixel;
    const double y = std::round(canto.y());
    QPainter pintor(&imagem_);
    pintor.setFont(fonte_);
    pintor.setPen(cor_qt(cor));
    // Each character starts on the whole pixel nearest its own cell, not where the text's advance
    // would put it: a character drawn in a cell looks the same whichever text it came in, so
    // writing it again in the background colour erases it exactly.
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto byte = static_cast<unsigned char>(texto[i]);
        if (byte == ' ') continue;
        pintor.drawStaticText(QPointF(std::round(x0 + static_cast<double>(i) * largura_coluna_), y), glifo(byte));
    }
    marca_sujo();
}

const QStaticText& SuperficieExecucao::glifo(unsigned char caractere) {
    QStaticText& glifo = glifos_[caractere];
    if (glifo.text().isEmpty()) {
        glifo.setTextFormat(Qt::PlainText);
        glifo.setText(plataforma::de_cp1252(std::string_view(reinterpret_cast<const char*>(&caractere), 1)));
        glifo.prepare(QTransform(), fonte_);
    }
    return glifo;
}

void SuperficieExecucao::preenche(double topo, double esquerda, double base, double direita, plataforma::Cor cor) {
    QPainter pintor(&imagem_);
    pintor.fillRect(retangulo_pixels(topo, esquerda, base, direita).toRect(), cor_qt(cor));
    marca_sujo();
}

void SuperficieExecucao::contorna(double topo, double esquerda, double base, double direita, plataforma::Cor cor) {
    const QRect r = retangulo_pixels(topo, esquerda, base, direita).toRect();
    QPainter pintor(&imagem_);
    pintor.setPen(cor_qt(cor));
    pintor.drawRect(r.adjusted(0, 0, -1, -1));
    marca_sujo();
}

void SuperficieExecucao::limpa() {
    imagem_.fill(fundo_);
    marca_sujo();
}

void SuperficieExecucao::define_fundo(plataforma::Cor cor) {
    // What showed the old background takes the new one; drawn text and boxes stay.
    const QRgb antigo = fundo_.rgb();
    fundo_ = cor_qt(cor);
    const QRgb novo = fundo_.rgb();
    if (antigo == novo) return;
    for (int y = 0; y < imagem_.height(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(imagem_.scanLine(y));
        std::replace(linha, linha + imagem_.width(), antigo, novo);
    }
    marca_sujo();
}

plataforma::Cor SuperficieExecucao::cor_no_ponto(double linha, double coluna) {
    const QPointF p = ponto_celula(linha, coluna);
    const int x = static_cast<int>(std::floor(p.x()));
    const int y = static_cast<int>(std::floor(p.y()));
    if (!imagem_.rect().contains(x, y)) {
        return {static_cast<std::uint8_t>(fundo_.red()), static_cast<std::uint8_t>(fundo_.green()),
                static_cast<std::uint8_t>(fundo_.blue())};
    }
    const QRgb c = imagem_.pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
            static_cast<std::uint8_t>(qBlue(c))};
}

void SuperficieExecucao::traco(QPointF de, QPointF ate, QColor cor) {
    QPainter pintor(&imagem_);
    pintor.setPen(cor);
    pintor.drawLine(de, ate);
    marca_sujo();
}

bool SuperficieExecucao::eventFilter(QObject* objeto, QEvent* evento) {
    // Enter in a box is the box's own: QLineEdit passes it on to its parent, where the window
    // would take it for a key press of the run as well.
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Q_EMIT enter_na_caixa(objeto->property("slot_caixa").toInt());
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void SuperficieExecucao::restaura(const QImage& imagem, QColor fundo) {
    imagem_ = imagem;
    fundo_ = fundo;
    marca_sujo();
}

QRect SuperficieExecucao::geometria(const plataforma::RetanguloCelulas& r) const {
    return retangulo_pixels(r.topo, r.esquerda, r.base, r.direita).toRect();
}

void SuperficieExecucao::cria_caixa(int slot, plataforma::RetanguloCelulas retangulo) {
    if (slot < 1 || slot > 20) return;
    delete caixas_[static_cast<std::size_t>(slot)];
    auto* caixa = new QLineEdit(this);
    QFont fonte = fonte_;
    fonte.setPointSizeF(fonte_.pointSizeF() * 0.8);
    caixa->setFont(fonte);
    // A flat box: one thin border, no sunken frame.
    caixa->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; background: white; padding: 0; }"));
    caixa->setGeometry(geometria(retangulo));
    caixa->setProperty("slot_caixa", slot);
    caixa->installEventFilter(this);
    caixas_[static_cast<std::size_t>(slot)] = caixa;
    // Tab order follows the slots.
    QWidget* anterior = nullptr;
    for (int i = 1; i <= 20; ++i) {
        QLineEdit* c = caixas_[static_cast<std::size_t>(i)];
        if (!c) continue;
        if (anterior) setTabOrder(anterior, c);
        anterior = c;
    }
    caixa->show();
}

void SuperficieExecucao::mostra_botao(int slot, plataforma::RetanguloCelulas retangulo, std::string_view legenda) {
    if (slot < 1 || slot > 20) return;
    delete botoes_[static_cast<std::size_t>(slot)];
    auto* botao = new QPushButton(plataforma::de_cp1252(legenda), this);
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPointSize(9);
    botao->setFont(fonte);
    botao->setStyleSheet(estilo_botao(Qt::white));
    botao->setGeometry(geometria(retangulo));
    // A click must not leave the keyboard with the button: keys go back to the window.
    botao->setFocusPolicy(Qt::NoFocus);
    connect(botao, &QPushButton::clicked, this, [this, slot] { Q_EMIT botao_clicado(slot); });
    botoes_[static_cast<std::size_t>(slot)] = botao;
    botao->show();
}

void SuperficieExecucao::cor_botao(int slot, plataforma::Cor cor) {
    if (QPushButton* b = botao(slot)) b->setStyleSheet(estilo_botao(cor_qt(cor)));
}

std::string SuperficieExecucao::texto_caixa(int slot) const {
    const QLineEdit* c = caixa(slot);
    return c ? plataforma::para_cp1252(c->text()) : std::string();
}

void SuperficieExecucao::define_texto_caixa(int slot, std::string_view texto) {
    if (QLineEdit* c = caixa(slot)) c->setText(plataforma::de_cp1252(texto));
}

void SuperficieExecucao::foca_caixa(int slot) {
    caixa_focada_ = slot;
    if (QLineEdit* c = caixa(slot)) c->setFocus(Qt::OtherFocusReason);
}

void SuperficieExecucao::remove_todos() {
    for (auto& c : caixas_) {
        delete c;
        c = nullptr;
    }
    for (auto& b : botoes_) {
        delete b;
        b = nullptr;
    }
    caixa_focada_ = 0;
}

QLineEdit* SuperficieExecucao::caixa(int slot) const {
    return slot >= 1 && slot <= 20 ? caixas_[static_cast<std::size_t>(slot)] : nullptr;
}

QPushButton* SuperficieExecucao::botao(int slot) const {
    return slot >= 1 && slot <= 20 ? botoes_[static_cast<std::size_t>(slot)] : nullptr;
}

int SuperficieExecucao::qtd_caixas_criadas() const {
    return static_cast<int>(std::count_if(caixas_.begin(), caixas_.end(), [](const QLineEdit* c) { return c; }));
}

}  // namespace zelvo
