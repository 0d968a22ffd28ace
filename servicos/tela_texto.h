#pragma once
// TelaTexto: the text screen of a run over the window's plataforma::Tela: the writing position,
// the text and background colours, the RECEBA input field and its editing, the frames and the
// step bar.

#include <optional>
#include <string>
#include <string_view>

#include "plataforma/tela.h"

namespace zelvo {

// How a text written on the text screen reads: ".5" → "0.5", "-.25" → "-0.25" (the zero the
// number-to-text rule leaves out before the point is put back); any other text (a single "." or
// "-" included) is unchanged. Everything that shows a value as ESCREVA would (the screen, the
// variables window) goes through here.
std::string como_na_tela(std::string texto);

class TelaTexto {
public:
    explicit TelaTexto(plataforma::Tela& tela);

    plataforma::Tela& tela() { return tela_; }

    // The start of a run: text colour 0 on background 15, writing at row 1, column 1.
    void prepara();

    // The writing position: rows 1..25 and columns 1..80 on the screen, possibly fractional.
    double linha() const { return linha_; }
    double coluna() const { return coluna_; }
    void define_linha(double linha) { linha_ = linha; }
    void define_coluna(double coluna) { coluna_ = coluna; }
    // A wait that ends moves the writing down a row.
    void proxima_linha() { linha_ += 1; }

    int cor_texto() const { return cor_texto_; }
    plataforma::Cor cor_desenho() const { return cor_desenho_; }
    void define_cor_texto(int indice);  // CORTEXTO
    void define_cor_fundo(int indice);  // CORFUNDO
    void limpa();                       // LIMPA: the screen cleared, writing back at 1, 1

    // Text at (linha, coluna) in the text colour. A number's text that starts "-." or "." gets
    // its leading 0, and the writing position moves one column further for it.
    void escreve(double linha, double coluna, std::string texto);

    // ESCREVA (...ESCREVA, one row up, with `mesma_linha`): the texts `texto_de(0..quantos-1)`
    // one after another from the writing position (the row at most 25); then the position goes
    // to the next row, at the column where it started. A text that throws leaves the ones before
    // it written.
    template <class TextoDe>
    void escreva(bool mesma_linha, std::size_t quantos, TextoDe&& texto_de) {
        if (mesma_linha) linha_ -= 1;
        if (linha_ > 25) linha_ = 25;
        const double coluna_inicial = coluna_;
        for (std::size_t i = 0; i < quantos; ++i) {
            const std::string texto = texto_de(i);
            escreve(linha_, coluna_, texto);
            coluna_ += static_cast<double>(texto.size());
        }
        linha_ += 1;
        coluna_ = coluna_inicial;
    }

    // RECEBA opens its input field on the writing row (at most 25): after `pergunta`, written
    // there first, or at the writing column. The field shows its cursor "_".
    void abre_campo(const std::optional<std::string>& pergunta);
    // A key typed into the open field: a printable one is added, Backspace takes the last one
    // back (erasing a little either side of the old text), Enter closes the field: true then.
    bool digita(unsigned char codigo);
    const std::string& texto_campo() const { return texto_campo_; }
    // FTECLA reuses the last field's place with an empty text.
    void esvazia_campo() { texto_campo_.clear(); }

    // MOLDURA / MOLDURADUPLA: rows and columns 1-based, filled with palette colour `cor`, the
    // outline in the text colour.
    void moldura(double linha1, double coluna1, double linha2, double coluna2, int cor, bool dupla);

    // The step bar on row 25: the line's number and text, "Tecle algo" in red; apaga_aviso_passo
    // writes that notice over in white once the key came.
    void mostra_barra_passo(int numero_linha, std::string_view texto_linha);
    void apaga_aviso_passo();

private:
    void apaga_campo(bool com_desvios);
    void desenha_campo(bool com_cursor);

    plataforma::Tela& tela_;
    double linha_ = 1, coluna_ = 1;
    int cor_texto_ = 0;
    plataforma::Cor cor_desenho_{};
    // The input field: its text, place, count of typed characters and the colour under it.
    std::string texto_campo_;
    double linha_campo_ = 1, coluna_campo_ = 1;
    int qtd_digitados_ = 0;
    plataforma::Cor cor_sob_cursor_{255, 255, 255};
};

}  // namespace zelvo
