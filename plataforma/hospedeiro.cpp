// Texts of the error panel.
#include "plataforma/hospedeiro.h"

namespace zelvo::plataforma {

std::string RelatorioErro::rotulo_linha() const {
    // The number-to-text rule puts a blank before a non-negative number.
    return "LINHA: " + std::string(numero_linha < 0 ? "" : " ") + std::to_string(numero_linha);
}

std::string RelatorioErro::rotulo_erro() const { return "ERRO : " + mensagem; }

std::string RelatorioErro::tres_linhas() const { return rotulo_linha() + "\n" + rotulo_erro() + "\n" + texto_linha + "\n"; }

}  // namespace zelvo::plataforma
