// The variables window: a three-column table over the rows' model, refreshed after each step.
#include "interpretador/janela/janela_variaveis.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "interpretador/janela/modelo_variaveis.h"

namespace zelvo {

JanelaVariaveis::JanelaVariaveis(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setWindowTitle(QStringLiteral("Variáveis"));
    modelo_ = new ModeloVariaveis(this);
    tabela_ = new QTableView(this);
    tabela_->setModel(modelo_);
    tabela_->verticalHeader()->hide();
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->setSelectionMode(QAbstractItemView::NoSelection);
    tabela_->setFocusPolicy(Qt::NoFocus);
    // Every row one text line high, fixed: measuring rows is what made big tables slow.
    tabela_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabela_->verticalHeader()->setDefaultSectionSize(tabela_->fontMetrics().height() + 6);
    // Name and type are sized once per change of the rows, not at every cell written.
    tabela_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    tabela_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Interactive);
    tabela_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(tabela_);
    resize(300, 360);
}

void JanelaVariaveis::atualiza(Contexto& contexto) {
    const std::size_t antes = modelo_->linhas().size();
    modelo_->define(lista_variaveis(contexto, modelo_->linhas()));
    // Names and types change only when rows come or go.
    if (modelo_->linhas().size() != antes) {
        tabela_->resizeColumnToContents(0);
        tabela_->resizeColumnToContents(1);
    }
}

const std::vector<LinhaVariavel>& JanelaVariaveis::linhas() const { return modelo_->linhas(); }

}  // namespace zelvo
