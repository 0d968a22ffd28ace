#pragma once
// The printer chosen with ZELVO_IMPRESSORA, the same rule for every host.

#include <string>

namespace zelvo::plataforma {

// Where printed pages go.
struct DestinoImpressao {
    enum class Tipo {
        Nenhum,           // no printer (the statements report 69)
        Impressora,       // the system's default printer
        Pdf,              // the PDF file ZELVO_IMPRESSORA names
        Texto,            // the text file ZELVO_IMPRESSORA names
        PdfSemImpressora  // the system has no printer: a PDF file the student is told about
    };
    Tipo tipo = Tipo::Nenhum;
    std::string arquivo;
};

// ZELVO_IMPRESSORA=FILE.pdf (any case): that PDF file; any other non-empty value: a text file.
// Unset or empty: Nenhum, and the host decides.
DestinoImpressao impressora_escolhida();

}  // namespace zelvo::plataforma
