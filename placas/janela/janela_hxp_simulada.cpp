// The simulated HXP board's inputs, set by hand.
#include "placas/janela/janela_hxp_simulada.h"

#include <QCheckBox>
#include <QLabel>
#include <QSaveFile>
#include <QVBoxLayout>

#include "placas/janela/entradas_placa.h"

namespace zelvo::placas {

namespace {
// The inputs in the order of the state line.
constexpr const char* nomes_entradas[] = {"A1", "A2", "A3", "D1", "D2", "D3", "D4"};
}  // namespace

// lblerro_ is built before the first grava(), which writes to it. grava() runs before the two
// qputenv calls, so the state file already exists by the time any program started later inherits
// ZELVO_HID_ESTADO.
JanelaHxpSimulada::JanelaHxpSimulada(QWidget* pai) : QWidget(pai, Qt::Window) {
    setObjectName(QStringLiteral("frmhxpsimulada"));
    setWindowTitle(QStringLiteral("Placa HXP simulada"));
    lblerro_ = new QLabel(this);
    lblerro_->setObjectName(QStringLiteral("lblerro"));
    lblerro_->setWordWrap(true);
    lblerro_->setStyleSheet(QStringLiteral("color: #b00000;"));
    lblerro_->hide();
    grava();
    qputenv("ZELVO_HID", "simulada");
    qputenv("ZELVO_HID_ESTADO", arquivo_estado().toUtf8());

    auto* texto = new QLabel(QStringLiteral("Até você sair do Zelvo, os programas (sem ABRA_PME) e os monitores "
                                            "iniciados pelo menu Ferramentas usam esta placa simulada no lugar da "
                                            "placa USB. MOSTRA_PLACA mostra as saídas dela; mude aqui as entradas "
                                            "que ANALOGICA e DIGITAL leem."),
                             this);
    texto->setWordWrap(true);
    auto* ligada = new QCheckBox(QStringLiteral("Placa ligada na USB (ESTADO_USB = 1)"), this);
    ligada->setObjectName(QStringLiteral("chkligada"));
    ligada->setChecked(ligada_);
    connect(ligada, &QCheckBox::toggled, this, [this](bool marcada) {
        ligada_ = marcada;
        grava();
    });
    std::vector<EntradasPlaca::Entrada> entradas;
    for (std::size_t k = 0; k < valores_.size(); ++k)
        entradas.push_back({QString::fromLatin1(nomes_entradas[k]), k < 3 ? 255 : 1, valores_[k]});
    auto* controles = new EntradasPlaca(entradas, [this](const QString& nome, int valor) {
        for (std::size_t k = 0; k < valores_.size(); ++k)
            if (nome == QLatin1String(nomes_entradas[k])) valores_[k] = valor;
        grava();
    }, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(texto);
    layout->addWidget(lblerro_);
    layout->addWidget(ligada);
    layout->addWidget(controles);
    layout->addStretch();
    resize(460, 380);
}

// The file lives in the window's own temporary folder, so every board reading it sees the same
// path for as long as pasta_ lasts.
QString JanelaHxpSimulada::arquivo_estado() const { return pasta_.filePath(QStringLiteral("estado.txt")); }

void JanelaHxpSimulada::grava() {
    QString linha = QStringLiteral("desligada");
    if (ligada_) {
        linha = QStringLiteral("ligada");
        // With the default values this gives "ligada 0 0 0 1 1 1 1": the values appear in the same
        // order as nomes_entradas.
        for (int v : valores_) linha += QLatin1Char(' ') + QString::number(v);
    }
    // Replaced whole, so that a board reading it never finds half a line.
    QSaveFile arquivo(arquivo_estado());
    // Each step runs only if the one before it succeeded. If commit() is never reached, QSaveFile
    // throws away its temporary copy and the old file stays in place.
    const bool gravado = pasta_.isValid() && arquivo.open(QIODevice::WriteOnly) &&
                         arquivo.write((linha + QLatin1Char('\n')).toLatin1()) > 0 && arquivo.commit();
    lblerro_->setText(QStringLiteral("Não foi possível gravar o estado da placa simulada (%1): as entradas não mudam.")
                          .arg(pasta_.isValid() ? arquivo.errorString() : pasta_.errorString()));
    lblerro_->setVisible(!gravado);
}

}  // namespace zelvo::placas
