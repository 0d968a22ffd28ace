#pragma once
// JanelaAbertura: zelvo's splash window: the product's name for about three seconds (or until it
// is clicked) while the command line is read, then the editor opens.

#include <QString>
#include <QTimer>
#include <QWidget>

namespace zelvo {

class JanelaAbertura : public QWidget {
    Q_OBJECT
public:
    // `linha_de_comando`: the program path as zelvo got it (possibly quoted), or empty.
    explicit JanelaAbertura(QString linha_de_comando, QWidget* parent = nullptr);

    const QString& linha_de_comando() const { return linha_de_comando_; }

Q_SIGNALS:
    // The splash is done (its time ran out or it was clicked) and has closed itself.
    void terminada(const QString& linha_de_comando);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    void termina();

    QString linha_de_comando_;
    QTimer timer_;
    int tiques_ = 0;
    bool terminada_ = false;
};

}  // namespace zelvo
