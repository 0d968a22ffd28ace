// The toolbar: items, groups and the highlight fade.
#include "editor/janela/barra_ferramentas.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "editor/janela/item_barra.h"

namespace zelvo::editor {

namespace {

// Thin sunken vertical line placed between the toolbar's groups; `pai` owns it as its Qt parent.
QFrame* separador(QWidget* pai) {
    auto* linha = new QFrame(pai);
    linha->setFrameShape(QFrame::VLine);
    linha->setFrameShadow(QFrame::Sunken);
    return linha;
}

}  // namespace

BarraFerramentas::BarraFerramentas(QWidget* parent) : QWidget(parent) {
    // Without mouse tracking the bar would get move events only while a button is held, so moving
    // over the background would not clear the highlight.
    setMouseTracking(true);
    const char* const legendas[] = {"Novo", "Abrir", "Salvar", "Estruturar", "Executar", "Passo-a-passo",
                                    "Ajuda", "Gabarito de tela", "Tabela de cores", "Imprimir"};
    for (int i = 0; i < 10; ++i) {
        // Items 4, 5, 7 and 8 are laid flat (pictogram beside caption) because they are stacked
        // two to a column below.
        const bool deitado = i == 4 || i == 5 || i == 7 || i == 8;
        auto* item = new ItemBarra(i, QString::fromUtf8(legendas[i]), deitado, this);
        item->setObjectName(QStringLiteral("lblmenu%1").arg(i));
        // Entering an item highlights it, and a click is passed on as `acionado` with the item's
        // index.
        connect(item, &ItemBarra::apontado, this, &BarraFerramentas::destaca);
        connect(item, &ItemBarra::clicado, this, &BarraFerramentas::acionado);
        itens_[static_cast<std::size_t>(i)] = item;
    }
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(4, 2, 4, 2);
    linha->setSpacing(2);
    const auto pilha = [this](int de_cima, int de_baixo) {
        auto* coluna = new QVBoxLayout;
        coluna->setSpacing(0);
        coluna->addWidget(item(de_cima));
        coluna->addWidget(item(de_baixo));
        return coluna;
    };
    // Layout order differs from index order: Imprimir (9) follows Salvar, and Ajuda (6) comes
    // last.
    for (const int i : {0, 1, 2, 9}) linha->addWidget(item(i));
    linha->addWidget(separador(this));
    linha->addWidget(item(3));
    linha->addWidget(separador(this));
    linha->addLayout(pilha(4, 5));
    linha->addWidget(separador(this));
    linha->addLayout(pilha(7, 8));
    linha->addWidget(separador(this));
    linha->addWidget(item(6));
    // The stretch keeps every item at the left edge when the bar is wider than its items.
    linha->addStretch(1);

    // The fade steps on a 1 ms timer: as fast as the platform allows.
    esmaecimento_.setInterval(1);
    // Each tick runs esmaece, which darkens the highlighted border by one step.
    connect(&esmaecimento_, &QTimer::timeout, this, &BarraFerramentas::esmaece);
}

// Stopping the timer first keeps a pending tick from recolouring an item that has just been
// unhighlighted.
void BarraFerramentas::repouso() {
    esmaecimento_.stop();
    for (auto* item : itens_) item->destaca(false);
    destacado_ = nenhum;
}

// indice must be 0 to 9, since item() indexes the array unchecked. Returning on the same index
// keeps repeated enter events from restarting the fade.
void BarraFerramentas::destaca(int indice) {
    if (indice == destacado_) return;
    repouso();
    destacado_ = indice;
    // The border starts at (240, 240, 240), the grey an unhighlighted item already keeps.
    nivel_ = 240;
    item(indice)->destaca(true);
    item(indice)->define_cor_borda(QColor(nivel_, nivel_, 240));
    esmaecimento_.start();
}

// Trace: nivel_ goes from 240 to 230, 220 and on to 150 over nine ticks, and each sets the border
// to (n, n, 255). The tenth tick reaches 140, so it resets to 240 and stops the timer, leaving the
// border at (150, 150, 255).
void BarraFerramentas::esmaece() {
    if (destacado_ == nenhum) return;
    nivel_ -= 10;
    if (nivel_ >= 150) {
        item(destacado_)->define_cor_borda(QColor(nivel_, nivel_, 255));
    } else {
        nivel_ = 240;
        esmaecimento_.stop();
    }
}

// Items stop propagation of their moves, so this runs only over the background and separators.
void BarraFerramentas::mouseMoveEvent(QMouseEvent* evento) {
    // Over the background, between the items.
    repouso();
    QWidget::mouseMoveEvent(evento);
}

// Leaving the bar clears any highlight, since no item will report the exit to it.
void BarraFerramentas::leaveEvent(QEvent* evento) {
    repouso();
    QWidget::leaveEvent(evento);
}

}  // namespace zelvo::editor
