#pragma once
// PainelErro: the editor's error panel (`pcterro`): a dark red title bar and the three lines of
// an error report (line number, message, the line's text).

#include <QFrame>

class QLabel;

namespace zelvo::editor {

class PainelErro : public QFrame {
    Q_OBJECT
public:
    PainelErro(const QFont& fonte_fixa, QWidget* parent = nullptr);

    void mostra(const QString& linha, const QString& erro, const QString& texto);

    QLabel* lbl1() const { return lbl1_; }
    QLabel* lbl2() const { return lbl2_; }
    QLabel* lbl3() const { return lbl3_; }

private:
    QLabel* lbl1_;
    QLabel* lbl2_;
    QLabel* lbl3_;
};

}  // namespace zelvo::editor
