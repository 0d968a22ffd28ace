#pragma once
// JanelaDocumento: a reading window of the editor: a side menu of entries and one document,
// read-only, whose sections the entries jump to. EntradaMenu is one entry of such a menu.

#include <QLabel>
#include <QWidget>

class QTextEdit;
class QVBoxLayout;
class QHBoxLayout;

namespace zelvo::editor {

class EntradaMenu : public QLabel {
    Q_OBJECT
public:
    // How the entry shows that the mouse is over it.
    enum class Destaque { Sublinhado, Fundo };
    EntradaMenu(const QString& legenda, Destaque destaque, QWidget* parent = nullptr);
    bool destacada() const { return destacada_; }

Q_SIGNALS:
    void clicada();

protected:
    void enterEvent(QEnterEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    void destaca(bool sim);
    Destaque destaque_;
    bool destacada_ = false;
};

class JanelaDocumento : public QWidget {
    Q_OBJECT
public:
    QTextEdit* texto() const { return texto_; }
    // The document's file name in the help data folder.
    QString caminho_documento() const;

    // Searches the whole document for `titulo`, without regard to case, from `a_partir`. Found:
    // the caret at its start with nothing selected, the heading at the top of the view, and its
    // position returned. Not found: the text stays where it is, -1.
    int salta(const QString& titulo, int a_partir = 0);
    // The same for the first heading (h1..h6) whose whole text is `titulo`, without regard to case.
    int salta_para_titulo(const QString& titulo);

protected:
    JanelaDocumento(const QString& documento, QWidget* parent);
    // (Re)loads the document; a missing one leaves the text empty.
    void carrega();
    QVBoxLayout* menu() const { return menu_; }
    QHBoxLayout* corpo() const { return corpo_; }
    void adiciona_grupo(const QString& titulo);
    EntradaMenu* adiciona_entrada(const QString& legenda);

private:
    int posiciona(int posicao);

    QString documento_;
    QTextEdit* texto_ = nullptr;
    QVBoxLayout* menu_ = nullptr;
    QHBoxLayout* corpo_ = nullptr;
};

}  // namespace zelvo::editor
