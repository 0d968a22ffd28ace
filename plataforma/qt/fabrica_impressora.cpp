// Choosing the printer of a host from ZELVO_IMPRESSORA.
#include "plataforma/qt/fabrica_impressora.h"

#include <QDir>
#include <QPrinterInfo>
#include <QString>
#include <cstdlib>
#include <filesystem>

#include "plataforma/memoria/impressora_texto.h"
#include "plataforma/qt/impressora_qt.h"
#include "plataforma/qt/pastas.h"

namespace zelvo::plataforma {

namespace {

bool termina_em_pdf(const std::string& nome) {
    if (nome.size() < 4) return false;
    std::string fim = nome.substr(nome.size() - 4);
    for (char& c : fim) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return fim == ".pdf";
}

}  // namespace

DestinoImpressao destino_impressao(SemEscolha sem_escolha, const std::string& arquivo_pdf_padrao) {
    using Tipo = DestinoImpressao::Tipo;
    const char* variavel = std::getenv("ZELVO_IMPRESSORA");
    const std::string escolha = variavel ? variavel : "";
    if (!escolha.empty()) return {termina_em_pdf(escolha) ? Tipo::Pdf : Tipo::Texto, escolha};
    if (sem_escolha == SemEscolha::Nenhuma) return {};
    if (!QPrinterInfo::defaultPrinter().isNull()) return {Tipo::Impressora, {}};
    return {Tipo::PdfSemImpressora, arquivo_pdf_padrao.empty() ? arquivo_pdf_sem_impressora() : arquivo_pdf_padrao};
}

std::unique_ptr<Impressora> cria_impressora(SemEscolha sem_escolha, const std::string& arquivo_pdf_padrao,
                                            const std::string& fonte) {
    using Tipo = DestinoImpressao::Tipo;
    const DestinoImpressao destino = destino_impressao(sem_escolha, arquivo_pdf_padrao);
    const QString qfonte = QString::fromStdString(fonte);
    switch (destino.tipo) {
    case Tipo::Nenhum: return nullptr;
    case Tipo::Texto: return std::make_unique<ImpressoraTexto>(destino.arquivo);
    case Tipo::Impressora: return std::make_unique<ImpressoraQt>(QString(), qfonte);
    case Tipo::Pdf:
    case Tipo::PdfSemImpressora: break;
    }
    return std::make_unique<ImpressoraQt>(QString::fromStdString(destino.arquivo), qfonte);
}

std::string arquivo_pdf_sem_impressora() {
    return (std::filesystem::path(pasta_usuario().toStdString()) / "impressao.pdf").string();
}

}  // namespace zelvo::plataforma
