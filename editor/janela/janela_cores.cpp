// The colour table window.
#include "editor/janela/janela_cores.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "editor/tabela_cores.h"

namespace zelvo::editor {

// The title, the header and every swatch come from the colour table's data. Each colour is placed
// by its group, row and column into one of two group boxes laid side by side.
JanelaCores::JanelaCores(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmcores"));
    setWindowTitle(QString::fromUtf8(titulo_tabela_cores));

    auto* coluna = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(QString::fromUtf8(cabecalho_tabela_cores), this);
    cabecalho->setObjectName(QStringLiteral("lblcabecalho"));
    cabecalho->setWordWrap(true);
    QFont negrito = cabecalho->font();
    negrito.setBold(true);
    cabecalho->setFont(negrito);
    coluna->addWidget(cabecalho);

    auto* grupos = new QHBoxLayout;
    // Indexed by each entry's `grupo`, which must therefore be 0 or 1.
    QGridLayout* grades[2]{};
    for (int g = 0; g < 2; ++g) {
        auto* grupo = new QGroupBox(this);
        grupo->setObjectName(QStringLiteral("grupo%1").arg(g));
        grades[g] = new QGridLayout(grupo);
        grades[g]->setHorizontalSpacing(10);
        // Grid column 2 is the gap between a group's two columns. `coluna * 3` puts column 0's
        // swatch and name in grid columns 0 and 1, and column 1's in 3 and 4.
        grades[g]->setColumnMinimumWidth(2, 16);
        grupos->addWidget(grupo);
    }
    coluna->addLayout(grupos);

    for (const AmostraCor& a : tabela_cores()) {
        auto* amostra = new QLabel(this);
        amostra->setObjectName(QStringLiteral("amostra%1").arg(a.indice));
        amostra->setFixedSize(48, 26);
        amostra->setFrameShape(QFrame::Box);
        amostra->setAutoFillBackground(true);
        QPalette paleta = amostra->palette();
        paleta.setColor(QPalette::Window, QColor(a.cor.r, a.cor.g, a.cor.b));
        paleta.setColor(QPalette::WindowText, Qt::black);
        amostra->setPalette(paleta);
        auto* nome = new QLabel(QString::fromUtf8(a.nome), this);
        nome->setObjectName(QStringLiteral("nome%1").arg(a.indice));
        // Every name gets at least the width of that sample text, so names of different lengths
        // line up in even columns.
        nome->setMinimumWidth(nome->fontMetrics().horizontalAdvance(QStringLiteral("Vermelho+ ")));
        // Each column of a group: swatch, name; a gap between the two columns.
        grades[a.grupo]->addWidget(amostra, a.linha, a.coluna * 3);
        grades[a.grupo]->addWidget(nome, a.linha, a.coluna * 3 + 1);
        // Indexed by the colour's `indice`, which must be below 16, the size of both arrays.
        amostras_[a.indice] = amostra;
        nomes_[a.indice] = nome;
    }
    // The header wraps at the width of the two groups rather than at some narrower width. The
    // fixed-size constraint then sizes the dialog from the layout.
    cabecalho->setMinimumWidth(grupos->sizeHint().width());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void JanelaCores::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Re-centred on every showing, after the base class has run: over the parent's top-level
    // window, else over the screen's free area. With neither, the position is left as it is.
    const QRect area = parentWidget() ? parentWidget()->window()->frameGeometry()
                                      : (screen() ? screen()->availableGeometry() : QRect());
    if (area.isValid()) move(area.center() - rect().center());
}

}  // namespace zelvo::editor
