#pragma once
// ImpressoraTexto: a printer that writes what is printed into a text file (UTF-8), for the
// headless runner and tests.
//
// The file holds the printed lines, each ended by "\n". A page ends with a form feed ("\f") and a
// new document begins on a new page, so a form feed stands between any two pages. A change of
// colour or size is marked just before the first text printed after it, by ESC "[cor R G B]" or
// ESC "[tamanho N]" (ESC = byte 27), and only when it differs from what the text before had;
// bold and underline likewise as ESC "[negrito 1]" / ESC "[negrito 0]" and ESC "[sublinhado 1]" /
// ESC "[sublinhado 0]". A document printed on landscape pages begins with ESC "[paisagem]". A
// picture is a line of its own, ESC "[imagem WIDTH HEIGHT]".
// Pages are never broken by themselves. The file is created (emptied) by the first document.

#include <filesystem>
#include <fstream>
#include <string>

#include "plataforma/impressora.h"

namespace zelvo::plataforma {

class ImpressoraTexto : public Impressora {
public:
    static constexpr int tamanho_inicial = 10;

    explicit ImpressoraTexto(std::filesystem::path arquivo);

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

private:
    void inicia_documento();
    // Before any output on a page: the form feed of a page break waiting for it.
    void conteudo();
    void grava(std::string_view bytes);

    std::filesystem::path arquivo_;
    std::ofstream saida_;
    bool em_documento_ = false;
    bool algum_documento_ = false;
    bool linha_aberta_ = false;
    bool quebra_pendente_ = false;
    Cor cor_{}, cor_marcada_{};
    int tamanho_ = tamanho_inicial, tamanho_marcado_ = tamanho_inicial;
    bool negrito_ = false, negrito_marcado_ = false;
    bool sublinhado_ = false, sublinhado_marcado_ = false;
    bool paisagem_ = false;
};

}  // namespace zelvo::plataforma
