#pragma once
// The serial port window's logic (frmportas): the list entries, which entry the window shows
// when it opens, what a chosen entry gives, and the label and menu texts. Texts are UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace zelvo::placas {

struct PortaListada {
    std::string nome;       // the system's name (ttyUSB0) or a path (a virtual board)
    std::string descricao;
};

// The serial port choice of the application (porta_serial, descricao_porta); empty = none.
struct EscolhaPorta {
    std::string porta_serial;
    std::string descricao_porta;
    friend bool operator==(const EscolhaPorta&, const EscolhaPorta&) = default;
};

// The name padded with blanks to at least 5 characters (never cut), a blank, the description.
std::string entrada_de(const PortaListada& porta);
// An entry is usable when, trimmed, it is longer than 6 characters; the name is then the text
// before its first blank and the description the rest, trimmed.
bool entrada_utilizavel(std::string_view entrada);
EscolhaPorta escolha_de(std::string_view entrada);

// "Porta serial: (ttyUSB0) descrição" or "Porta serial: nenhuma selecionada".
std::string texto_da_escolha(const EscolhaPorta& escolha);

// The window's state from its opening to OK.
class ModeloPortas {
public:
    // Opening: one entry per port in the order given; the displayed text is the second entry
    // (empty with fewer than two); with no earlier choice the displayed entry, when usable,
    // becomes the choice.
    ModeloPortas(const std::vector<PortaListada>& portas, EscolhaPorta atual);

    const std::vector<std::string>& entradas() const { return entradas_; }
    const std::string& texto_exibido() const { return texto_exibido_; }
    // Picking entry `indice` (0-based) in the list.
    void escolhe(int indice);
    const EscolhaPorta& escolha() const { return escolha_; }
    std::string rotulo() const { return texto_da_escolha(escolha_); }

private:
    std::vector<std::string> entradas_;
    std::string texto_exibido_;
    EscolhaPorta escolha_;
};

}  // namespace zelvo::placas
