// The variables window: a three-column table refreshed after each step.
#include "interpretador/janela/janela_variaveis.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "plataforma/qt/texto_qt.h"

namespace zelvo {

JanelaVariaveis::JanelaVariaveis(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setWindowTitle(QStringLiteral("Variáveis"));
    tabela_ = new QTableWidget(0, 3, this);
    tabela_->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Tipo"), QStringLiteral("Valor")});
    tabela_->verticalHeader()->hide();
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->setSelectionMode(QAbstractItemView::NoSelection);
    tabela_->setFocusPolicy(Qt::NoFocus);
    tabela_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tabela_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tabela_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(tabela_);
    resize(300, 360);
}

void JanelaVariaveis::atualiza(Contexto& contexto) {
    linhas_ = lista_variaveis(contexto, linhas_);
    tabela_->setRowCount(static_cast<int>(linhas_.size()));
    const QColor destaque(255, 240, 150);
    for (int i = 0; i < static_cast<int>(linhas_.size()); ++i) {
        const LinhaVariavel& l = linhas_[static_cast<std::size_t>(i)];
        const QString textos[] = {plataforma::de_cp1252(l.nome), QString::fromUtf8(l.tipo), plataforma::de_cp1252(l.valor)};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (l.mudou) {
                item->setBackground(destaque);
                QFont negrito = item->font();
                negrito.setBold(true);
                item->setFont(negrito);
            }
            tabela_->setItem(i, c, item);
        }
    }
}

}  // namespace zelvo
