#pragma once
// JanelaVariaveis: the step mode's small "Variáveis" window beside the execution window.

#include <vector>

#include <QWidget>

#include "interpretador/lista_variaveis.h"

class QTableView;

namespace zelvo {

class Contexto;
class ModeloVariaveis;

// Read-only: shows the declared variables and their values, the ones the last step changed
// highlighted.
class JanelaVariaveis : public QWidget {
    Q_OBJECT
public:
    explicit JanelaVariaveis(QWidget* parent);

    void atualiza(Contexto& contexto);
    const std::vector<LinhaVariavel>& linhas() const;
    QTableView* tabela() const { return tabela_; }

private:
    ModeloVariaveis* modelo_ = nullptr;
    QTableView* tabela_ = nullptr;
};

}  // namespace zelvo
