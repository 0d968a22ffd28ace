// The text-file printer.
#include "plataforma/memoria/impressora_texto.h"

#include <stdexcept>

#include "plataforma/codificacao.h"

namespace zelvo::plataforma {

ImpressoraTexto::ImpressoraTexto(std::filesystem::path arquivo) : arquivo_(std::move(arquivo)) {}

void ImpressoraTexto::grava(std::string_view bytes) {
    saida_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!saida_) throw std::runtime_error("impressora: não foi possível gravar " + arquivo_.string());
}

// The file is created, and any old contents cut, on the first output of this printer only. Later
// documents go on in the same file, each one starting after a pending form feed. In landscape,
// that form feed goes before the landscape marker, so the marker opens the new page.
void ImpressoraTexto::inicia_documento() {
    if (em_documento_) return;
    if (!saida_.is_open()) {
        saida_.open(arquivo_, std::ios::binary | std::ios::trunc);
        if (!saida_) throw std::runtime_error("impressora: não foi possível criar " + arquivo_.string());
    }
    // A new document starts on a new page.
    if (algum_documento_) quebra_pendente_ = true;
    em_documento_ = algum_documento_ = true;
    if (paisagem_) {
        if (quebra_pendente_) grava("\f");
        quebra_pendente_ = false;
        grava("\x1b[paisagem]");
    }
}

// Every output path goes through here, so the form feed left pending by nova_pagina or a new
// document is written only when real content follows.
void ImpressoraTexto::conteudo() {
    inicia_documento();
    if (quebra_pendente_) grava("\f");
    quebra_pendente_ = false;
}

void ImpressoraTexto::escreve(std::string_view texto) {
    conteudo();
    // A style marker is written only when the style differs from the last one written. Repeated
    // calls with the same color, size, bold or underline add nothing.
    if (!(cor_ == cor_marcada_)) {
        grava("\x1b[cor " + std::to_string(cor_.r) + " " + std::to_string(cor_.g) + " " + std::to_string(cor_.b) + "]");
        cor_marcada_ = cor_;
    }
    if (tamanho_ != tamanho_marcado_) {
        grava("\x1b[tamanho " + std::to_string(tamanho_) + "]");
        tamanho_marcado_ = tamanho_;
    }
    if (negrito_ != negrito_marcado_) {
        grava(negrito_ ? "\x1b[negrito 1]" : "\x1b[negrito 0]");
        negrito_marcado_ = negrito_;
    }
    if (sublinhado_ != sublinhado_marcado_) {
        grava(sublinhado_ ? "\x1b[sublinhado 1]" : "\x1b[sublinhado 0]");
        sublinhado_marcado_ = sublinhado_;
    }
    grava(cp1252_para_utf8(texto));
    linha_aberta_ = true;
}

void ImpressoraTexto::fim_de_linha() {
    conteudo();
    grava("\n");
    linha_aberta_ = false;
    // Each line reaches the file at once: what was printed before a crash is there.
    saida_.flush();
}

// An image always starts on a line of its own: an open text line is ended first.
void ImpressoraTexto::imprime_imagem(const Imagem& imagem) {
    conteudo();
    if (linha_aberta_) grava("\n");
    grava("\x1b[imagem " + std::to_string(imagem.largura) + " " + std::to_string(imagem.altura) + "]\n");
    linha_aberta_ = false;
    saida_.flush();
}

// Calling this before any output starts the document. On the first document that writes nothing,
// only the pending break is set.
void ImpressoraTexto::nova_pagina() {
    inicia_documento();
    if (linha_aberta_) grava("\n");
    linha_aberta_ = false;
    // The form feed is written when the new page gets something, so that no empty page ends a
    // document.
    quebra_pendente_ = true;
    saida_.flush();
}

// Does nothing when no document is open. The flush makes write errors of the whole document
// surface here as an exception.
void ImpressoraTexto::fim_documento() {
    if (!em_documento_) return;
    if (linha_aberta_) grava("\n");
    linha_aberta_ = false;
    em_documento_ = false;
    saida_.flush();
    if (!saida_) throw std::runtime_error("impressora: não foi possível gravar " + arquivo_.string());
}

}  // namespace zelvo::plataforma
