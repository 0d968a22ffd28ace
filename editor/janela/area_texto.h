#pragma once
// AreaTexto: the program text area of the editor, with its line-number gutter (a click there
// toggles a breakpoint); reports key and mouse-button releases the way the editor's status and
// modified-flag rules need them.

#include <QPlainTextEdit>
#include <QTextBlock>
#include <vector>

namespace zelvo::editor {

class NumerosLinha;

class AreaTexto : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit AreaTexto(QWidget* parent = nullptr);

    // The text as the file holds it, lines separated by "\n". Unlike toPlainText(), it keeps
    // the non-breaking spaces (U+00A0) of the program.
    QString texto() const;

    int largura_numeros() const;
    void pinta_numeros(QPaintEvent* evento);
    // A click in the gutter at height `y` (viewport coordinates).
    void clique_numeros(int y);

    // Breakpoints, by line number from 1. They live on the text blocks, so they follow their
    // line when lines are inserted or removed above it, and edits inside lines (structuring and
    // its undo among them) keep them; a new text has none.
    void alterna_ponto_parada(int numero_linha);
    std::vector<int> pontos_parada() const;

    // The first and the last line in view.
    QTextBlock primeira_visivel() const { return firstVisibleBlock(); }
    QTextBlock ultima_visivel() const;

Q_SIGNALS:
    // A key was let go: its Windows virtual-key code (0 for a key the table does not know).
    void tecla_solta(int codigo_windows);
    void mouse_solto();

protected:
    bool event(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    void ajusta_margem();
    void atualiza_numeros(const QRect& retangulo, int dy);

    NumerosLinha* numeros_;
};

}  // namespace zelvo::editor
