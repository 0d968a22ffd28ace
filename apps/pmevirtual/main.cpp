// pmevirtual: a PME board on a pseudo-terminal, for trying programs, teaching and tests without
// a board. It publishes its entry for the port windows, prints the terminal's path as its first
// line, prints (and logs) each message the computer sends as it arrives, streams input frames
// as a real board does, and takes commands on standard input to change its inputs.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    "Comandos na entrada padrão (maiúsculas ou minúsculas):\n"
    "  D1 0 … D4 1         valor de uma entrada digital (0 ou 1)\n"
    "  A0 512 … A5 1023    valor de uma entrada analógica (de 0 a 1023)\n"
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

// A whole number written in decimal, with an optional minus; one too large to matter is kept
// at a bound that every range below refuses.
std::optional<long long> inteiro(std::string_view t) {
    const bool negativo = !t.empty() && t[0] == '-';
    if (negativo) t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    long long v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        v = std::min(v * 10 + (c - '0'), 1'000'000'000'000LL);
    }
    return negativo ? -v : v;
}

std::vector<std::string> palavras_de(std::string_view l) {
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < l.size()) {
        while (i < l.size() && (l[i] == ' ' || l[i] == '\t')) ++i;
        const std::size_t inicio = i;
        while (i < l.size() && l[i] != ' ' && l[i] != '\t') ++i;
        if (i > inicio) r.emplace_back(l.substr(inicio, i - inicio));
    }
    return r;
}

std::string maiusculas(std::string t) {
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

class PlacaVirtual {
public:
    PlacaVirtual(int mestre, int escravo, long periodo) : mestre_(mestre), escravo_(escravo), periodo_(periodo) {}

    bool abre_registro(const std::string& caminho) {
        registro_.open(caminho, std::ios::binary | std::ios::trunc);
        return registro_.is_open();
    }

    // Reads everything that arrived and prints its messages as they come.
    void recebe() {
        char dados[256];
        for (;;) {
            const ssize_t n = ::read(mestre_, dados, sizeof dados);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            pendente_.append(dados, static_cast<std::size_t>(n));
            mensagens();
        }
    }

    // Streams a frame when its time has come; returns the milliseconds to the next one.
    int talvez_quadro(Relogio::time_point agora) {
        if (periodo_ <= 0) return 1000;
        if (agora >= proximo_) {
            envia(quadro());
            proximo_ = agora + std::chrono::milliseconds(periodo_);
        }
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(proximo_ - agora).count()) + 1;
    }

    // The exclusive mode a program sets on the terminal outlives it when it is killed (this board
    // keeps the terminal open), and would refuse every later opening but root's: with no program
    // on the port, it is lifted.
    void solta_terminal() {
        if (!com_programa()) ::ioctl(escravo_, TIOCNXCL);
    }

    // One command line; false for "sair". Words in either case, any number of blanks between.
    bool comando(std::string l) {
        while (!l.empty() && (l.back() == '\r' || l.back() == ' ' || l.back() == '\t')) l.pop_back();
        const std::vector<std::string> p = palavras_de(l);
        if (p.empty()) return true;
        const std::string palavra = maiusculas(p[0]);
        if (palavra == "SAIR" && p.size() == 1) return false;
        if (palavra == "QUADRO" && p.size() == 1) {
            envia(quadro());
            linha("Quadro enviado: " + quadro());
        } else if (palavra == "ENVIE" && p.size() > 1) {
            // The text as typed, from its first character on.
            const std::string texto = l.substr(l.find_first_not_of(" \t", l.find(p[0]) + p[0].size()));
            envia(desescapa_registro(texto));
            linha("Enviado: " + texto);
        } else if (palavra == "PERIODO" && p.size() == 2 && inteiro(p[1])) {
            const long long v = *inteiro(p[1]);
            if (v < 0 || v > 3'600'000) return fora_do_intervalo("periodo", p[1], "de 0 a 3600000");
            periodo_ = static_cast<long>(v);
            proximo_ = Relogio::now();
            linha("Período: " + std::to_string(periodo_) + " ms");
        } else if (const int k = indice_entrada(palavra); k >= 0 && p.size() == 2 && inteiro(p[1])) {
            const long long v = *inteiro(p[1]);
            // What the board itself sends: its digital pins read 0 or 1 and its 10-bit converter
            // 0..1023. Other values reach a program through "envie".
            const bool digital = k < 4;
            if (v < 0 || v > (digital ? 1 : 1023)) return fora_do_intervalo(palavra, p[1], digital ? "0 ou 1" : "de 0 a 1023");
            entradas_[static_cast<std::size_t>(k)] = static_cast<int>(v);
            // The new value goes out at once, not a period later.
            proximo_ = Relogio::now();
            linha("Entrada " + palavra + " = " + std::to_string(v));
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

    static bool fora_do_intervalo(const std::string& nome, const std::string& valor, const std::string& intervalo) {
        aviso("Valor fora do intervalo para " + nome + ": " + valor + " (use " + intervalo + ")");
        return true;
    }

    std::string quadro() const {
        std::string q = "E";
        for (int v : entradas_) q += std::to_string(v) + "*";
        return q;
    }

    // A program holds the port while it holds the lock every opener of the boards library takes
    // on the terminal; asked without taking it.
    bool com_programa() const {
        struct flock t {};
        t.l_type = F_WRLCK;
        t.l_whence = SEEK_SET;
        return ::fcntl(escravo_, F_OFD_GETLK, &t) == 0 && t.l_type != F_UNLCK;
    }

    // Bytes to the computer. A real line loses what a board sends while no program has the port
    // open; here it would wait in the terminal and reach the next program as stale readings. So
    // while no program holds it, each sending replaces what waits there: the next program finds
    // the board's current frame at once.
    void envia(std::string_view bytes) {
        if (!com_programa()) ::tcflush(escravo_, TCIFLUSH);
        while (!bytes.empty()) {
            const ssize_t n = ::write(mestre_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    // Messages are read by position: six bytes from an "@".
    void mensagens() {
        for (;;) {
            const auto arroba = pendente_.find('@');
            if (arroba == std::string::npos) {
                pendente_.clear();
                return;
            }
            pendente_.erase(0, arroba);
            if (pendente_.size() < tamanho_mensagem_pme) return;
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
    int escravo_;
    long periodo_;
    std::ofstream registro_;
    std::string pendente_;
    std::array<int, 10> entradas_{};
    std::array<bool, 8> saidas_{};
    std::array<int, 5> angulos_{};
    Relogio::time_point proximo_ = Relogio::now();
};

struct Terminal {
    int mestre = -1;
    int escravo = -1;
    std::string caminho;
};

// The board keeps a descriptor of the terminal's program side open for its whole life: the
// terminal never hangs up between two programs, so every message is read as it arrives, also
// those of a program that opens the port, writes and closes it at once.
std::optional<Terminal> abre_terminal() {
    Terminal t;
    t.mestre = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (t.mestre < 0 || ::grantpt(t.mestre) != 0 || ::unlockpt(t.mestre) != 0) return std::nullopt;
    const char* nome = ::ptsname(t.mestre);
    if (!nome) return std::nullopt;
    t.caminho = nome;
    t.escravo = ::open(nome, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (t.escravo < 0) return std::nullopt;
    // Raw from the start, so that nothing is echoed or translated before a program sets it up.
    termios modo{};
    if (::tcgetattr(t.escravo, &modo) == 0) {
        ::cfmakeraw(&modo);
        ::cfsetspeed(&modo, B9600);
        ::tcsetattr(t.escravo, TCSANOW, &modo);
    }
    ::fcntl(t.mestre, F_SETFL, ::fcntl(t.mestre, F_GETFL) | O_NONBLOCK);
    return t;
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
        if (a == "--periodo" && i + 1 < argc && inteiro(argv[i + 1]) && *inteiro(argv[i + 1]) >= 0 &&
            *inteiro(argv[i + 1]) <= 3'600'000) {
            periodo = static_cast<long>(*inteiro(argv[++i]));
        } else if (a == "--registro" && i + 1 < argc) {
            registro = argv[++i];
        } else {
            aviso("pmevirtual: opção inválida: " + std::string(a) + "\n" + std::string(ajuda));
            return 2;
        }
    }
    const auto terminal = abre_terminal();
    if (!terminal) {
        aviso(std::string("pmevirtual: não foi possível criar o pseudo-terminal: ") + std::strerror(errno));
        return 1;
    }
    PlacaVirtual placa(terminal->mestre, terminal->escravo, periodo);
    if (!registro.empty() && !placa.abre_registro(registro)) {
        aviso("pmevirtual: não foi possível criar o registro " + registro);
        return 1;
    }
    std::signal(SIGINT, pede_fim);
    std::signal(SIGTERM, pede_fim);
    std::signal(SIGHUP, pede_fim);
    std::signal(SIGPIPE, SIG_IGN);
    // The entry exists and a first frame waits before the path is printed: whoever reads that
    // line may open the board at once. The entry goes when this function returns.
    const PlacaPublicada publicada(terminal->caminho);
    if (publicada.entrada().empty()) aviso("pmevirtual: a placa não foi publicada para a janela de portas");
    placa.talvez_quadro(Relogio::now());
    linha(terminal->caminho);

    std::string entrada;
    bool com_entrada = true;
    while (!encerrar) {
        placa.solta_terminal();
        const int espera = placa.talvez_quadro(Relogio::now());
        pollfd fds[2] = {{terminal->mestre, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        const int n = ::poll(fds, com_entrada ? 2 : 1, espera);
        if (n < 0 && errno != EINTR) break;
        if (fds[0].revents & POLLIN) placa.recebe();
        if (com_entrada && (fds[1].revents & (POLLIN | POLLHUP))) {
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
    return 0;
}
