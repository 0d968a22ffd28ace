// Choosing the printer of a host from ZELVO_IMPRESSORA.
#include "plataforma/qt/fabrica_impressora.h"

#include <QDir>
#include <QPrinterInfo>
#include <QString>
#include <filesystem>

#include "plataforma/memoria/impressora_texto.h"
#include "plataforma/qt/impressora_qt.h"
#include "plataforma/qt/pastas.h"

namespace zelvo::plataforma {

// ZELVO_IMPRESSORA's choice wins whenever it names any kind but Nenhum. Otherwise
// SemEscolha::Nenhuma gives an empty destination, and PadraoOuPdf gives the system's default
// printer, or a PDF only when Qt reports no default printer.
DestinoImpressao destino_impressao(SemEscolha sem_escolha, const std::string& arquivo_pdf_padrao) {
    using Tipo = DestinoImpressao::Tipo;
    if (DestinoImpressao escolhido = impressora_escolhida(); escolhido.tipo != Tipo::Nenhum) return escolhido;
    if (sem_escolha == SemEscolha::Nenhuma) return {};
    // No file name is set: an empty PDF name tells ImpressoraQt to print to the default printer.
    if (!QPrinterInfo::defaultPrinter().isNull()) return {Tipo::Impressora, {}};
    // With an empty arquivo_pdf_padrao, the PDF becomes impressao.pdf in pasta_usuario().
    return {Tipo::PdfSemImpressora, arquivo_pdf_padrao.empty() ? arquivo_pdf_sem_impressora() : arquivo_pdf_padrao};
}

std::unique_ptr<Impressora> cria_impressora(SemEscolha sem_escolha, const std::string& arquivo_pdf_padrao,
                                            const std::string& fonte, AvisoPdf aviso) {
    using Tipo = DestinoImpressao::Tipo;
    const DestinoImpressao destino = destino_impressao(sem_escolha, arquivo_pdf_padrao);
    const QString qfonte = QString::fromStdString(fonte);
    switch (destino.tipo) {
    case Tipo::Nenhum: return nullptr;
    case Tipo::Texto: return std::make_unique<ImpressoraTexto>(destino.arquivo);
    // The empty QString selects the default printer inside ImpressoraQt.
    case Tipo::Impressora: return std::make_unique<ImpressoraQt>(QString(), qfonte);
    case Tipo::Pdf:
    // Both PDF kinds fall through to the code below; they differ only in the flag reported to
    // aviso.
    case Tipo::PdfSemImpressora: break;
    }
    // Stays empty without an aviso, so ImpressoraQt reports nothing.
    ImpressoraQt::PdfGravado gravado;
    if (aviso) {
        const bool sem_impressora = destino.tipo == Tipo::PdfSemImpressora;
        // aviso is moved into the lambda, and sem_impressora is captured by value, fixed when the
        // printer is made.
        gravado = [aviso = std::move(aviso), sem_impressora](const QString& arquivo) {
            aviso({arquivo.toStdString(), sem_impressora});
        };
    }
    return std::make_unique<ImpressoraQt>(QString::fromStdString(destino.arquivo), qfonte, std::move(gravado));
}

std::string arquivo_pdf_sem_impressora() {
    // pasta_usuario() creates the folder when it is missing; the -2, -3 numbering is added later
    // by ImpressoraQt.
    return (std::filesystem::path(pasta_usuario().toStdString()) / "impressao.pdf").string();
}

}  // namespace zelvo::plataforma
