#pragma once
// JanelaAjuda (frmajuda): the help window: a side menu in three groups, the instruction index
// shown beside the text for "Instruções", and the welcome panel until an entry is chosen.

#include <QList>
#include <QUrl>
#include <functional>

#include "editor/janela/janela_documento.h"

namespace zelvo::editor {

class Dialogos;

class JanelaAjuda : public JanelaDocumento {
    Q_OBJECT
public:
    // Opens an address in the system's browser; false when it could not.
    using AbreEndereco = std::function<bool(const QUrl&)>;
    // Without `abre_endereco`, the desktop's browser.
    explicit JanelaAjuda(Dialogos& dialogos, QWidget* parent = nullptr, AbreEndereco abre_endereco = {});

    // The window opens: the document loaded again, the index hidden, the welcome panel shown.
    void inicia();
    // Side menu entry i (0..8), as a click does.
    void abre_entrada(std::size_t i);
    // Index entry n (1..28), as a click does.
    void abre_instrucao(std::size_t numero);
    // The entry that explains a keyword (F1 in the editor); false when the help has none.
    bool abre_palavra(const QString& palavra);

    QWidget* boas_vindas() const { return boas_vindas_; }
    QWidget* indice() const { return indice_; }
    const QList<EntradaMenu*>& entradas() const { return entradas_; }
    const QList<EntradaMenu*>& instrucoes() const { return instrucoes_; }
    // The welcome panel's link, as a click does.
    void abre_pagina();

private:
    void mostra_texto();
    void esconde_indice();

    Dialogos& dialogos_;
    AbreEndereco abre_endereco_;
    QWidget* boas_vindas_ = nullptr;
    QWidget* indice_ = nullptr;
    QList<EntradaMenu*> entradas_;
    QList<EntradaMenu*> instrucoes_;
};

}  // namespace zelvo::editor
