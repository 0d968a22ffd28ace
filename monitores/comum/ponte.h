#pragma once
// The file bridge's logic (hidbridge): the command line another program writes into envia.txt,
// what each command does to the board, and the readings line written into recebe.txt.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "monitores/comum/efeitos.h"
#include "placas/hxp.h"

namespace zelvo::monitores {

// Written at start: envia.txt holds no command, recebe.txt the readings of an idle board.
inline constexpr std::string_view linha_inicial_envia = "0000000000000000000000";
inline constexpr std::string_view linha_inicial_recebe = "0255025502550101010100";

// Analog inputs 1..3 in four digits each, digital inputs 1..4 in two, leading zeros. A digital
// byte above 99 is written 99: readers take the line by position, and a third digit would shift
// every field after it; 99 still reads as high (any value but 0 is).
std::string linha_leituras(const placas::RelatorioHid& relatorio);

// A command line split as the bridge reads it: padded with 12 blanks, the first character is
// the letter and the next four the argument.
struct LinhaComando {
    char letra = ' ';
    std::string argumento;
    // What the window shows of it: letter + " - " + argument.
    std::string texto() const { return std::string(1, letra) + " - " + argumento; }
};
LinhaComando divide_linha(std::string_view linha);

// The first line of envia.txt as one tick read it.
struct LinhaLida {
    std::string texto;       // without its line end
    bool terminada = false;  // a line end follows it: the writer finished it
};

class Ponte {
public:
    // One tick of the command reader. A line counts once it is finished: a line end follows it,
    // or the tick before read the same text (a program that writes no line end; a file emptied
    // for a moment while it is rewritten). A counted line acts when it differs from the last
    // counted one, so a half-written line is never a change and a command written again whole
    // does not act again. None when nothing is to be done; otherwise what the line does, empty
    // for a line that is no command. Commands reach the board only when `conectada`; the LEDs,
    // buttons and boxes change in any case.
    std::optional<Efeitos> le(const LinhaLida& linha, bool conectada);
    const std::string& ultimo_comando() const { return ultimo_comando_; }
    int angulo_anterior(int servo) const { return angulo_anterior_[static_cast<std::size_t>(servo)]; }

private:
    Efeitos saida(const LinhaComando& c, bool liga, bool conectada) const;
    Efeitos servo(const LinhaComando& c, bool lento, bool conectada);

    std::string ultimo_comando_;
    std::optional<std::string> lida_antes_;  // what the tick before read
    std::array<int, 5> angulo_anterior_{0, 90, 90, 90, 90};  // servos 1..4 at [1..4]
};

}  // namespace zelvo::monitores
