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
    // `cor` over [inicio, inicio + tamanho) of the line, the other colours kept.
    void pinta(const QTextBlock& bloco, int inicio, int tamanho, const QColor& cor);
    // The colour shown at `posicao` of `bloco` (black where nothing is coloured).
    static QColor cor_em(const QTextBlock& bloco, int posicao);

protected:
    void highlightBlock(const QString& texto) override;
};

}  // namespace zelvo::editor
