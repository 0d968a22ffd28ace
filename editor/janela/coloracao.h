#pragma once
// Coloracao: the colours of the program text (keywords, comments, the line of an error), kept
// beside the text rather than in it, so that colouring is never an edit: undo and redo see only
// the student's changes, and colouring does not mark the text as changed.

#include <QColor>
#include <QSyntaxHighlighter>
#include <vector>

namespace zelvo::editor {

struct CorLinha {
    int inicio = 0;
    int tamanho = 0;
    QColor cor;
    bool operator==(const CorLinha&) const = default;
};

class Coloracao : public QSyntaxHighlighter {
public:
    explicit Coloracao(QTextDocument* documento);

    // The colours of `bloco`'s current text (ranges within the line; the rest black).
    void define(const QTextBlock& bloco, std::vector<CorLinha> cores);
    // The same for many lines at once: `guarda` each, then `aplica` lays them all over the text in
    // one pass (one layout update instead of one per line), or `aplica_visiveis` lays those of
    // the lines in [primeiro, ultimo] (a large file: the rest wait until they come into view).
    void guarda(const QTextBlock& bloco, std::vector<CorLinha> cores);
    void aplica();
    void aplica_visiveis(const QTextBlock& primeiro, const QTextBlock& ultimo);
    // A whole new text: `troca` runs with the colouring switched off, since the lines it makes
    // get their colours from `guarda` right after.
    template <typename F>
    void sem_colorir(F troca) {
        const bool desligou = desliga();
        troca();
        if (desligou) religa();
    }
    // `cor` over [inicio, inicio + tamanho) of the line, the other colours kept.
    void pinta(const QTextBlock& bloco, int inicio, int tamanho, const QColor& cor);
    // The colour shown at `posicao` of `bloco` (black where nothing is coloured).
    static QColor cor_em(const QTextBlock& bloco, int posicao);

protected:
    void highlightBlock(const QString& texto) override;

private:
    bool desliga();
    void religa();
};

}  // namespace zelvo::editor
