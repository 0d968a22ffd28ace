#pragma once
// Impressora: the printer as the printing statements use it. Texts are Windows-1252; a document
// begins with the first output after the previous one ended. Failures (no paper, a file that
// cannot be written) are thrown as std::runtime_error.

#include <string_view>

#include "plataforma/tela.h"

namespace zelvo::plataforma {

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
};

}  // namespace zelvo::plataforma
