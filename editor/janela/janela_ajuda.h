#pragma once
// JanelaAjuda (frmajuda): the help window: a search box and a side menu in three groups, the
// instruction index shown beside the text for "Instruções", and the welcome panel until an entry
// is chosen.

#include <QList>
#include <QUrl>
#include <functional>

#include "editor/janela/janela_documento.h"

class QLineEdit;
class QPushButton;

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
    // The next place of `procurado` in the text after the selection (from the top again after the
    // last one), without regard to case: selected and scrolled into view. False when the text
    // has none; the search box's note says so.
    bool procura(const QString& procurado);

    QWidget* boas_vindas() const { return boas_vindas_; }
    QWidget* indice() const { return indice_; }
    const QList<EntradaMenu*>& entradas() const { return entradas_; }
    const QList<EntradaMenu*>& instrucoes() const { return instrucoes_; }
    // The search box (Enter finds the next place), its button and the note under them.
    QLineEdit* busca() const { return busca_; }
    QPushButton* proximo() const { return proximo_; }
    QLabel* nota_busca() const { return nota_busca_; }
    // The welcome panel's link, as a click does.
    void abre_pagina();

private:
    void mostra_texto();
    void esconde_indice();

    Dialogos& dialogos_;
    AbreEndereco abre_endereco_;
    QWidget* boas_vindas_ = nullptr;
    QWidget* indice_ = nullptr;
    QLineEdit* busca_ = nullptr;
    QPushButton* proximo_ = nullptr;
    QLabel* nota_busca_ = nullptr;
    QList<EntradaMenu*> entradas_;
    QList<EntradaMenu*> instrucoes_;
};

}  // namespace zelvo::editor
