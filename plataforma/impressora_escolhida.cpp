// The printer chosen with ZELVO_IMPRESSORA.
#include "plataforma/impressora_escolhida.h"

#include <cstdlib>

namespace zelvo::plataforma {

namespace {

// Compares the last four characters after ASCII lowercasing, so "LISTA.PDF" matches. A name
// shorter than four characters never matches.
bool termina_em_pdf(const std::string& nome) {
    if (nome.size() < 4) return false;
    std::string fim = nome.substr(nome.size() - 4);
    for (char& c : fim) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return fim == ".pdf";
}

}  // namespace

DestinoImpressao impressora_escolhida() {
    using Tipo = DestinoImpressao::Tipo;
    const char* variavel = std::getenv("ZELVO_IMPRESSORA");
    const std::string escolha = variavel ? variavel : "";
    // An unset variable and an empty one both give Nenhum with an empty file name.
    if (escolha.empty()) return {};
    return {termina_em_pdf(escolha) ? Tipo::Pdf : Tipo::Texto, escolha};
}

}  // namespace zelvo::plataforma
