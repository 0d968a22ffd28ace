// The graphics area: layer widgets, painting on their images, the check box and the label.
#include "interpretador/janela/area_grafica_janela.h"

#include <cmath>

#include <QCheckBox>
#include <QLabel>
#include <QPainter>

#include "interpretador/janela/camada_grafica.h"

namespace zelvo {

namespace {

// Twips to pixels at 96 dpi.
constexpr double twips_por_pixel = 15;

QColor cor_qt(plataforma::Cor c) { return QColor(c.r, c.g, c.b); }

QPen caneta(plataforma::Cor cor, int largura) {
    QPen p(cor_qt(cor));
    p.setWidth(std::max(1, largura));
    p.setCapStyle(Qt::RoundCap);
    return p;
}

}  // namespace

AreaGraficaJanela::AreaGraficaJanela(QWidget* janela, double altura_linha) : QObject(janela) {
    const int largura = janela->width();
    const int altura = janela->height();
    lado_ = static_cast<int>(std::lround(0.85 * altura));
    const int esquerda = static_cast<int>(std::lround(largura - 1.045 * lado_));
    const int topo = static_cast<int>(std::lround(altura_linha));
    // The plain layer is listed first, so the grid layer would start in front; the check box
    // starts unchecked, so the plain layer is put in front to match it.
    // The layers are one pixel wider than the side: device coordinates run from 0 to the side
    // inclusive, so that PONTO 10,10 lands on the top-right corner and not just outside it.
    for (auto c : {plataforma::Camada::Simples, plataforma::Camada::Grade}) {
        auto* camada = new CamadaGrafica(lado_ + 1, janela);
        camada->move(esquerda, topo);
        camada->hide();
        connect(camada, &CamadaGrafica::mouse_movido, this, &AreaGraficaJanela::mouse_movido);
        camadas_[indice(c)] = camada;
    }
    grade_ = new QCheckBox(QStringLiteral("Grade"), janela);
    grade_->adjustSize();
    grade_->setFocusPolicy(Qt::NoFocus);
    const int y_grade = topo + lado_ + 1 + static_cast<int>(std::lround(50 / twips_por_pixel));
    grade_->move(static_cast<int>(std::lround(largura - 1.3 * grade_->width())), y_grade);
    grade_->hide();
    connect(grade_, &QCheckBox::clicked, this, [this] { reempilha(); });
    coordenada_ = new QLabel(janela);
    coordenada_->setGeometry(esquerda, y_grade, grade_->x() - esquerda, grade_->height());
    coordenada_->hide();

    // The run's graphics state (Grafico) clears the layers and draws the starting axes.
    reempilha();
}

void AreaGraficaJanela::mostra(bool visivel) {
    visivel_ = visivel;
    for (CamadaGrafica* camada : camadas_) camada->setVisible(visivel);
    grade_->setVisible(visivel);
    coordenada_->setVisible(visivel);
    if (visivel) reempilha();
}

void AreaGraficaJanela::limpa() {
    for (CamadaGrafica* camada : camadas_) camada->imagem().fill(Qt::white);
    sujo_ = true;
}

void AreaGraficaJanela::linha(plataforma::Camada camada, double x1, double y1, double x2, double y2,
                              plataforma::Cor cor, int largura) {
    QPainter pintor(&camadas_[indice(camada)]->imagem());
    pintor.setPen(caneta(cor, largura));
    pintor.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    sujo_ = true;
}

void AreaGraficaJanela::ponto(plataforma::Camada camada, double x, double y, plataforma::Cor cor, int largura) {
    // A dot of the pen width, centred on the point.
    const int w = std::max(1, largura);
    const int x0 = static_cast<int>(std::floor(x - (w - 1) / 2.0 + 0.5));
    const int y0 = static_cast<int>(std::floor(y - (w - 1) / 2.0 + 0.5));
    QPainter pintor(&camadas_[indice(camada)]->imagem());
    pintor.fillRect(QRect(x0, y0, w, w), cor_qt(cor));
    sujo_ = true;
}

void AreaGraficaJanela::elipse(plataforma::Camada camada, double x, double y, double rx, double ry,
                               plataforma::Cor cor, int largura) {
    QPainter pintor(&camadas_[indice(camada)]->imagem());
    pintor.setPen(caneta(cor, largura));
    pintor.drawEllipse(QPointF(x, y), rx, ry);
    sujo_ = true;
}

void AreaGraficaJanela::marca_grade(bool marcada) {
    grade_->setChecked(marcada);
    reempilha();
}

bool AreaGraficaJanela::grade_marcada() const { return grade_->isChecked(); }

void AreaGraficaJanela::reempilha() {
    CamadaGrafica* frente = camadas_[indice(grade_->isChecked() ? plataforma::Camada::Grade : plataforma::Camada::Simples)];
    frente->raise();
    if (visivel_) frente->setFocus();
    for (CamadaGrafica* camada : camadas_) camada->update();
}

CamadaGrafica& AreaGraficaJanela::camada_da_frente() const {
    return *camadas_[indice(grade_->isChecked() ? plataforma::Camada::Grade : plataforma::Camada::Simples)];
}

void AreaGraficaJanela::define_coordenada(const QString& texto) { coordenada_->setText(texto); }

void AreaGraficaJanela::repinta_se_sujo() {
    if (!sujo_ || !visivel_) return;
    sujo_ = false;
    camada_da_frente().repaint();
}

}  // namespace zelvo
