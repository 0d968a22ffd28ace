// A data file survives kill -9 at any moment: zelvo-exec runs a program that loops over GRAVE and
// APAGUE and is killed at random times; after each kill the file must be a whole number of
// well-formed records holding exactly what the program had written up to some statement.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int chaves = 37;
constexpr std::size_t tamanho_registro = 36;  // 4 + 8 + 20 + count bytes + CR LF
const std::string texto_fixo = "registro de teste 01";

constexpr const char* programa =
    "ROTINA\r\n"
    "DECLARE ARQUIVO(morte.dat) CHAVE(K)\r\n"
    "REGISTRO(K NUMERICO [4]\r\n"
    "V NUMERICO [8]\r\n"
    "T CARACTER [20])\r\n"
    "DECLARE I NUMERICO\r\n"
    "ABRA MORTE.DAT\r\n"
    "T = \"registro de teste 01\"\r\n"
    "PARA I = 1 ATE 100000000 FACA\r\n"
    "   K = I MOD 37\r\n"
    "   V = I\r\n"
    "   GRAVE ITEM[K] MORTE.DAT\r\n"
    "   K = (I + 17) MOD 37\r\n"
    "   APAGUE ITEM[K] MORTE.DAT\r\n"
    "FIMPARA\r\n"
    "FIMROTINA\r\n";

struct Registro {
    int k = 0;
    long v = 0;
    friend bool operator==(const Registro&, const Registro&) = default;
};

// The file as the program leaves it after the GRAVE of pass `i` (apos_apague false) or after
// the APAGUE of that pass.
std::vector<Registro> simula(long i, bool apos_apague) {
    std::vector<Registro> r;
    for (long n = 1; n <= i; ++n) {
        const int k = static_cast<int>(n % chaves);
        auto it = std::find_if(r.begin(), r.end(), [&](const Registro& x) { return x.k == k; });
        if (it != r.end()) it->v = n;
        else r.push_back({k, n});
        if (n == i && !apos_apague) break;
        const int apagada = static_cast<int>((n + 17) % chaves);
        r.erase(std::remove_if(r.begin(), r.end(), [&](const Registro& x) { return x.k == apagada; }), r.end());
    }
    return r;
}

std::optional<long> numero(const std::string& campo) {
    const auto inicio = campo.find_first_not_of(' ');
    if (inicio == std::string::npos) return std::nullopt;
    const auto fim = campo.find_last_not_of(' ');
    const std::string t = campo.substr(inicio, fim - inicio + 1);
    if (t.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stol(t);
}

// Empty string when the file is sound, else what is wrong with it.
std::string confere(const std::string& bytes) {
    if (bytes.size() % tamanho_registro != 0) return "tamanho " + std::to_string(bytes.size()) + " não é múltiplo";
    std::vector<Registro> lidos;
    long maior = 0;
    for (std::size_t p = 0; p < bytes.size(); p += tamanho_registro) {
        const std::string r = bytes.substr(p, tamanho_registro);
        if (r[0] != 34 || r[1] != 0) return "bytes de contagem errados no registro " + std::to_string(p / tamanho_registro + 1);
        if (r.substr(34) != "\r\n") return "registro sem CR LF";
        const auto k = numero(r.substr(2, 4));
        const auto v = numero(r.substr(6, 8));
        if (!k || !v || r.substr(14, 20) != texto_fixo) return "campos malformados: " + r.substr(2, 32);
        lidos.push_back({static_cast<int>(*k), *v});
        maior = std::max(maior, *v);
    }
    if (lidos.empty()) return {};
    if (lidos == simula(maior, false) || lidos == simula(maior, true)) return {};
    return "registros não correspondem a nenhum estado do programa (passo " + std::to_string(maior) + ")";
}

std::string le(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(MorteDuranteGravacao, ArquivoSempreInteiro) {
    const fs::path pasta = fs::temp_directory_path() / ("zelvo_morte_" + std::to_string(::getpid()));
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    std::ofstream(pasta / "morte.alg", std::ios::binary) << programa;
    const fs::path dados = pasta / "MORTE.DAT";

    std::mt19937 aleatorio(std::random_device{}());
    std::uniform_int_distribution<int> espera_ms(0, 80);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int mortes = 0, com_registros = 0;
    for (; mortes < 60 && std::chrono::steady_clock::now() < limite; ++mortes) {
        fs::remove(dados);
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            const int nulo = ::open("/dev/null", O_RDWR);
            ::dup2(nulo, 0);
            ::dup2(nulo, 1);
            ::dup2(nulo, 2);
            ::execl(ZELVO_EXEC, ZELVO_EXEC, (pasta / "morte.alg").c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The random moment is counted from ABRA, so that a slow start (a sanitizer build) does
        // not use up the kills before the program writes.
        const auto espera_inicio = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(dados) && std::chrono::steady_clock::now() < espera_inicio)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(espera_ms(aleatorio)));
        ::kill(filho, SIGKILL);
        int status = 0;
        ::waitpid(filho, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "zelvo-exec terminou antes de ser morto (status " << status << ")";

        const std::string bytes = fs::exists(dados) ? le(dados) : std::string();
        const std::string problema = confere(bytes);
        ASSERT_TRUE(problema.empty()) << "depois da morte " << mortes + 1 << ": " << problema;
        if (!bytes.empty()) ++com_registros;
        // A replacement cut short leaves at most its own scratch file; the next ABRA removes it.
        int sobras = 0;
        for (const auto& e : fs::directory_iterator(pasta))
            if (e.path().filename().string().rfind(".MORTE.DAT.zelvo-", 0) == 0) ++sobras;
        EXPECT_LE(sobras, 1);
    }
    // The kills must have landed while the program was writing, not only before it began.
    EXPECT_GE(com_registros, mortes / 2);
    fs::remove_all(pasta);
}

}  // namespace
