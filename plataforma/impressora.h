#pragma once
// Impressora: the printer as the printing statements use it. Texts are Windows-1252; a document
// begins with the first output after the previous one ended. Failures (no paper, a file that
// cannot be written) are thrown as std::runtime_error.

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "plataforma/tela.h"

namespace zelvo::plataforma {

// A picture to print: pixels row by row from the top left, each 0xRRGGBB.
struct Imagem {
    int largura = 0;
    int altura = 0;
    std::vector<std::uint32_t> pixels;
};

class Impressora {
public:
    virtual ~Impressora() = default;

    // Text at the current position; the position moves past it.
    virtual void escreve(std::string_view texto) = 0;
    // Ends the line: the position goes to the start of the next one.
    virtual void fim_de_linha() = 0;
    // Ends the page: printing goes on at the top of a new page.
    virtual void nova_pagina() = 0;
    // Ends the document and hands its pages over. Nothing happens when nothing was printed.
    virtual void fim_documento() = 0;
    virtual void define_cor(Cor cor) = 0;
    virtual void define_tamanho(int pontos) = 0;
    // Bold and underline of the text printed from now on (both off at first). A printer that
    // cannot show them prints plain text.
    virtual void define_negrito(bool) {}
    virtual void define_sublinhado(bool) {}
    // Landscape or portrait (the first) pages, from the next document on; ignored by a printer
    // without pages of its own.
    virtual void define_paisagem(bool) {}
    // The picture on a line of its own at the left margin, at screen size (96 pixels an inch) or
    // smaller when the page is narrower; printing goes on below it.
    virtual void imprime_imagem(const Imagem&) {
        throw std::runtime_error("impressora: esta impressora não imprime imagens");
    }
};

}  // namespace zelvo::plataforma
