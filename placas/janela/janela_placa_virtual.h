#pragma once
// JanelaPlacaVirtual, "Placa PME virtual": a virtual PME board started from the editor, for
// practising without the board. It runs `pmevirtual` (the program beside zelvo), hands the
// editor the board's entry of the serial port list as soon as the board has published it, shows
// every line the board prints (the messages a program sends it) and sets its inputs. Closing the
// window only hides it; the board ends with the window's owner (and with zelvo, however zelvo
// ends).

#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "placas/lista_portas.h"

class QLabel;
class QPlainTextEdit;

namespace zelvo::placas {

class JanelaPlacaVirtual : public QWidget {
public:
    // `programa`: the path of pmevirtual. `pronta` receives the board's port once it is listed.
    JanelaPlacaVirtual(const QString& programa, std::function<void(const EscolhaPorta&)> pronta,
                       QWidget* pai = nullptr);
    ~JanelaPlacaVirtual() override;

    QLabel* situacao() const { return lblsituacao_; }
    QPlainTextEdit* mensagens() const { return txtmensagens_; }
    // The board's terminal (its first line), empty until it has printed it.
    const QString& terminal() const { return terminal_; }
    // The board's program is starting or running.
    bool ligada() const { return placa_.state() != QProcess::NotRunning; }

private:
    void le_saida();
    void procura_entrada();
    void anota(const QString& linha);
    void falhou(const QString& motivo);

    std::function<void(const EscolhaPorta&)> pronta_;
    QProcess placa_;
    QTimer procura_;
    int tentativas_ = 0;
    QString terminal_;
    QLabel* lblsituacao_;
    QPlainTextEdit* txtmensagens_;
};

}  // namespace zelvo::placas
