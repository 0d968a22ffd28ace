// The about window: name, version, purpose and an OK button.
#include "editor/janela/janela_sobre.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zelvo::editor {

JanelaSobre::JanelaSobre(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmsobre"));
    setWindowTitle(QStringLiteral("Sobre o Zelvo"));
    auto* coluna = new QVBoxLayout(this);
    // Wide side margins give the centred labels room around them.
    coluna->setContentsMargins(32, 24, 32, 16);
    coluna->setSpacing(10);

    auto* nome = new QLabel(QStringLiteral("Zelvo"), this);
    nome->setObjectName(QStringLiteral("lblnome"));
    QFont fonte_nome = nome->font();
    fonte_nome.setPointSize(32);
    fonte_nome.setBold(true);
    nome->setFont(fonte_nome);
    // The style sheet colours this one label only; the rest of the dialog keeps the palette.
    nome->setStyleSheet(QStringLiteral("color: rgb(0, 0, 150);"));
    nome->setAlignment(Qt::AlignCenter);
    coluna->addWidget(nome);

    // The version the package carries: CMake's project version, given to this file at build time.
    auto* versao = new QLabel(QStringLiteral("Versão " ZELVO_VERSAO), this);
    versao->setObjectName(QStringLiteral("lblversao"));
    versao->setAlignment(Qt::AlignCenter);
    coluna->addWidget(versao);

    auto* descricao = new QLabel(QStringLiteral("Ambiente de ensino de lógica de programação.\n\n"
                                                "Escreva o algoritmo, estruture-o (Ctrl+E)\n"
                                                "e execute-o (F9) ou siga-o passo a passo (F8)."),
                                 this);
    descricao->setAlignment(Qt::AlignCenter);
    coluna->addWidget(descricao);

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    botoes->setCenterButtons(true);
    // The dialog has only an OK button, and accepting closes it with the Accepted result.
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    coluna->addWidget(botoes);
    // Fixed to the size hint after every widget is in the layout, so the size fits the final
    // contents and cannot be changed.
    setFixedSize(sizeHint());
}

}  // namespace zelvo::editor
