#pragma once
// Contexto: the run-wide state that declarations, expressions, conditions and assignments share.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "expressoes/decimal.h"
#include "expressoes/variaveis.h"
#include "plataforma/hospedeiro.h"
#include "plataforma/objetos_tela.h"

namespace zelvo {

namespace placas {
class Placas;
}
class ExpressaoCompilada;

// The one pseudo-random sequence of the interpreter (seeded once by the host).
class GeradorAleatorio {
public:
    explicit GeradorAleatorio(std::uint64_t semente = 0x9E3779B97F4A7C15ull) : estado_(semente) {}
    // Next number in [0, 1).
    double proximo();

private:
    std::uint64_t estado_;
};

// A text box as the lookup sees it (the boxes themselves belong to the window).
struct CaixaTexto {
    std::string nome;
    plataforma::RetanguloCelulas retangulo;
    char tipo = 'C';  // 'N' numeric, 'C' character
    Decimal valor_numerico;
    std::string valor_caractere;
};

// A command button as the program declared it (the button itself belongs to the window).
struct BotaoComando {
    std::string nome;
    plataforma::RetanguloCelulas retangulo;
    std::string legenda;
    int variavel_botao = 0;  // slot of the numeric variable that bears the button's name
};

// Which of the ten PME readings a name ending in D1..D4 or A0..A5 stands for, or -1.
int indice_leitura_pme(std::string_view nome);

class Contexto {
public:
    // Both tables take 21 declarations; only objects 1..20 exist on the screen.
    static constexpr int max_caixas = 21;
    static constexpr int max_botoes = 21;
    static constexpr int objetos_na_tela = 20;

    Contexto();
    ~Contexto();
    Contexto(const Contexto&) = delete;
    Contexto& operator=(const Contexto&) = delete;

    // The reset at the start of every run.
    void prepara();

    TabelaVariaveis variaveis;

    // Every speed shortcut off: expressions through the textual reference only, no lookup or
    // literal remembered. A testing aid that runs programs both ways and compares them; set
    // before a run, it holds across runs.
    bool sem_atalhos = false;

    std::array<CaixaTexto, max_caixas + 1> caixas{};
    int qtd_caixas = 0;
    // Current screen text of box 1..20; unset while no window holds boxes.
    std::function<std::string(int)> texto_da_caixa;

    std::array<BotaoComando, max_botoes + 1> botoes{};
    int qtd_botoes = 0;

    // The boards of the run, whose readings PME_xx, ANALOGICA, DIGITAL and ESTADO_USB give;
    // none reads as 0.
    const placas::Placas* placas = nullptr;

    bool fim_de_arquivo = false;

    GeradorAleatorio* gerador = nullptr;
    plataforma::Hospedeiro* hospedeiro = nullptr;

    // The numbers of the last comparison, which a PME operand with an unknown ending leaves as
    // they were.
    Decimal numero_esquerdo, numero_direito;

    // Expressions compiled during this run, by their text.
    ExpressaoCompilada& compilada(std::string_view texto);

private:
    std::unordered_map<std::string, std::unique_ptr<ExpressaoCompilada>> compiladas_;
};

// PME reading 0..9 (D1 … A5) of the run's boards; 0 without boards. A lost board stops the
// statement with error 69.
int leitura_pme(const Contexto& contexto, int indice);

}  // namespace zelvo
