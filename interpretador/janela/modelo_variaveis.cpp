// The variables window's table model.
#include "interpretador/janela/modelo_variaveis.h"

#include <algorithm>

#include <QColor>
#include <QFont>

#include "plataforma/qt/texto_qt.h"

namespace zelvo {

namespace {

constexpr int colunas = 3;

}  // namespace

// The rows are compared before linhas_ is replaced, and the change in row count is announced
// before the swap and ended after it. For example, old rows 0..4 and new rows 0..2 where rows 0
// and 1 differ give beginRemoveRows for rows 3..4 and one dataChanged for rows 0..1.
void ModeloVariaveis::define(std::vector<LinhaVariavel> linhas) {
    const int antes = static_cast<int>(linhas_.size());
    const int depois = static_cast<int>(linhas.size());
    if (depois > antes) {
        beginInsertRows({}, antes, depois - 1);
    } else if (depois < antes) {
        beginRemoveRows({}, depois, antes - 1);
    }
    // Rows kept in place: a run of differing rows becomes one change signal.
    const int comuns = std::min(antes, depois);
    std::vector<std::pair<int, int>> trechos;
    for (int i = 0; i < comuns; ++i) {
        const auto s = static_cast<std::size_t>(i);
        if (linhas_[s] == linhas[s]) continue;
        // A differing row that directly follows the last run extends it. Differing rows 2, 3 and 5
        // give the runs (2,3) and (5,5).
        if (!trechos.empty() && trechos.back().second == i - 1) trechos.back().second = i;
        else trechos.emplace_back(i, i);
    }
    linhas_ = std::move(linhas);
    if (depois > antes) endInsertRows();
    else if (depois < antes) endRemoveRows();
    // This is emitted only after the new list is in place, so views read the new values.
    for (const auto& [primeira, ultima] : trechos) Q_EMIT dataChanged(index(primeira, 0), index(ultima, colunas - 1));
}

int ModeloVariaveis::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int ModeloVariaveis::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : colunas; }

QVariant ModeloVariaveis::data(const QModelIndex& indice, int papel) const {
    // An invalid index or a row past the list gives an empty variant.
    if (!indice.isValid() || indice.row() >= static_cast<int>(linhas_.size())) return {};
    const LinhaVariavel& l = linhas_[static_cast<std::size_t>(indice.row())];
    switch (papel) {
    case Qt::DisplayRole:
        switch (indice.column()) {
        // Name and value go through de_cp1252, while the type is read as UTF-8.
        case 0: return plataforma::de_cp1252(l.nome);
        case 1: return QString::fromUtf8(l.tipo);
        default: return plataforma::de_cp1252(l.valor);
        }
    case Qt::BackgroundRole:
        // Rows that are not changed return an empty variant, so the view's default background and
        // font apply.
        if (l.mudou) return QColor(255, 240, 150);
        return {};
    case Qt::FontRole:
        if (l.mudou) {
            QFont negrito;
            negrito.setBold(true);
            return negrito;
        }
        return {};
    default: return {};
    }
}

QVariant ModeloVariaveis::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    // Only horizontal display-role headers have text, so rows carry no label.
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole) return {};
    switch (secao) {
    case 0: return QStringLiteral("Nome");
    case 1: return QStringLiteral("Tipo");
    case 2: return QStringLiteral("Valor");
    default: return {};
    }
}

}  // namespace zelvo
