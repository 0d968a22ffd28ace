#pragma once
// Hospedeiro: what the interpreter asks of the program that hosts a run (the execution window,
// or the headless runner): window state, panels, the error report, time, sound and the printer.

#include <string>
#include <string_view>

namespace zelvo::plataforma {

class Impressora;
class BibliotecaHid;
class PortaSerial;

// The three texts of the error panel, and what they are made of.
struct RelatorioErro {
    int codigo = 0;
    std::string mensagem;     // catalogue text plus detail
    int numero_linha = 0;     // source line number of the reported program line
    std::string texto_linha;  // trimmed text of that program line (Windows-1252)

    std::string rotulo_linha() const;  // "LINHA: " + number by the number-to-text rule
    std::string rotulo_erro() const;   // "ERRO : " + message
    // The panel's three lines as a report prints them, each ending in "\n" (Windows-1252).
    std::string tres_linhas() const;
};

struct Data {
    int dia = 1, mes = 1, ano = 2000;
};

class Hospedeiro {
public:
    virtual ~Hospedeiro() = default;

    // A run is going: the execution window shows itself in its normal state with an empty title.
    virtual void mostra_execucao() {}
    virtual void define_titulo(std::string_view /*titulo*/) {}
    // FIMROTINA / INTERROMPA: the end panel waits for its OK button.
    virtual void mostra_painel_fim() {}
    // The run has ended (SAIDA, after the end panel or an error report): the window closes.
    // Not called when the host itself ended the run (Interpretador::abandona).
    virtual void encerra_execucao() {}
    // An error ended the run.
    virtual void relata_erro(const RelatorioErro& relatorio) = 0;
    // The pre-pass succeeded and the program is about to run (CHAME's program too): whatever
    // started the run (the editor) steps aside.
    virtual void execucao_preparada() {}
    // The program is about to wait for a key, a line, a tick, the text boxes or a click: called
    // once per wait, before the wait takes its first event (see Interpretador::aguarda). A host
    // where time does not pass for real runs the board ticks here.
    virtual void antes_de_esperar() {}
    virtual void mostra_creditos() {}
    virtual void mostra_informe() {}
    // Starts a tone (SOM); the run then waits its duration as a timed pause (Espera::Pausa),
    // so a host only makes the sound.
    virtual void toca_som(double /*frequencia_hz*/, double /*duracao_ms*/) {}
    // Asked between statements: true when the host wants the event loop back (a window keeps
    // itself painted and closable during long loops). Called often: keep it cheap.
    virtual bool deve_ceder() { return false; }
    virtual Data hoje() = 0;
    // The printer of IMPRIMA and the other printing statements; null when there is none.
    virtual Impressora* impressora() { return nullptr; }

    // The boards. The run takes the HID layer and the serial port when it is built and keeps
    // them to its end; null means none (no HXP board is ever attached, no port opens).
    virtual BibliotecaHid* biblioteca_hid() { return nullptr; }
    virtual PortaSerial* porta_pme() { return nullptr; }
    // The serial port chosen for ABRA_PME (porta_serial); empty when none was chosen.
    virtual std::string porta_escolhida() { return {}; }
    // The servo statements' pauses (100 ms each): a host where time does not pass returns at once.
    virtual void pausa_placa(int /*milissegundos*/) {}
    // MOSTRA_PLACA: the board panel shows beside the execution window.
    virtual void mostra_placa() {}
};

}  // namespace zelvo::plataforma
