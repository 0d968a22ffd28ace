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

std::unique_ptr<Impressora> cria_impressora(SemEscolha sem_escolha, const std::string& arquivo_pdf_padrao,
                                            const std::string& fonte) {
    const char* variavel = std::getenv("ZELVO_IMPRESSORA");
    const std::string escolha = variavel ? variavel : "";
    const QString qfonte = QString::fromStdString(fonte);
    if (!escolha.empty()) {
        if (termina_em_pdf(escolha)) return std::make_unique<ImpressoraQt>(QString::fromStdString(escolha), qfonte);
        return std::make_unique<ImpressoraTexto>(escolha);
    }
    if (sem_escolha == SemEscolha::Nenhuma) return nullptr;
    if (!QPrinterInfo::defaultPrinter().isNull()) return std::make_unique<ImpressoraQt>(QString(), qfonte);
    const std::string pdf = arquivo_pdf_padrao.empty() ? arquivo_pdf_sem_impressora() : arquivo_pdf_padrao;
    return std::make_unique<ImpressoraQt>(QString::fromStdString(pdf), qfonte);
}

std::string arquivo_pdf_sem_impressora() {
    return (std::filesystem::path(pasta_usuario().toStdString()) / "impressao.pdf").string();
}

}  // namespace zelvo::plataforma
