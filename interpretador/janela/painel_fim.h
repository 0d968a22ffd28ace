#pragma once
// PainelFim: the end panel, "Fim de execução" over "Programa encerrado normalmente." and "OK".

#include <QFrame>

class QPushButton;

namespace zelvo {

class PainelFim : public QFrame {
    Q_OBJECT
public:
    explicit PainelFim(QWidget* parent);

    QPushButton* botao_ok() const { return ok_; }

Q_SIGNALS:
    void confirmado();

private:
    QPushButton* ok_ = nullptr;
};

}  // namespace zelvo
