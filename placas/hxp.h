#pragma once
// The HXP board's USB HID identity, its 9-byte reports and the command codes the computer sends.

#include <array>
#include <cstdint>
#include <optional>

namespace zelvo::placas {

inline constexpr int id_fabricante_hxp = 0x04D8;  // 1240
inline constexpr int id_produto_hxp = 0xEF21;     // 61217

// Byte 0 the report ID (0), byte 1 the command, bytes 2..8 zero. Input reports: byte 0 the
// report ID, byte 1 unused, bytes 2..4 analog inputs 1..3, bytes 5..8 digital inputs 1..4.
using RelatorioHid = std::array<std::uint8_t, 9>;

namespace comando_hxp {
inline constexpr int liga_saida(int n) { return 2 * n + 1; }     // output 0..7 on: 1, 3, …, 15
inline constexpr int desliga_saida(int n) { return 2 * n + 2; }  // output 0..7 off: 2, 4, …, 16
inline constexpr int pede_analogicas = 17;
inline constexpr int pede_digitais = 18;
inline constexpr int fim_execucao = 24;
inline constexpr int pede_todas = 25;
inline constexpr int servo_lento = 26;
}  // namespace comando_hxp

RelatorioHid relatorio_saida(int comando);

// The position command of servo 1..4 for an angle (at most 180): 64/128/192 + angle ÷ 3 and
// 32 + angle ÷ 6, the quotient rounded once, halves to even (a fractional angle is not made whole
// first). Servo 5 has none. A code that is no byte (a very negative angle) is FalhaPlaca 69.
std::optional<int> comando_servo_hxp(int servo, double angulo);

}  // namespace zelvo::placas
