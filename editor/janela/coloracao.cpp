// Line colours kept in each block's user data and laid over the text by the highlighter.
#include "editor/janela/coloracao.h"

#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <utility>

namespace zelvo::editor {

namespace {

const QColor preto(0, 0, 0);

struct Colorido {
    QString texto;
    std::vector<CorLinha> cores;
};

// The colours of a line for the text it holds. While the student edits the line the colours
// follow the characters (typed ones take the colour before them, as in any rich text); the
// colourings of the line's earlier texts are remembered, so that an undo or redo that brings
// such a text back brings its colours back.
class DadosLinha : public QTextBlockUserData {
public:
    Colorido atual;
    bool calculada = true;  // `atual` was set by a colouring, not followed from an edit
    bool pendente = false;  // `atual` is not yet laid over the line's text
    std::vector<Colorido> anteriores;  // most recent first; a vector, as most lines never have one

    void lembra() {
        if (!calculada) return;
        std::erase_if(anteriores, [this](const Colorido& c) { return c.texto == atual.texto; });
        anteriores.insert(anteriores.begin(), atual);
        if (anteriores.size() > 8) anteriores.pop_back();
    }
    void acompanha(const QString& texto);
};

std::vector<QColor> por_caractere(qsizetype tamanho, const std::vector<CorLinha>& cores) {
    std::vector<QColor> resultado(static_cast<std::size_t>(tamanho), preto);
    for (const CorLinha& c : cores)
        for (int i = std::max(0, c.inicio); i < c.inicio + c.tamanho && i < tamanho; ++i)
            resultado[static_cast<std::size_t>(i)] = c.cor;
    return resultado;
}

std::vector<CorLinha> em_trechos(const std::vector<QColor>& cores) {
    std::vector<CorLinha> trechos;
    for (std::size_t i = 0; i < cores.size();) {
        std::size_t j = i + 1;
        while (j < cores.size() && cores[j] == cores[i]) ++j;
        if (cores[i] != preto) trechos.push_back({static_cast<int>(i), static_cast<int>(j - i), cores[i]});
        i = j;
    }
    return trechos;
}

void DadosLinha::acompanha(const QString& texto) {
    const auto lembrada = std::find_if(anteriores.begin(), anteriores.end(),
                                       [&texto](const Colorido& c) { return c.texto == texto; });
    if (lembrada != anteriores.end()) {
        Colorido volta = std::move(*lembrada);
        anteriores.erase(lembrada);
        lembra();
        atual = std::move(volta);
        calculada = true;
        return;
    }
    lembra();
    calculada = false;
    if (atual.cores.empty()) {
        atual.texto = texto;
        return;
    }
    // The edit replaced the middle of the line: what comes before and after it keeps its colour.
    const QString& antigo = atual.texto;
    qsizetype prefixo = 0;
    while (prefixo < antigo.size() && prefixo < texto.size() && antigo[prefixo] == texto[prefixo]) ++prefixo;
    qsizetype sufixo = 0;
    while (sufixo < antigo.size() - prefixo && sufixo < texto.size() - prefixo &&
           antigo[antigo.size() - 1 - sufixo] == texto[texto.size() - 1 - sufixo])
        ++sufixo;
    const std::vector<QColor> velhas = por_caractere(antigo.size(), atual.cores);
    std::vector<QColor> novas(static_cast<std::size_t>(texto.size()));
    const QColor herdada = prefixo > 0 ? velhas[static_cast<std::size_t>(prefixo - 1)]
                                       : (velhas.empty() ? preto : velhas.front());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (i < prefixo) novas[k] = velhas[k];
        else if (i >= texto.size() - sufixo) novas[k] = velhas[static_cast<std::size_t>(antigo.size() - (texto.size() - i))];
        else novas[k] = herdada;
    }
    atual = {texto, em_trechos(novas)};
}

DadosLinha* dados_de(const QTextBlock& bloco) {
    auto* dados = static_cast<DadosLinha*>(bloco.userData());
    if (!dados) {
        dados = new DadosLinha;
        dados->atual.texto = bloco.text();
        QTextBlock(bloco).setUserData(dados);
    } else if (dados->atual.texto != bloco.text()) {
        dados->acompanha(bloco.text());
    }
    return dados;
}

}  // namespace

Coloracao::Coloracao(QTextDocument* documento) : QSyntaxHighlighter(documento) {}

void Coloracao::define(const QTextBlock& bloco, std::vector<CorLinha> cores) {
    if (!bloco.isValid()) return;
    guarda(bloco, std::move(cores));
    rehighlightBlock(bloco);
}

void Coloracao::guarda(const QTextBlock& bloco, std::vector<CorLinha> cores) {
    if (!bloco.isValid()) return;
    DadosLinha* dados = dados_de(bloco);  // the colouring before an edit is remembered there
    const QString texto = bloco.text();
    std::erase_if(dados->anteriores, [&texto](const Colorido& c) { return c.texto == texto; });
    dados->atual = {texto, std::move(cores)};
    dados->calculada = true;
    dados->pendente = true;
}

void Coloracao::aplica() { rehighlight(); }

void Coloracao::aplica_visiveis(const QTextBlock& primeiro, const QTextBlock& ultimo) {
    for (QTextBlock bloco = primeiro; bloco.isValid(); bloco = bloco.next()) {
        const auto* dados = static_cast<const DadosLinha*>(bloco.userData());
        if (dados && dados->pendente) rehighlightBlock(bloco);
        if (bloco == ultimo) break;
    }
}

// QSyntaxHighlighter follows the document's changes through this one connection (made by
// setDocument, which would also clear and redo every line's colours). Should a Qt version name
// it otherwise, nothing is switched off: the new text is only coloured twice.
bool Coloracao::desliga() {
    return QObject::disconnect(document(), SIGNAL(contentsChange(int,int,int)), this,
                               SLOT(_q_reformatBlocks(int,int,int)));
}

void Coloracao::religa() {
    QObject::connect(document(), SIGNAL(contentsChange(int,int,int)), this, SLOT(_q_reformatBlocks(int,int,int)));
}

void Coloracao::pinta(const QTextBlock& bloco, int inicio, int tamanho, const QColor& cor) {
    if (!bloco.isValid()) return;
    DadosLinha* dados = dados_de(bloco);
    std::vector<QColor> cores = por_caractere(bloco.text().size(), dados->atual.cores);
    for (int i = std::max(0, inicio); i < inicio + tamanho && i < static_cast<int>(cores.size()); ++i)
        cores[static_cast<std::size_t>(i)] = cor;
    define(bloco, em_trechos(cores));
}

QColor Coloracao::cor_em(const QTextBlock& bloco, int posicao) {
    if (!bloco.layout()) return preto;
    QColor cor = preto;
    for (const QTextLayout::FormatRange& f : bloco.layout()->formats())
        if (posicao >= f.start && posicao < f.start + f.length && f.format.hasProperty(QTextFormat::ForegroundBrush))
            cor = f.format.foreground().color();
    return cor;
}

void Coloracao::highlightBlock(const QString& texto) {
    auto* dados = static_cast<DadosLinha*>(currentBlockUserData());
    if (!dados) {
        // Remember the first text of the line, so that undoing its first colouring finds it black.
        dados = new DadosLinha;
        dados->atual.texto = texto;
        setCurrentBlockUserData(dados);
        return;
    }
    if (dados->atual.texto != texto) dados->acompanha(texto);
    dados->pendente = false;
    for (const CorLinha& c : dados->atual.cores) setFormat(c.inicio, c.tamanho, c.cor);
}

}  // namespace zelvo::editor
