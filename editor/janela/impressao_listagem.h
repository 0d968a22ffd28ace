#pragma once
// Imprimir of the editor: the question, then the listing of the program on the printer; where
// the pages went when they went to a PDF file.

#include <QString>

#include "plataforma/qt/fabrica_impressora.h"

class QWidget;

namespace zelvo::editor {

class Dialogos;

// Asks "Deseja imprimir este algoritmo?"; on Yes prints `texto` (the widget's text) under the
// heading of `nome_arquivo` on the system's printer (or where ZELVO_IMPRESSORA says) in `fonte`.
// A failure is reported in a message box. True when the listing was printed.
bool imprime_programa(QWidget* pai, Dialogos& dialogos, const QString& nome_arquivo, const QString& texto,
                      const QString& fonte);

// Tells the student which PDF file a document went to (and, when it went there for want of a
// printer, that there is none), with a way to open it.
void avisa_pdf(QWidget* pai, Dialogos& dialogos, const plataforma::DocumentoPdf& documento);

}  // namespace zelvo::editor
