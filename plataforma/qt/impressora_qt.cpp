// Qt PrintSupport printer: text at a moving position, pages, colour and size.
#include "plataforma/qt/impressora_qt.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "plataforma/qt/fonte_execucao.h"
#include "plataforma/qt/texto_qt.h"

namespace zelvo::plataforma {

namespace {

// Drops every Qt message; installed only together with the offscreen application below.
void sem_mensagens(QtMsgType, const QMessageLogContext&, const QString&) {}

// Printing needs a Qt application for fonts; a host without one (the headless runner) gets an
// offscreen one the first time it prints. Its standard error carries the error report alone, so
// Qt's own notices (about a missing runtime folder, say) are kept out of it.
void garante_aplicacao() {
    // A host that already has an application (the windows) keeps it and its message handler
    // untouched.
    if (QCoreApplication::instance()) return;
    // A platform set by the user is respected; offscreen is forced only when the variable is unset
    // or empty.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(sem_mensagens);
    // argc and argv are static because QGuiApplication keeps references to them. The application
    // itself is built once and lives until program exit.
    static int argc = 1;
    static char nome[] = "zelvo";
    static char* argv[] = {nome, nullptr};
    static QGuiApplication aplicacao(argc, argv);
}

// The number of the next document written to `arquivo_pdf` (an absolute path) since the program
// started, from 1, whichever printer writes it: a document never overwrites an earlier one of
// the session.
int proximo_documento(const QString& arquivo_pdf) {
    // Keyed by absolute path, so every printer writing one file shares the count: two documents to
    // impressao.pdf get 1, then 2.
    static std::map<QString, int> documentos;
    return ++documentos[arquivo_pdf];
}

}  // namespace

// Nothing is opened here: inicia_documento creates the printer and starts the painter at the first
// output.
ImpressoraQt::ImpressoraQt(QString arquivo_pdf, QString fonte, PdfGravado pdf_gravado)
    : arquivo_pdf_(std::move(arquivo_pdf)), fonte_(std::move(fonte)), pdf_gravado_(std::move(pdf_gravado)) {}

// Ends painting when fim_documento was never called, so the painter is not destroyed while active;
// pdf_gravado_ is not called in that case.
ImpressoraQt::~ImpressoraQt() {
    if (pintor_.isActive()) pintor_.end();
}

// For example, "/h/impressao.pdf" with 3 gives "/h/impressao-3.pdf". completeBaseName keeps
// everything before the last dot, so "a.b.pdf" becomes "a.b-2.pdf"; a name without a suffix gets
// no dot.
QString ImpressoraQt::arquivo_do_documento(const QString& arquivo_pdf, int numero) {
    if (numero <= 1) return arquivo_pdf;
    const QFileInfo info(arquivo_pdf);
    const QString base = info.completeBaseName() + QStringLiteral("-") + QString::number(numero);
    const QString sufixo = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    return info.dir().filePath(base + sufixo);
}

// Rebuilt from the current settings at each call, so a define_* change applies to the next text
// written.
QFont ImpressoraQt::fonte_atual() const {
    QFont fonte(fonte_);
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setPointSize(tamanho_);
    fonte.setBold(negrito_);
    fonte.setUnderline(sublinhado_);
    return fonte;
}

// Every output method calls this first: the first output opens the document, and later calls
// return at once.
void ImpressoraQt::inicia_documento() {
    if (pintor_.isActive()) return;
    garante_aplicacao();
    // Resolved only after garante_aplicacao, because the font database needs an application.
    if (fonte_.isEmpty()) fonte_ = familia_execucao();
    // Cleared so that a document sent to the default printer reports no file to pdf_gravado_.
    arquivo_atual_.clear();
    if (arquivo_pdf_.isEmpty()) {
        const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
        if (padrao.isNull()) throw std::runtime_error("impressora: nenhuma impressora instalada");
        impressora_ = std::make_unique<QPrinter>(padrao, QPrinter::HighResolution);
    } else {
        const QString pdf = QFileInfo(arquivo_pdf_).absoluteFilePath();
        // The number is claimed before pintor_.begin, so a document that fails to begin still uses
        // up its number.
        arquivo_atual_ = arquivo_do_documento(pdf, proximo_documento(pdf));
        impressora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        impressora_->setOutputFormat(QPrinter::PdfFormat);
        impressora_->setOutputFileName(arquivo_atual_);
    }
    impressora_->setDocName(QStringLiteral("Zelvo"));
    // Orientation is read only here, so define_paisagem affects the next document, not the one
    // being drawn.
    impressora_->setPageOrientation(paisagem_ ? QPageLayout::Landscape : QPageLayout::Portrait);
    // A printer that cannot print that close to the edge keeps its own, wider margins.
    impressora_->setPageMargins(QMarginsF(margem_mm, margem_mm, margem_mm, margem_mm), QPageLayout::Millimeter);
    // The printer is dropped on failure so that the next output starts over from scratch.
    if (!pintor_.begin(impressora_.get())) {
        impressora_.reset();
        throw std::runtime_error("impressora: não foi possível iniciar a impressão");
    }
    // Positions are device pixels from the top-left of the paint rectangle.
    x_ = y_ = altura_linha_ = 0;
}

void ImpressoraQt::garante_espaco() {
    const QFontMetricsF medidas(fonte_atual(), impressora_.get());
    const double altura_pagina = impressora_->pageLayout().paintRectPixels(impressora_->resolution()).height();
    // Only below the top of a page: a line too tall for an empty page is drawn anyway instead of
    // starting page after page. The height used is the taller of the line so far and the current
    // font.
    if (y_ > 0 && y_ + std::max(altura_linha_, medidas.height()) > altura_pagina) {
        if (!impressora_->newPage()) throw std::runtime_error("impressora: falha ao mudar de página");
        y_ = 0;
    }
}

void ImpressoraQt::escreve(std::string_view texto) {
    inicia_documento();
    garante_espaco();
    const QFont fonte = fonte_atual();
    const QFontMetricsF medidas(fonte, impressora_.get());
    const QString q = de_cp1252(texto);
    pintor_.setFont(fonte);
    pintor_.setPen(QColor(cor_.r, cor_.g, cor_.b));
    // drawText places the baseline, so adding the ascent puts the top of the text at y_.
    pintor_.drawText(QPointF(x_, y_ + medidas.ascent()), q);
    x_ += medidas.horizontalAdvance(q);
    // Keeps the tallest text of the line, so mixed sizes advance by the largest.
    altura_linha_ = std::max(altura_linha_, medidas.height());
}

void ImpressoraQt::fim_de_linha() {
    inicia_documento();
    garante_espaco();
    const QFontMetricsF medidas(fonte_atual(), impressora_.get());
    // The larger of the tallest text and the current font's spacing, so an empty line still
    // advances one line of the current font.
    y_ += std::max(altura_linha_, medidas.lineSpacing());
    x_ = 0;
    altura_linha_ = 0;
}

void ImpressoraQt::imprime_imagem(const Imagem& imagem) {
    // pixels must hold exactly largura × altura entries, row by row.
    if (imagem.largura <= 0 || imagem.altura <= 0 ||
        imagem.pixels.size() != static_cast<std::size_t>(imagem.largura) * static_cast<std::size_t>(imagem.altura))
        throw std::invalid_argument("impressora: imagem sem pixels");
    inicia_documento();
    // An image always starts on a line of its own.
    if (x_ > 0) fim_de_linha();
    QImage figura(imagem.largura, imagem.altura, QImage::Format_RGB32);
    for (int y = 0; y < imagem.altura; ++y) {
        auto* linha = reinterpret_cast<QRgb*>(figura.scanLine(y));
        for (int x = 0; x < imagem.largura; ++x)
            linha[x] = 0xff000000u | imagem.pixels[static_cast<std::size_t>(y * imagem.largura + x)];
    }
    const QRectF pagina = impressora_->pageLayout().paintRectPixels(impressora_->resolution());
    // One image pixel per 1/96 inch: at 1200 dpi the scale is 12.5. It is then reduced so the
    // image fits the page's width and height.
    double escala = impressora_->resolution() / 96.0;
    escala = std::min({escala, pagina.width() / imagem.largura, pagina.height() / imagem.altura});
    const double altura = imagem.altura * escala;
    // A new page is started only when not at the top, so an image scaled to at most a page tall
    // always fits.
    if (y_ > 0 && y_ + altura > pagina.height()) nova_pagina();
    pintor_.drawImage(QRectF(0, y_, imagem.largura * escala, altura), figura);
    y_ += altura;
    // The next output starts at the left edge, just under the image.
    x_ = altura_linha_ = 0;
}

void ImpressoraQt::nova_pagina() {
    // Opens a document first, so there is a printer to add the page to.
    inicia_documento();
    if (!impressora_->newPage()) throw std::runtime_error("impressora: falha ao mudar de página");
    x_ = y_ = altura_linha_ = 0;
}

void ImpressoraQt::fim_documento() {
    // Does nothing when no document is open, so calling it twice, or without output, is harmless.
    if (!pintor_.isActive()) return;
    const bool certo = pintor_.end();
    // The printer is released before reporting failure, so the next output begins a fresh
    // document.
    impressora_.reset();
    if (!certo) throw std::runtime_error("impressora: falha ao concluir a impressão");
    // Reported only after a successful end, and only for PDF documents: arquivo_atual_ is empty
    // for the system printer.
    if (pdf_gravado_ && !arquivo_atual_.isEmpty()) pdf_gravado_(arquivo_atual_);
}

}  // namespace zelvo::plataforma
