// The screen template window: the template picture, the rectangles and the three buttons.
#include "editor/janela/janela_gabarito.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <stdexcept>

#include "editor/janela/dialogos.h"
#include "editor/janela/impressao_listagem.h"
#include "editor/janela/item_barra.h"
#include "plataforma/qt/fabrica_impressora.h"

namespace zelvo::editor {

namespace {

// Copies the four fields in the order QRect takes them: x, y, width, height.
QRect para_qrect(const RetanguloGabarito& r) { return {r.x, r.y, r.largura, r.altura}; }

// Converts to RGB32 first, so every pixel is read as one 32-bit QRgb. The pixels are then copied
// row by row, top to bottom and left to right, with the alpha byte masked off; opaque white
// 0xffffffff becomes 0x00ffffff.
plataforma::Imagem para_imagem(const QImage& origem) {
    const QImage rgb = origem.convertToFormat(QImage::Format_RGB32);
    plataforma::Imagem imagem;
    imagem.largura = rgb.width();
    imagem.altura = rgb.height();
    // The width times height product is taken in size_t, so a large picture cannot overflow int.
    imagem.pixels.reserve(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* linha = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) imagem.pixels.push_back(linha[x] & 0xffffffu);
    }
    return imagem;
}

}  // namespace

// The template picture is built once per window, and the drawing is sized to the window, so mouse
// positions are picture pixels.
JanelaGabarito::JanelaGabarito(Dialogos& dialogos, const QString& fonte, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      dialogos_(dialogos),
      fonte_(fonte),
      modelo_(modelo()),
      desenho_(gabarito::largura_janela, gabarito::altura_janela) {
    setObjectName(QStringLiteral("frmgabarito"));
    // paintEvent covers every pixel with the picture, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Closing the window, Sair included, deletes it, so any pointer kept to it must survive that
    // deletion.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(gabarito::largura_janela, gabarito::altura_janela);

    const auto botao = [this](const char* nome, const QString& legenda, const QIcon& icone) {
        auto* b = new QPushButton(icone, legenda, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setIconSize(QSize(20, 20));
        b->setFixedSize(96, 34);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    sair_ = botao("cmdsair", QStringLiteral("Sair"), style()->standardIcon(QStyle::SP_DialogCloseButton));
    limpar_ = botao("cmdlimpar", QStringLiteral("Limpar"), style()->standardIcon(QStyle::SP_DialogResetButton));
    imprimir_ = botao("cmdimprimir", QStringLiteral("Imprimir"), QIcon(icone_barra(9, 20)));
    // Bottom right, under the grid.
    const RetanguloGabarito grade = grade_gabarito();
    // Centres the 34-pixel-tall buttons in the strip between the grid's bottom and the window's
    // bottom. With the grid ending at 500 in a 540-pixel window, y = 500 + (40 - 34) / 2 = 503.
    const int y = grade.y + grade.altura + (gabarito::altura_janela - grade.y - grade.altura - 34) / 2;
    int x = grade.x + grade.largura;
    // Placed right to left with 8-pixel gaps, Imprimir's right edge on the grid's right edge. With
    // that edge at 600, Imprimir starts at 504, Limpar at 400 and Sair at 296.
    for (QPushButton* b : {imprimir_, limpar_, sair_}) {
        x -= b->width();
        b->move(x, y);
        x -= 8;
    }
    connect(sair_, &QPushButton::clicked, this, &QWidget::close);
    connect(limpar_, &QPushButton::clicked, this, &JanelaGabarito::limpa);
    connect(imprimir_, &QPushButton::clicked, this, &JanelaGabarito::imprime);
}

QImage JanelaGabarito::modelo() {
    QImage figura(gabarito::largura_janela, gabarito::altura_janela, QImage::Format_RGB32);
    figura.fill(Qt::white);
    QPainter pintor(&figura);
    // The window has no frame of its own: a thin edge keeps it apart from what lies behind.
    pintor.setPen(QColor(160, 160, 160));
    // A one-pixel pen draws a rectangle one pixel wider and taller than the QRect, so the QRect is
    // shrunk by one to keep the edge inside the picture.
    pintor.drawRect(figura.rect().adjusted(0, 0, -1, -1));
    pintor.setPen(QColor(128, 224, 240));
    const RetanguloGabarito grade = grade_gabarito();
    // Running c from 0 to colunas inclusive draws one line per cell boundary, both outer edges
    // included; the rows below do the same.
    for (int c = 0; c <= gabarito::colunas; ++c) {
        const int x = grade.x + c * gabarito::largura_celula;
        pintor.drawLine(x, grade.y, x, grade.y + grade.altura);
    }
    for (int l = 0; l <= gabarito::linhas; ++l) {
        const int y = grade.y + l * gabarito::altura_celula;
        pintor.drawLine(grade.x, y, grade.x + grade.largura, y);
    }
    // A named font, so that the picture is the same on every machine that has it.
    QFont numeros(QStringLiteral("DejaVu Sans"));
    numeros.setPixelSize(10);
    pintor.setFont(numeros);
    pintor.setPen(QColor(0, 0, 128));
    for (const RotuloGabarito& rotulo : rotulos_gabarito()) {
        // A label whose box starts at x 0 sits at the left edge and is right-aligned against the
        // grid. Every other label is centred in its box.
        const bool linha = rotulo.caixa.x == 0;
        pintor.drawText(para_qrect(rotulo.caixa), (linha ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter,
                        QString::fromStdString(rotulo.texto));
    }
    return figura;
}

QImage JanelaGabarito::imagem() const {
    QImage figura = modelo_;
    // XOR with 0x00ffffff inverts the colour but keeps alpha. White becomes black, and the grid's
    // (128, 224, 240) becomes (127, 31, 15). The picture is rebuilt from the template on every
    // call.
    for (int y = 0; y < figura.height(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(figura.scanLine(y));
        for (int x = 0; x < figura.width(); ++x)
            if (desenho_.invertido(x, y)) linha[x] ^= 0x00ffffffu;
    }
    return figura;
}

void JanelaGabarito::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.drawImage(0, 0, imagem());
}

void JanelaGabarito::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Centred on the editor, or on the screen when it stands alone.
    const QRect area = parentWidget() ? parentWidget()->window()->frameGeometry()
                                      : (screen() ? screen()->availableGeometry() : QRect());
    // Without a parent or a screen the QRect is invalid, and the window stays where Qt put it.
    if (area.isValid()) move(area.center() - rect().center());
}

void JanelaGabarito::mousePressEvent(QMouseEvent* evento) {
    const QPoint p = evento->position().toPoint();
    desenho_.pressiona({p.x(), p.y()});
}

void JanelaGabarito::mouseMoveEvent(QMouseEvent* evento) {
    // Moves with no button held change nothing in the drawing.
    if (evento->buttons() == Qt::NoButton) return;
    const QPoint p = evento->position().toPoint();
    // Only moves repaint: a press alone or a release leaves the picture as it was.
    desenho_.move({p.x(), p.y()});
    update();
}

void JanelaGabarito::mouseReleaseEvent(QMouseEvent*) { desenho_.solta(); }

void JanelaGabarito::limpa() {
    desenho_.limpa();
    update();
}

void JanelaGabarito::imprime() {
    // The window's picture without its buttons (what the window paints under them), at its size
    // in pixels whatever the screen's scale, on a landscape page.
    try {
        // An exception from creating the printer or from any printing step is caught and shown as
        // an error box, so a failed print never leaves the window.
        auto impressora = plataforma::cria_impressora(
            plataforma::SemEscolha::PadraoOuPdf, {}, fonte_.toStdString(),
            [this](const plataforma::DocumentoPdf& documento) { avisa_pdf(this, dialogos_, documento); });
        // Landscape suits the template, which is wider than it is tall.
        impressora->define_paisagem(true);
        impressora->imprime_imagem(para_imagem(imagem()));
        impressora->fim_documento();
    } catch (const std::exception& erro) {
        dialogos_.mensagem(this, Dialogos::Tipo::Erro, QStringLiteral("Impressão"),
                           QStringLiteral("Não foi possível imprimir o gabarito.\r\n") +
                               QString::fromUtf8(erro.what()));
    }
}

}  // namespace zelvo::editor
