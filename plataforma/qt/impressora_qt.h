#pragma once
// ImpressoraQt: printing through Qt PrintSupport, to a system printer or to a PDF file.

#include <QFont>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>

#include "plataforma/impressora.h"

class QPrinter;

namespace zelvo::plataforma {

class ImpressoraQt : public Impressora {
public:
    // Told of each PDF document once it is written, with the file it went to.
    using PdfGravado = std::function<void(const QString& arquivo)>;

    // `arquivo_pdf` empty: the system's default printer. `fonte` empty: the execution window's
    // font (the first installed of Courier New, Liberation Mono, DejaVu Sans Mono). The pages
    // keep a margin of `margem_mm` on every side.
    explicit ImpressoraQt(QString arquivo_pdf, QString fonte = {}, PdfGravado pdf_gravado = {});
    ~ImpressoraQt() override;

    void escreve(std::string_view texto) override;
    void fim_de_linha() override;
    void nova_pagina() override;
    void fim_documento() override;
    void define_cor(Cor cor) override { cor_ = cor; }
    void define_tamanho(int pontos) override { tamanho_ = pontos; }
    void define_negrito(bool ligado) override { negrito_ = ligado; }
    void define_sublinhado(bool ligado) override { sublinhado_ = ligado; }
    void define_paisagem(bool paisagem) override { paisagem_ = paisagem; }
    void imprime_imagem(const Imagem& imagem) override;

    // The PDF file that document `numero` (from 1) goes to: the given name, then NAME-2.pdf, ...
    static QString arquivo_do_documento(const QString& arquivo_pdf, int numero);
    static constexpr double margem_mm = 15;

private:
    void inicia_documento();
    QFont fonte_atual() const;
    // Starts a new page when a line of the current font no longer fits.
    void garante_espaco();

    QString arquivo_pdf_;
    QString fonte_;
    PdfGravado pdf_gravado_;
    std::unique_ptr<QPrinter> impressora_;
    QPainter pintor_;
    QString arquivo_atual_;  // the PDF file of the document being printed
    Cor cor_{};
    int tamanho_ = 10;
    bool negrito_ = false;
    bool sublinhado_ = false;
    bool paisagem_ = false;
    double x_ = 0, y_ = 0;
    double altura_linha_ = 0;  // tallest text of the current line
};

}  // namespace zelvo::plataforma
