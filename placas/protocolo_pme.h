#pragma once
// The PME board's serial protocol: the six-byte messages the computer sends ("@S3L *", "@P" and
// three characters, "@B"/"@A" servo moves), built from statement values and read back by
// position (the virtual board), and the escaped form the message logs use.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::placas {

inline constexpr std::size_t tamanho_mensagem_pme = 6;

// "@S" + digit + "L *" or "D *". `saida` is 0..7.
std::string mensagem_saida(int saida, bool ligada);

// P_SAIDAS: the pattern 0..255 spread over three characters of codes 32..122. A pattern above
// 255 repeats the characters of the last pattern sent; before any was sent it sends nothing
// (there are no characters to repeat). A negative pattern would need codes below 32: FalhaPlaca run_time.
class PadraoSaidas {
public:
    std::optional<std::string> mensagem(double valor);
    void reinicia() { ultimo_.reset(); }

private:
    std::optional<std::array<char, 3>> ultimo_;
};

// The servo angle as the statements take it: whole (halves to even), above 180 taken as 180.
// A negative angle would need a code below 32: FalhaPlaca run_time.
int angulo_servo(double angulo);
// "@B" (or "@A", slow) + servo digit + the two characters of the angle + "*".
std::string mensagem_servo(int servo, int angulo, bool lento);

// A message as the board reads it.
struct MensagemPme {
    enum class Tipo { Saida, Padrao, Servo, ServoLento } tipo = Tipo::Saida;
    int numero = 0;      // output 0..7 or servo 1..5
    bool ligada = false; // Saida
    int valor = 0;       // pattern 0..255 (Padrao) or angle 0..180 (servos)
};
// Reads six bytes by position; none when they are not a message of the protocol.
std::optional<MensagemPme> le_mensagem_pme(std::string_view seis);
// The Portuguese line the virtual board prints for a message.
std::string descreve(const MensagemPme& m);

// One log line: bytes 32..126 as they are except "\", every other byte as \xHH (upper-case hex).
std::string escapa_registro(std::string_view bytes);
// Back from a log line (LF or CR LF already removed; \xHH in either case).
std::string desescapa_registro(std::string_view linha);

}  // namespace zelvo::placas
