#pragma once
// JanelaLocalizar: the find window (`frmloca`), non-modal beside the editor.

#include <QDialog>
#include <cstddef>

#include "editor/localizador.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelvo::editor {

class AreaTexto;

class JanelaLocalizar : public QDialog {
    Q_OBJECT
public:
    // `inicio_busca` is the editor's, shared with the replace window.
    JanelaLocalizar(AreaTexto* texto, std::size_t& inicio_busca, QWidget* parent = nullptr);

    QLineEdit* txtloca() const { return txtloca_; }
    QPushButton* cmdok() const { return cmdok_; }
    QLabel* label2() const { return label2_; }

    void localiza();  // a click of cmdok
    // Closing (close box or Esc) unloads the window: the next opening starts afresh.
    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    AreaTexto* texto_;
    std::size_t& inicio_busca_;
    Localizador localizador_;
    bool carregada_ = false;
    QLineEdit* txtloca_;
    QPushButton* cmdok_;
    QLabel* label2_;
};

// Selects [inicio, inicio + tamanho) in the editor text.
void seleciona(AreaTexto* texto, std::size_t inicio, std::size_t tamanho);

}  // namespace zelvo::editor
