// The cell model of the text screen.
#include "plataforma/memoria/tela_memoria.h"

#include <algorithm>
#include <cmath>

#include "plataforma/codificacao.h"

namespace zelvo::plataforma {

namespace {

// Cell index (1-based) of a fractional position; huge or non-finite values fall outside.
long indice_celula(double posicao) {
    if (!std::isfinite(posicao) || posicao < -1e6 || posicao > 1e6) return -1;
    return static_cast<long>(std::floor(posicao));
}

}  // namespace

TelaMemoria::TelaMemoria() { limpa(); }

TelaMemoria::Celula* TelaMemoria::celula(long linha, long coluna) {
    if (linha < 1 || linha > linhas || coluna < 1 || coluna > colunas) return nullptr;
    return &celulas_[static_cast<std::size_t>(linha - 1)][static_cast<std::size_t>(coluna - 1)];
}

void TelaMemoria::escreve(double linha, double coluna, std::string_view texto, Cor cor, double) {
    const long l = indice_celula(linha);
    if (l < 1 || l > linhas || !std::isfinite(coluna) || coluna > 1e6 || coluna < -1e6) return;
    const long c0 = static_cast<long>(std::floor(coluna));
    // Only the characters that land in columns 1..80 are visited: a long text is mostly outside.
    const long primeiro = std::max(0L, 1 - c0);
    const long fim = std::min(static_cast<long>(texto.size()), colunas + 1 - c0);
    for (long k = primeiro; k < fim; ++k) {
        Celula* alvo = celula(l, c0 + k);
        // Blanks and control characters draw nothing visible.
        if (!alvo || static_cast<unsigned char>(texto[k]) <= ' ') continue;
        if (cor == fundo_) {
            alvo->caractere = ' ';
        } else {
            alvo->caractere = texto[k];
            alvo->cor = cor;
        }
    }
}

void TelaMemoria::preenche(double topo, double esquerda, double base, double direita, Cor cor) {
    for (int l = 1; l <= linhas; ++l) {
        if (!(l - 1 < base && l > topo)) continue;
        for (int c = 1; c <= colunas; ++c) {
            if (!(c - 1 < direita && c > esquerda)) continue;
            Celula* alvo = celula(l, c);
            alvo->caractere = ' ';
            alvo->fundo = cor;
        }
    }
}

void TelaMemoria::contorna(double, double, double, double, Cor) {
    // An outline is a thin line along cell edges: it holds no characters.
}

void TelaMemoria::limpa() {
    for (auto& linha : celulas_)
        for (auto& c : linha) c = Celula{' ', Cor{}, fundo_};
}

void TelaMemoria::define_fundo(Cor cor) {
    for (auto& linha : celulas_)
        for (auto& c : linha)
            if (c.fundo == fundo_) c.fundo = cor;
    fundo_ = cor;
}

Cor TelaMemoria::cor_no_ponto(double linha, double coluna) {
    const Celula* alvo = celula(indice_celula(linha), indice_celula(coluna));
    return alvo ? alvo->fundo : fundo_;
}

char TelaMemoria::caractere(int linha, int coluna) const {
    if (linha < 1 || linha > linhas || coluna < 1 || coluna > colunas) return ' ';
    return celulas_[static_cast<std::size_t>(linha - 1)][static_cast<std::size_t>(coluna - 1)].caractere;
}

Cor TelaMemoria::cor_do_caractere(int linha, int coluna) const {
    if (linha < 1 || linha > linhas || coluna < 1 || coluna > colunas) return Cor{};
    return celulas_[static_cast<std::size_t>(linha - 1)][static_cast<std::size_t>(coluna - 1)].cor;
}

std::string TelaMemoria::texto_utf8() const {
    std::string saida;
    std::string pendentes;  // empty rows kept back until a later row has text
    for (const auto& linha : celulas_) {
        std::string texto;
        for (const auto& c : linha) texto.push_back(c.caractere);
        texto.erase(texto.find_last_not_of(' ') + 1);
        if (texto.empty()) {
            pendentes += '\n';
            continue;
        }
        saida += pendentes;
        pendentes.clear();
        saida += cp1252_para_utf8(texto);
        saida += '\n';
    }
    return saida;
}

}  // namespace zelvo::plataforma
