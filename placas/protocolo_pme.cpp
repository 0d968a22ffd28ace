// The PME board's messages: building them from statement values, reading them back, log escapes.
#include "placas/protocolo_pme.h"

#include <algorithm>
#include <cstdio>

#include "placas/falha_placa.h"
#include "placas/numeros.h"

namespace zelvo::placas {

namespace {

// Goes through unsigned char, so codes 128..255 map to the same bytes whether char is signed or
// not; codigo_de gives them back as 0..255.
char caractere(int codigo) { return static_cast<char>(static_cast<unsigned char>(codigo)); }
int codigo_de(char c) { return static_cast<unsigned char>(c); }

// Accepts either case; anything that is not a hex digit gives -1.
int hexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string mensagem_saida(int saida, bool ligada) {
    return std::string("@S") + caractere('0' + saida) + (ligada ? "L *" : "D *");
}

std::optional<std::string> PadraoSaidas::mensagem(double valor) {
    const auto v = inteiro_par(valor);
    // inteiro_par rounds halves to even (2.5 gives 2); a NaN, an infinity or a negative result
    // fails.
    if (!v || *v < 0) throw FalhaPlaca(erro::run_time);
    if (*v > 255) {
        if (!ultimo_) return std::nullopt;
    } else if (*v <= 90) {
        // Each blank (code 32) counts as zero, so the reader subtracts 3 × 32 = 96: 200 gives 'z',
        // 'z', '4' (122 + 122 + 52 − 96).
        ultimo_ = std::array<char, 3>{caractere(32 + *v), ' ', ' '};
    } else if (*v <= 180) {
        // 100 gives 'z' and code 42, an asterisk: "@Pz* *" still reads right because
        // le_mensagem_pme goes by position.
        ultimo_ = std::array<char, 3>{'z', caractere(32 + *v - 90), ' '};
    } else {
        ultimo_ = std::array<char, 3>{'z', 'z', caractere(32 + *v - 180)};
    }
    return std::string("@P") + (*ultimo_)[0] + (*ultimo_)[1] + (*ultimo_)[2] + "*";
}

int angulo_servo(double angulo) {
    // The angle is clamped before rounding, so +infinity becomes 180; a NaN or −infinity still
    // fails in inteiro_par.
    const auto a = inteiro_par(std::min(angulo, 180.0));
    if (!a || *a < 0) throw FalhaPlaca(erro::run_time);
    return *a;
}

std::string mensagem_servo(int servo, int angulo, bool lento) {
    // The second character stays blank up to 90: 135 gives 'z' and code 77 ('M'), read back as 122
    // + 77 − 64.
    const int c1 = angulo > 90 ? 122 : 32 + angulo;
    const int c2 = angulo > 90 ? 32 + angulo - 90 : 32;
    return std::string("@") + (lento ? 'A' : 'B') + caractere('0' + servo) + caractere(c1) + caractere(c2) + "*";
}

std::optional<MensagemPme> le_mensagem_pme(std::string_view m) {
    if (m.size() != tamanho_mensagem_pme || m[0] != '@' || m[5] != '*') return std::nullopt;
    MensagemPme r;
    // These are the codes the sender uses, from blank (32) to 'z' (122).
    auto espaco = [](char c) { return codigo_de(c) >= 32 && codigo_de(c) <= 122; };
    switch (m[1]) {
    case 'S':
        if (m[2] < '0' || m[2] > '7' || (m[3] != 'L' && m[3] != 'D') || m[4] != ' ') return std::nullopt;
        r.tipo = MensagemPme::Tipo::Saida;
        r.numero = m[2] - '0';
        r.ligada = m[3] == 'L';
        return r;
    case 'P':
        if (!espaco(m[2]) || !espaco(m[3]) || !espaco(m[4])) return std::nullopt;
        r.tipo = MensagemPme::Tipo::Padrao;
        r.valor = codigo_de(m[2]) + codigo_de(m[3]) + codigo_de(m[4]) - 96;
        // Three valid codes can add up to more than 255: "zzz" gives 270, which no sent pattern
        // produces.
        return r.valor <= 255 ? std::optional(r) : std::nullopt;
    case 'B':
    case 'A':
        if (m[2] < '1' || m[2] > '5' || !espaco(m[3]) || !espaco(m[4])) return std::nullopt;
        r.tipo = m[1] == 'B' ? MensagemPme::Tipo::Servo : MensagemPme::Tipo::ServoLento;
        r.numero = m[2] - '0';
        r.valor = codigo_de(m[3]) + codigo_de(m[4]) - 64;
        return r.valor <= 180 ? std::optional(r) : std::nullopt;
    default:
        return std::nullopt;
    }
}

std::string descreve(const MensagemPme& m) {
    switch (m.tipo) {
    case MensagemPme::Tipo::Saida:
        return "Saída " + std::to_string(m.numero) + (m.ligada ? " ligada" : " desligada");
    case MensagemPme::Tipo::Padrao: {
        std::string bits;
        // The most significant bit comes first: 5 gives "00000101".
        for (int k = 7; k >= 0; --k) bits += (m.valor >> k) & 1 ? '1' : '0';
        return "Saídas: padrão " + std::to_string(m.valor) + " (" + bits + ")";
    }
    case MensagemPme::Tipo::Servo:
        return "Servo " + std::to_string(m.numero) + ": " + std::to_string(m.valor) + " graus";
    case MensagemPme::Tipo::ServoLento:
        return "Servo " + std::to_string(m.numero) + ": " + std::to_string(m.valor) + " graus, devagar";
    }
    // Reached only for a tipo outside the four named values.
    return {};
}

std::string escapa_registro(std::string_view bytes) {
    std::string r;
    for (char c : bytes) {
        const int b = codigo_de(c);
        // The backslash itself is escaped, so a literal "\x41" in the bytes is not read back as
        // 'A'.
        if (b >= 32 && b <= 126 && c != '\\') {
            r += c;
        } else {
            char t[5];
            // The four characters and the terminator fill t exactly.
            std::snprintf(t, sizeof t, "\\x%02X", b);
            r += t;
        }
    }
    return r;
}

std::string desescapa_registro(std::string_view linha) {
    std::string r;
    for (std::size_t i = 0; i < linha.size(); ++i) {
        // An incomplete or non-hex escape is copied as it stands.
        if (linha[i] == '\\' && i + 3 < linha.size() && linha[i + 1] == 'x' && hexa(linha[i + 2]) >= 0 &&
            hexa(linha[i + 3]) >= 0) {
            r += caractere(hexa(linha[i + 2]) * 16 + hexa(linha[i + 3]));
            i += 3;
        } else {
            r += linha[i];
        }
    }
    return r;
}

}  // namespace zelvo::placas
