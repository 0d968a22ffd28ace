#pragma once
// Imprimir of the editor: the question, then the listing of the program on the printer; where
// the pages went when the system has no printer.

#include <QString>

class QWidget;

namespace zelvo::editor {

class Dialogos;

// Asks "Deseja imprimir este algoritmo?"; on Yes prints `texto` (the widget's text) under the
// heading of `nome_arquivo` on the system's printer (or where ZELVO_IMPRESSORA says) in `fonte`.
// A failure is reported in a message box. True when the listing was printed.
bool imprime_programa(QWidget* pai, Dialogos& dialogos, const QString& nome_arquivo, const QString& texto,
                      const QString& fonte);

// After a print: when the system has no printer and ZELVO_IMPRESSORA is not set, the pages went
// to a PDF file; tells the student which one.
void avisa_arquivo_sem_impressora(QWidget* pai, Dialogos& dialogos);

}  // namespace zelvo::editor
