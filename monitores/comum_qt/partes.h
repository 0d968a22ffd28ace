#pragma once
// The parts the three board programs' windows share: the output buttons with their colours, the
// servo rows, the groups of input readings, the status line with its colour patch, the plug-in
// display, and the colours themselves.

#include <QColor>
#include <QGroupBox>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

#include "monitores/comum/monitor_hxp.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace zelvo::placas {
struct PainelPlaca;
class PainelPlacaJanela;
}  // namespace zelvo::placas

namespace zelvo::monitores {

namespace cor {
inline const QColor cinza{224, 224, 224};          // an output that is off
inline const QColor verde{128, 255, 128};
inline const QColor amarelo{255, 255, 0};
inline const QColor laranja{255, 128, 0};          // the board is connected
inline const QColor vermelho_escuro{128, 0, 0};    // the board is not
}  // namespace cor

// "Saídas Digitais": buttons "7" to "0" (cmdRB7 … cmdRB0), left to right. An output is on when
// its button shows its "on" colour.
class GrupoSaidas : public QGroupBox {
public:
    GrupoSaidas(const std::array<QColor, 8>& cores_ligadas, QWidget* pai);

    void pinta(int k, bool ligada);
    bool ligada(int k) const { return ligadas_[static_cast<std::size_t>(k)]; }
    QPushButton* botao(int k) const { return botoes_[static_cast<std::size_t>(k)]; }
    std::function<void(int)> ao_clicar;

private:
    std::array<QColor, 8> cores_;
    std::array<bool, 8> ligadas_{};
    std::array<QPushButton*, 8> botoes_{};
};

// "Servo-motor": a row per servo, numbered from 1: its angle box (txtang, txtang2 …, showing
// "0" at first), its bar from 0 to 180 (hs1 …) and its button "Servo n" (cmdservo1 …).
class GrupoServos : public QGroupBox {
public:
    // One row per entry of `passos`, the step of that servo's bar; rows `espaco` pixels apart.
    GrupoServos(const std::vector<int>& passos, int espaco, QWidget* pai);

    QLineEdit* caixa(int servo) const { return caixas_[indice(servo)]; }
    QScrollBar* barra(int servo) const { return barras_[indice(servo)]; }
    QPushButton* botao(int servo) const { return botoes_[indice(servo)]; }
    // Puts the bar where the servo went without calling ao_mover: it must not move it again.
    void poe_barra(int servo, int valor);

    std::function<void(int servo)> ao_clicar;              // the button "Servo n"
    std::function<void(int servo, int valor)> ao_mover;    // the bar, where it was let go

private:
    static std::size_t indice(int servo) { return static_cast<std::size_t>(servo - 1); }

    std::vector<QLineEdit*> caixas_;
    std::vector<QScrollBar*> barras_;
    std::vector<QPushButton*> botoes_;
};

// A group of named readings: "Digital 1" … with value labels lbldig1 …
class GrupoLeituras : public QGroupBox {
public:
    // Rows `primeiro` to `primeiro + quantos - 1`, captioned `rotulo` + number, their value labels
    // named `prefixo` + number.
    GrupoLeituras(const QString& titulo, const QString& rotulo, const QString& prefixo, int primeiro, int quantos,
                  QWidget* pai);
    void mostra(int indice, const QString& texto);  // indice from 0
    QLabel* valor(int indice) const { return valores_[static_cast<std::size_t>(indice)]; }
    int quantos() const { return static_cast<int>(valores_.size()); }

private:
    std::vector<QLabel*> valores_;
};

// The status line: a small colour patch and the label lblstatus.
class LinhaEstado : public QWidget {
public:
    explicit LinhaEstado(QWidget* pai);
    void mostra(const QColor& cor, const QString& texto);
    QColor cor() const { return cor_; }
    QLabel* texto() const { return texto_; }

private:
    QLabel* mancha_;
    QLabel* texto_;
    QColor cor_;
};

class Sequenciador;

// The plug-in animation queued on `sequencia`: each step's LEDs shown for 100 ms by `acende`,
// the last (all dark) left shown.
void agenda_animacao(Sequenciador& sequencia, const std::function<void(const LedsAcesos&)>& acende);

// The board came: the status line says `texto` in orange, the picture shows the power on and no
// reset marker, then the plug-in animation plays on its LEDs; all queued on `sequencia`.
void agenda_conexao(Sequenciador& sequencia, LinhaEstado& estado, const QString& texto, placas::PainelPlaca& painel,
                    placas::PainelPlacaJanela& placa);

// The face colour a button was given by GrupoSaidas (for tests and the windows' own logic).
QColor cor_do_botao(const QPushButton* botao);

}  // namespace zelvo::monitores
