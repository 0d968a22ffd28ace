#pragma once
// AreaTexto: the program text area of the editor, with its line-number gutter; reports key and
// mouse-button releases the way the editor's status and modified-flag rules need them.

#include <QPlainTextEdit>

namespace zelvo::editor {

class NumerosLinha;

class AreaTexto : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit AreaTexto(QWidget* parent = nullptr);

    int largura_numeros() const;
    void pinta_numeros(QPaintEvent* evento);

    // The Windows virtual-key code of a Qt key where the editor's rules tell keys apart
    // (navigation and F2 to F9, letters, digits, Enter, modifiers); 0 for the rest.
    static int codigo_windows(int tecla_qt);

signals:
    void tecla_solta(int codigo_windows);
    void mouse_solto();

protected:
    bool event(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    void ajusta_margem();
    void atualiza_numeros(const QRect& retangulo, int dy);

    NumerosLinha* numeros_;
};

}  // namespace zelvo::editor
