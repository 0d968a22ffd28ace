// pmevirtual: a PME board on a pseudo-terminal, for trying programs, teaching and tests without
// a board. It prints the terminal's path as its first line, reads the six-byte messages the
// computer sends (one Portuguese line each), streams input frames while a program holds the port,
// and takes commands on standard input to change its inputs.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "placas/placas_virtuais.h"
#include "placas/protocolo_pme.h"

namespace {

using namespace zelvo::placas;
using Relogio = std::chrono::steady_clock;

volatile std::sig_atomic_t encerrar = 0;
void pede_fim(int) { encerrar = 1; }

constexpr std::string_view ajuda =
    "Uso: pmevirtual [--periodo MS] [--registro ARQUIVO]\n"
    "Simula uma placa PME num pseudo-terminal. A primeira linha impressa é o caminho do terminal;\n"
    "a placa aparece na janela de portas como \"Placa PME virtual\".\n"
    "  --periodo MS        intervalo entre dois quadros de leituras (padrão 100; 0 não envia)\n"
    "  --registro ARQUIVO  grava cada mensagem recebida numa linha (\\xHH para bytes especiais)\n"
    "Comandos na entrada padrão:\n"
    "  D1 0 … D4 1         valor de uma entrada digital\n"
    "  A0 512 … A5 1023    valor de uma entrada analógica\n"
    "  quadro              envia um quadro de leituras agora\n"
    "  envie TEXTO         envia o texto como está (\\xHH para bytes especiais)\n"
    "  periodo MS          muda o intervalo dos quadros\n"
    "  sair                encerra\n";

void linha(const std::string& texto) {
    std::fputs((texto + "\n").c_str(), stdout);
    std::fflush(stdout);
}

void aviso(const std::string& texto) {
    std::fputs((texto + "\n").c_str(), stderr);
    std::fflush(stderr);
}

std::optional<long> numero(std::string_view t) {
    if (t.empty() || t.size() > 9) return std::nullopt;
    long v = 0;
    bool negativo = false;
    if (t[0] == '-') {
        negativo = true;
        t.remove_prefix(1);
        if (t.empty()) return std::nullopt;
    }
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return negativo ? -v : v;
}

class PlacaVirtual {
public:
    PlacaVirtual(int mestre, long periodo, const std::string& registro) : mestre_(mestre), periodo_(periodo) {
        if (!registro.empty()) registro_.open(registro, std::ios::binary | std::ios::trunc);
    }
    bool registro_falhou() const { return !registro_.is_open() && registro_pedido_; }
    void pede_registro() { registro_pedido_ = true; }

    // A program holds the port while the terminal's other side is open.
    bool cliente() const {
        pollfd p{mestre_, POLLIN, 0};
        ::poll(&p, 1, 0);
        return !(p.revents & POLLHUP);
    }

    // Reads what arrived and prints its messages; false when nothing was there.
    bool recebe() {
        char dados[256];
        const ssize_t n = ::read(mestre_, dados, sizeof dados);
        if (n <= 0) return false;
        pendente_.append(dados, static_cast<std::size_t>(n));
        // Messages are read by position: six bytes from an "@".
        for (;;) {
            const auto arroba = pendente_.find('@');
            if (arroba == std::string::npos) {
                pendente_.clear();
                return true;
            }
            pendente_.erase(0, arroba);
            if (pendente_.size() < tamanho_mensagem_pme) return true;
            const std::string m = pendente_.substr(0, tamanho_mensagem_pme);
            pendente_.erase(0, tamanho_mensagem_pme);
            if (registro_.is_open()) registro_ << escapa_registro(m) << '\n' << std::flush;
            const auto lida = le_mensagem_pme(m);
            if (!lida) {
                linha("Mensagem desconhecida: " + escapa_registro(m));
                continue;
            }
            aplica(*lida);
            linha(descreve(*lida));
        }
    }

    void envia(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(mestre_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    std::string quadro() const {
        std::string q = "E";
        for (int v : entradas_) q += std::to_string(v) + "*";
        return q;
    }

    // Streams a frame when its time has come; returns the milliseconds to the next one.
    int talvez_quadro(Relogio::time_point agora, bool com_cliente) {
        if (periodo_ <= 0) return 1000;
        if (!com_cliente) {
            proximo_ = agora;
            return 100;
        }
        if (agora >= proximo_) {
            envia(quadro());
            proximo_ = agora + std::chrono::milliseconds(periodo_);
        }
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(proximo_ - agora).count()) + 1;
    }

    // One command line; false for "sair".
    bool comando(std::string l) {
        while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
        const auto branco = l.find(' ');
        const std::string palavra = l.substr(0, branco);
        const std::string resto = branco == std::string::npos ? "" : l.substr(branco + 1);
        if (palavra.empty()) return true;
        if (palavra == "sair") return false;
        if (palavra == "quadro") {
            envia(quadro());
            linha("Quadro enviado: " + quadro());
        } else if (palavra == "envie") {
            envia(desescapa_registro(resto));
            linha("Enviado: " + resto);
        } else if (palavra == "periodo" && numero(resto) && *numero(resto) >= 0) {
            periodo_ = *numero(resto);
            proximo_ = Relogio::now();
            linha("Período: " + std::to_string(periodo_) + " ms");
        } else if (const int k = indice_entrada(palavra); k >= 0 && numero(resto) && std::abs(*numero(resto)) <= 32767) {
            entradas_[static_cast<std::size_t>(k)] = static_cast<int>(*numero(resto));
            linha("Entrada " + palavra + " = " + resto);
        } else {
            aviso("Comando desconhecido: " + l + " (veja pmevirtual --ajuda)");
        }
        return true;
    }

private:
    static int indice_entrada(const std::string& p) {
        static constexpr std::string_view nomes[] = {"D1", "D2", "D3", "D4", "A0", "A1", "A2", "A3", "A4", "A5"};
        for (int k = 0; k < 10; ++k)
            if (p == nomes[k]) return k;
        return -1;
    }

    void aplica(const MensagemPme& m) {
        switch (m.tipo) {
        case MensagemPme::Tipo::Saida: saidas_[static_cast<std::size_t>(m.numero)] = m.ligada; break;
        case MensagemPme::Tipo::Padrao:
            for (std::size_t k = 0; k < 8; ++k) saidas_[k] = (m.valor >> k) & 1;
            break;
        case MensagemPme::Tipo::Servo:
        case MensagemPme::Tipo::ServoLento: angulos_[static_cast<std::size_t>(m.numero) - 1] = m.valor; break;
        }
    }

    int mestre_;
    long periodo_;
    bool registro_pedido_ = false;
    std::ofstream registro_;
    std::string pendente_;
    std::array<int, 10> entradas_{};
    std::array<bool, 8> saidas_{};
    std::array<int, 5> angulos_{};
    Relogio::time_point proximo_ = Relogio::now();
};

int abre_terminal(std::string& escravo) {
    const int mestre = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (mestre < 0 || ::grantpt(mestre) != 0 || ::unlockpt(mestre) != 0) return -1;
    const char* nome = ::ptsname(mestre);
    if (!nome) return -1;
    escravo = nome;
    // Raw from the start, so that nothing is echoed or translated before a program sets it up.
    const int s = ::open(nome, O_RDWR | O_NOCTTY);
    if (s >= 0) {
        termios t{};
        if (::tcgetattr(s, &t) == 0) {
            ::cfmakeraw(&t);
            ::cfsetspeed(&t, B9600);
            ::tcsetattr(s, TCSANOW, &t);
        }
        ::close(s);
    }
    ::fcntl(mestre, F_SETFL, ::fcntl(mestre, F_GETFL) | O_NONBLOCK);
    return mestre;
}

}  // namespace

int main(int argc, char** argv) {
    long periodo = 100;
    std::string registro;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--ajuda" || a == "--help" || a == "-h") {
            std::fputs(std::string(ajuda).c_str(), stdout);
            return 0;
        }
        if (a == "--periodo" && i + 1 < argc && numero(argv[i + 1]) && *numero(argv[i + 1]) >= 0) {
            periodo = *numero(argv[++i]);
        } else if (a == "--registro" && i + 1 < argc) {
            registro = argv[++i];
        } else {
            aviso("pmevirtual: opção inválida: " + std::string(a) + "\n" + std::string(ajuda));
            return 2;
        }
    }
    std::string escravo;
    const int mestre = abre_terminal(escravo);
    if (mestre < 0) {
        aviso(std::string("pmevirtual: não foi possível criar o pseudo-terminal: ") + std::strerror(errno));
        return 1;
    }
    PlacaVirtual placa(mestre, periodo, registro);
    if (!registro.empty()) placa.pede_registro();
    if (placa.registro_falhou()) {
        aviso("pmevirtual: não foi possível criar o registro " + registro);
        return 1;
    }
    linha(escravo);
    const std::filesystem::path publicada = publica_placa_virtual(escravo);
    if (publicada.empty()) aviso("pmevirtual: a placa não foi publicada para a janela de portas");

    std::signal(SIGINT, pede_fim);
    std::signal(SIGTERM, pede_fim);
    std::signal(SIGHUP, pede_fim);
    std::signal(SIGPIPE, SIG_IGN);

    std::string entrada;
    bool com_entrada = true;
    bool tinha_cliente = false;
    while (!encerrar) {
        const bool com_cliente = placa.cliente();
        // What a program wrote just before it let the port go is still there to be read.
        if (tinha_cliente && !com_cliente)
            while (placa.recebe()) {
            }
        tinha_cliente = com_cliente;
        const int espera = std::min(placa.talvez_quadro(Relogio::now(), com_cliente), 100);
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {mestre, POLLIN, 0}};
        // Without a program on the other side the terminal reports a hang-up at every poll:
        // watch it only while someone holds it.
        const int n = ::poll(com_entrada ? fds : fds + 1, (com_entrada ? 1 : 0) + (com_cliente ? 1 : 0), espera);
        if (n < 0 && errno != EINTR) break;
        if (com_cliente && (fds[1].revents & POLLIN)) placa.recebe();
        if (com_entrada && (fds[0].revents & (POLLIN | POLLHUP))) {
            char dados[512];
            const ssize_t lidos = ::read(STDIN_FILENO, dados, sizeof dados);
            // Standard input at its end (a board started in the background): go on streaming.
            if (lidos <= 0) {
                com_entrada = false;
                continue;
            }
            entrada.append(dados, static_cast<std::size_t>(lidos));
            for (auto fim = entrada.find('\n'); fim != std::string::npos; fim = entrada.find('\n')) {
                const std::string l = entrada.substr(0, fim);
                entrada.erase(0, fim + 1);
                if (!placa.comando(l)) encerrar = 1;
            }
        }
    }
    if (!publicada.empty()) {
        std::error_code erro;
        std::filesystem::remove(publicada, erro);
    }
    ::close(mestre);
    return 0;
}
