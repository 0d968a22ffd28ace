// The splash window: painted by itself, closed by its timer or a click.
#include "apps/zelvo/janela_abertura.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace zelvo {

namespace {
// Each tick is 50 ms, so the 61 ticks end the splash after 61 × 50 = 3050 ms.
constexpr int tique_ms = 50;
constexpr int tiques = 61;  // about three seconds
}  // namespace

JanelaAbertura::JanelaAbertura(QString linha_de_comando, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), linha_de_comando_(std::move(linha_de_comando)) {
    setObjectName(QStringLiteral("frmabertura"));
    setWindowTitle(QStringLiteral("Zelvo"));
    setFixedSize(480, 260);
    // With no primary screen the window stays where the platform puts it; otherwise the screen's
    // centre minus the widget's own centre (240, 130 for 480×260) gives the top-left corner that
    // centres it.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    timer_.setInterval(tique_ms);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The counter is pre-incremented, so the 61st timeout is the one that calls termina.
        if (++tiques_ >= tiques) termina();
    });
    timer_.start();
}

void JanelaAbertura::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    QLinearGradient fundo(0, 0, 0, height());
    fundo.setColorAt(0, QColor(0, 40, 120));
    fundo.setColorAt(1, QColor(0, 90, 170));
    pintor.fillRect(rect(), fundo);
    pintor.setPen(QColor(255, 255, 255));
    QFont nome = font();
    nome.setPointSize(44);
    nome.setBold(true);
    pintor.setFont(nome);
    pintor.drawText(QRect(0, 40, width(), 110), Qt::AlignCenter, QStringLiteral("Zelvo"));
    QFont texto = font();
    texto.setPointSize(12);
    pintor.setFont(texto);
    pintor.drawText(QRect(0, 150, width(), 30), Qt::AlignCenter,
                    QStringLiteral("Ambiente de ensino de lógica de programação"));
    pintor.setPen(QColor(190, 210, 240));
    pintor.drawText(QRect(0, height() - 40, width(), 30), Qt::AlignCenter, QStringLiteral("Carregando..."));
    pintor.setPen(QColor(255, 255, 255, 120));
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
}

void JanelaAbertura::mousePressEvent(QMouseEvent*) { termina(); }

void JanelaAbertura::termina() {
    // A click after the time ran out, or a timeout already queued, must not emit terminada a
    // second time.
    if (terminada_) return;
    terminada_ = true;
    timer_.stop();
    close();
    // Emitted after close so that the editor, which abre_editor opens from this signal, appears
    // once the splash is gone.
    Q_EMIT terminada(linha_de_comando_);
}

}  // namespace zelvo
