#pragma once
// JanelaSubstituir: the replace window (`frmsubst`), non-modal beside the editor.

#include <QDialog>
#include <cstddef>

#include "editor/substituidor.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelvo::editor {

class AreaTexto;

class JanelaSubstituir : public QDialog {
    Q_OBJECT
public:
    JanelaSubstituir(AreaTexto* texto, std::size_t& inicio_busca, QWidget* parent = nullptr);

    QLineEdit* txtloca() const { return txtloca_; }
    QLineEdit* txtsubst() const { return txtsubst_; }
    QPushButton* cmdok() const { return cmdok_; }
    QPushButton* cmdsubst() const { return cmdsubst_; }
    QLabel* label2() const { return label2_; }

    void localiza();   // a click of cmdok
    void substitui();  // a click of cmdsubst
    void reject() override;

signals:
    // The editor text was changed by a replacement.
    void substituido();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void mostra_estado();

    AreaTexto* texto_;
    std::size_t& inicio_busca_;
    Substituidor substituidor_;
    std::string procurado_;  // the search text of the current match
    bool carregada_ = false;
    QLineEdit* txtloca_;
    QLineEdit* txtsubst_;
    QPushButton* cmdok_;
    QPushButton* cmdsubst_;
    QLabel* label2_;
};

}  // namespace zelvo::editor
