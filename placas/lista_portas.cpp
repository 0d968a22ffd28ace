// The serial port window's logic.
#include "placas/lista_portas.h"

namespace zelvo::placas {

namespace {

// Trims only spaces; tabs and other blanks stay.
std::string_view apara(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// Characters, not bytes: descriptions may hold accented letters.
std::size_t caracteres(std::string_view utf8) {
    std::size_t n = 0;
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx): "ção" is five bytes but
    // three characters.
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string entrada_de(const PortaListada& porta) {
    std::string e = porta.nome;
    // "COM3" with "USB" gives "COM3  USB"; a name of five or more characters gets no padding, only
    // the single blank.
    if (caracteres(e) < 5) e.append(5 - caracteres(e), ' ');
    return e + " " + porta.descricao;
}

// A padded name alone is not enough: "COM3" with an empty description trims to four characters and
// is not usable.
bool entrada_utilizavel(std::string_view entrada) { return caracteres(apara(entrada)) > 6; }

EscolhaPorta escolha_de(std::string_view entrada) {
    entrada = apara(entrada);
    const auto branco = entrada.find(' ');
    if (branco == std::string_view::npos) return {std::string(entrada), {}};
    // Trimming the rest drops the padding: "COM3  USB" gives the port "COM3" and the description
    // "USB".
    return {std::string(entrada.substr(0, branco)), std::string(apara(entrada.substr(branco + 1)))};
}

std::string texto_da_escolha(const EscolhaPorta& escolha) {
    if (escolha.porta_serial.empty()) return "Porta serial: nenhuma selecionada";
    return "Porta serial: (" + escolha.porta_serial + ") " + escolha.descricao_porta;
}

ModeloPortas::ModeloPortas(const std::vector<PortaListada>& portas, EscolhaPorta atual) : escolha_(std::move(atual)) {
    for (const PortaListada& p : portas) entradas_.push_back(entrada_de(p));
    if (entradas_.size() >= 2) texto_exibido_ = entradas_[1];
    if (escolha_.porta_serial.empty() && entrada_utilizavel(texto_exibido_)) escolha_ = escolha_de(texto_exibido_);
}

void ModeloPortas::escolhe(int indice) {
    // An index outside the list leaves both the displayed text and the choice as they were.
    if (indice < 0 || indice >= static_cast<int>(entradas_.size())) return;
    const std::string& e = entradas_[static_cast<std::size_t>(indice)];
    texto_exibido_ = e;
    // Picking an unusable entry clears the choice.
    escolha_ = entrada_utilizavel(e) ? escolha_de(e) : EscolhaPorta{};
}

}  // namespace zelvo::placas
