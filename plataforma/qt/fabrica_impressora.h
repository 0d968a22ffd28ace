#pragma once
// The printer a host gives its runs, as ZELVO_IMPRESSORA chooses it. This header holds no Qt,
// so that hosts without a window can include it.

#include <functional>
#include <memory>
#include <string>

#include "plataforma/impressora.h"
#include "plataforma/impressora_escolhida.h"

namespace zelvo::plataforma {

enum class SemEscolha {
    Nenhuma,     // the headless runner: no printer (the statements report 69)
    PadraoOuPdf  // the execution window: the system's default printer, else a PDF file
};

// A PDF document that printing has just finished: its file, and whether it went to a file for
// want of a printer (rather than because ZELVO_IMPRESSORA asked for one).
struct DocumentoPdf {
    std::string arquivo;
    bool sem_impressora = false;
};
// Told of each such document, so that a host with windows can say where it went.
using AvisoPdf = std::function<void(const DocumentoPdf&)>;

// Where printed pages go: ZELVO_IMPRESSORA's choice (impressora_escolhida()); without one, as
// `sem_escolha` says. The PDF of a window without a printer is `arquivo_pdf_padrao`, or when that
// is empty the one of arquivo_pdf_sem_impressora().
DestinoImpressao destino_impressao(SemEscolha sem_escolha, const std::string& arquivo_pdf_padrao = {});

// The printer of destino_impressao (null for Nenhum): a PDF is drawn by Qt, offscreen when there
// is no window. `fonte` is the execution font (empty: the default one). `aviso` hears of every PDF
// document it finishes. The documents of one start of the program never overwrite each other:
// the first goes to the PDF's name, the next ones to NAME-2.pdf, NAME-3.pdf, ...
// The execution window calls cria_impressora(SemEscolha::PadraoOuPdf, {}, its font, its host's aviso).
std::unique_ptr<Impressora> cria_impressora(SemEscolha sem_escolha, const std::string& arquivo_pdf_padrao = {},
                                            const std::string& fonte = {}, AvisoPdf aviso = {});

// Where the windows' PDFs go when the system has no printer: impressao.pdf in the data folder
// (ZELVO_DADOS, else ~/Zelvo_Dados), numbered from the second document on.
std::string arquivo_pdf_sem_impressora();

}  // namespace zelvo::plataforma
