#pragma once
// ModeloVariaveis: the rows of the "Variáveis" window as a table model (name, type, value), the
// rows the last step changed highlighted.

#include <vector>

#include <QAbstractTableModel>

#include "interpretador/lista_variaveis.h"

namespace zelvo {

class ModeloVariaveis : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Takes the new list: the view hears of the rows that differ only, so a step that changes
    // one element of fifteen arrays costs one row, not fifteen hundred.
    void define(std::vector<LinhaVariavel> linhas);
    const std::vector<LinhaVariavel>& linhas() const { return linhas_; }

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    std::vector<LinhaVariavel> linhas_;
};

}  // namespace zelvo
