#pragma once
// JanelaCores: the colour table window (`frmcores`): the sixteen colours a program names, each
// swatch with its name.

#include <QDialog>

class QLabel;

namespace zelvo::editor {

class JanelaCores : public QDialog {
    Q_OBJECT
public:
    explicit JanelaCores(QWidget* parent = nullptr);

    // The swatch of colour `indice` (0..15); its name is in amostra_nome(indice).
    QLabel* amostra(int indice) const { return amostras_[indice]; }
    QLabel* amostra_nome(int indice) const { return nomes_[indice]; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QLabel* amostras_[16]{};
    QLabel* nomes_[16]{};
};

}  // namespace zelvo::editor
