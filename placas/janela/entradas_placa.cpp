// The inputs of a virtual or simulated board, set by hand.
#include "placas/janela/entradas_placa.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zelvo::placas {

// An input whose maximum is 1 becomes a checkbox, and any other becomes a spin box from 0 to its
// maximum; each change calls mudou with the input's name.
EntradasPlaca::EntradasPlaca(const std::vector<Entrada>& entradas, std::function<void(const QString&, int)> mudou,
                             QWidget* pai)
    : QWidget(pai) {
    auto* digitais = new QGroupBox(QStringLiteral("Entradas digitais (marcada = 1)"), this);
    auto* linha_digitais = new QHBoxLayout(digitais);
    auto* analogicas = new QGroupBox(QStringLiteral("Entradas analógicas"), this);
    auto* formulario = new QFormLayout(analogicas);
    for (const Entrada& e : entradas) {
        // The name is copied so the lambdas hold their own QString, which stays valid after the
        // caller's vector is gone.
        const QString nome = e.nome;
        if (e.maximo == 1) {
            auto* caixa = new QCheckBox(nome, digitais);
            caixa->setObjectName(nome);
            // Initial values are set before the signals are connected, so building the panel never
            // calls mudou.
            caixa->setChecked(e.inicial != 0);
            linha_digitais->addWidget(caixa);
            connect(caixa, &QCheckBox::toggled, this, [mudou, nome](bool marcada) { mudou(nome, marcada ? 1 : 0); });
        } else {
            auto* numero = new QSpinBox(analogicas);
            // The widget's object name is the input's name, so each control can be found by that
            // name.
            numero->setObjectName(nome);
            // The range is set before the value, so an initial value above the maximum is clamped
            // instead of kept.
            numero->setRange(0, e.maximo);
            numero->setValue(e.inicial);
            numero->setSuffix(QStringLiteral("  (0 a %1)").arg(e.maximo));
            formulario->addRow(nome, numero);
            connect(numero, &QSpinBox::valueChanged, this, [mudou, nome](int valor) { mudou(nome, valor); });
        }
    }
    linha_digitais->addStretch();
    auto* layout = new QVBoxLayout(this);
    // Zero margins let the panel sit flush in whatever layout holds it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(digitais);
    layout->addWidget(analogicas);
}

}  // namespace zelvo::placas
