#pragma once
// BarraFerramentas: the editor's ten-item toolbar in its groups, with the highlight that follows
// the mouse and fades its border from light grey to blue.

#include <QTimer>
#include <QWidget>
#include <array>

namespace zelvo::editor {

class ItemBarra;

class BarraFerramentas : public QWidget {
    Q_OBJECT
public:
    static constexpr int nenhum = 99;

    explicit BarraFerramentas(QWidget* parent = nullptr);

    ItemBarra* item(int indice) const { return itens_[static_cast<std::size_t>(indice)]; }
    int destacado() const { return destacado_; }

    // The resting look: no border, every caption dark grey.
    void repouso();
    void destaca(int indice);

signals:
    void acionado(int indice);

protected:
    void mouseMoveEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    void esmaece();

    std::array<ItemBarra*, 10> itens_{};
    int destacado_ = nenhum;
    int nivel_ = 240;
    QTimer esmaecimento_;
};

}  // namespace zelvo::editor
