// The text screen of a run: writing, colours, the input field, frames and the step bar.
#include "servicos/tela_texto.h"

#include "expressoes/texto.h"
#include "servicos/cores.h"

namespace zelvo {

TelaTexto::TelaTexto(plataforma::Tela& tela) : tela_(tela), cor_desenho_(cor_da_paleta(0)) {}

// Resets colours and position only; the screen's contents are left as they are.
void TelaTexto::prepara() {
    cor_texto_ = 0;
    tela_.define_fundo(cor_da_paleta(15));
    cor_desenho_ = cor_da_paleta(0);
    linha_ = coluna_ = 1;
}

void TelaTexto::define_cor_texto(int indice) {
    // The index is kept because frame outlines use the palette entry of the text colour.
    cor_texto_ = indice;
    cor_desenho_ = cor_da_paleta(indice);
}

void TelaTexto::define_cor_fundo(int indice) { tela_.define_fundo(cor_da_paleta(indice)); }

void TelaTexto::limpa() {
    tela_.limpa();
    linha_ = coluna_ = 1;
}

std::string como_na_tela(std::string texto) {
    // A zero is added only for a leading "-." or for "." followed by a digit, so "." and ".x" stay
    // as they are.
    if (texto.size() > 1 && texto[0] == '-' && texto[1] == '.') texto.insert(1, "0");
    else if (texto.size() > 1 && texto[0] == '.' && texto[1] >= '0' && texto[1] <= '9') texto.insert(0, "0");
    return texto;
}

void TelaTexto::escreve(double linha, double coluna, std::string texto) {
    const std::size_t antes = texto.size();
    texto = como_na_tela(std::move(texto));
    // ESCREVA's column bookkeeping counts the zero put back.
    coluna_ += static_cast<double>(texto.size() - antes);
    tela_.escreve(linha, coluna, texto, cor_desenho_);
}

void TelaTexto::abre_campo(const std::optional<std::string>& pergunta) {
    if (linha_ > 25) linha_ = 25;
    coluna_campo_ = coluna_;
    if (pergunta) {
        escreve(linha_, coluna_, *pergunta);
        coluna_campo_ = coluna_ + static_cast<double>(pergunta->size());
    }
    linha_campo_ = linha_;
    texto_campo_.clear();
    tela_.escreve(linha_campo_, coluna_campo_, "_", cor_desenho_);
    qtd_digitados_ = 0;
    // The colour sampled just inside the field's first cell is the one apaga_campo paints over old
    // text to erase it.
    cor_sob_cursor_ = tela_.cor_no_ponto(linha_campo_ + 0.25, coluna_campo_ + 0.25);
}

bool TelaTexto::digita(unsigned char codigo) {
    // Codes from 32 up are appended; Backspace works only when something was typed; other control
    // codes are ignored.
    if (codigo >= 32) {
        // The old text is painted out before redrawing, since writing only draws over what is
        // there.
        apaga_campo(false);
        texto_campo_.push_back(static_cast<char>(codigo));
        ++qtd_digitados_;
        desenha_campo(true);
    } else if (codigo == 8 && qtd_digitados_ > 0) {
        apaga_campo(true);
        --qtd_digitados_;
        texto_campo_.resize(static_cast<std::size_t>(qtd_digitados_));
        desenha_campo(true);
    } else if (codigo == 13) {
        // Enter redraws the text without the cursor and ends the field.
        apaga_campo(false);
        desenha_campo(false);
        return true;
    }
    return false;
}

void TelaTexto::apaga_campo(bool com_desvios) {
    tela_.escreve(linha_campo_, coluna_campo_, texto_campo_, cor_sob_cursor_);
    if (com_desvios) {
        // Also off by a few twips either side, to leave no anti-aliased remains.
        for (int desvio = -10; desvio <= 10; ++desvio)
            tela_.escreve(linha_campo_, coluna_campo_, texto_campo_ + "_", cor_sob_cursor_, desvio);
    }
    // One underscore per typed character plus the cursor's, painted out as well.
    tela_.escreve(linha_campo_, coluna_campo_, std::string(static_cast<std::size_t>(qtd_digitados_) + 1, '_'),
                  cor_sob_cursor_);
}

void TelaTexto::desenha_campo(bool com_cursor) {
    tela_.escreve(linha_campo_, coluna_campo_, com_cursor ? texto_campo_ + "_" : texto_campo_, cor_desenho_);
}

void TelaTexto::moldura(double linha1, double coluna1, double linha2, double coluna2, int cor, bool dupla) {
    // Grid cells to edges: MOLDURA 2,3,4,10 fills from top 1 to bottom 4 and from left 2 to right
    // 9.5.
    const double topo = linha1 - 1, base = linha2, esquerda = coluna1 - 1, direita = coluna2 - 0.5;
    tela_.preenche(topo, esquerda, base, direita, cor_da_paleta(cor));
    tela_.contorna(topo, esquerda, base, direita, cor_da_paleta(cor_texto_));
    if (dupla) {
        // Both insets are measured in column widths: 1/2.5 of one at the sides, 1/2 at top and bottom.
        const double vertical = 0.5 * tela_.largura_por_altura();
        tela_.contorna(topo + vertical, esquerda + 0.4, base - vertical, direita - 0.4, cor_da_paleta(cor_texto_));
    }
}

void TelaTexto::mostra_barra_passo(int numero_linha, std::string_view texto_linha) {
    tela_.preenche(24, 0, 25, 79.5, cor_da_paleta(15));
    std::string barra = "(" + std::to_string(numero_linha) + ") " + std::string(apara(texto_linha));
    // Padded or cut to 65 columns so that, from column 2, it stops before the notice at column 69.
    barra.resize(65, ' ');
    tela_.escreve(25, 2, barra, cor_da_paleta(0));
    tela_.escreve(25, 69, "Tecle algo", cor_da_paleta(12));
}

// Written over in white, palette entry 15, the colour prepared on row 25 by mostra_barra_passo.
void TelaTexto::apaga_aviso_passo() { tela_.escreve(25, 69, "Tecle algo", cor_da_paleta(15)); }

}  // namespace zelvo
