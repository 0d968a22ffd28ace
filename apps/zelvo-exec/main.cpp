// zelvo-exec: runs a program with the interpreter of zelvo, without a window. Keys come from
// standard input, the final text screen goes to standard output and an error report to
// standard error.
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <unistd.h>

#include "editor/estruturacao.h"
#include "interpretador/conducao.h"
#include "modulo_qt.h"
#include "placas_exec.h"
#include "plataforma/codificacao.h"
#include "plataforma/impressora_escolhida.h"
#include "plataforma/memoria/impressora_texto.h"
#include "plataforma/memoria/superficies_memoria.h"
#include "plataforma/programa.h"

namespace {

// Each status below is the value main returns; saida_uso is also used for a missing Qt module, a
// refused board setting, a picture that cannot be written and, under --estruturar, a failed flush
// of standard output.
constexpr int saida_ok = 0;
constexpr int saida_erro = 1;
constexpr int saida_uso = 2;
constexpr int saida_sem_entrada = 3;
// Returned for an interrupted run, for a run that hit the interpreter's loop limit, and for a run
// that ran out of keys after the alarm had fired.
constexpr int saida_tempo = 4;

// Printed on standard output for --help, and on standard error when no program is given or an
// option is unknown.
const char* const ajuda =
    "Uso: zelvo-exec [--timeout SEGUNDOS] [--passo] [--png ARQUIVO] PROGRAMA.alg\n"
    "     zelvo-exec --estruturar [--margem N] PROGRAMA.alg\n"
    "\n"
    "Executa um programa Zelvo sem janela, com o mesmo interpretador do zelvo.\n"
    "\n"
    "  --timeout SEGUNDOS  interrompe a execução depois desse tempo (saída 4)\n"
    "  --passo             executa passo a passo (cada linha espera uma tecla)\n"
    "  --png ARQUIVO       grava a imagem da janela de execução como a execução a deixou\n"
    "                      (tela de texto, área gráfica da frente, caixas e botões)\n"
    "  --estruturar        não executa: escreve na saída padrão o texto estruturado do\n"
    "                      programa, como o comando Estruturar do editor (Windows-1252,\n"
    "                      linhas terminadas em CR LF)\n"
    "  --margem N          recuo de cada nível da estruturação, de 0 a 6 (padrão 3)\n"
    "  --help              mostra esta ajuda\n"
    "\n"
    "Teclas: a entrada padrão é lida como UTF-8; cada caractere é uma tecla pressionada e\n"
    "um fim de linha (\\n ou \\r\\n) é Enter. RECEBA recebe as teclas até o Enter (Backspace\n"
    "apaga); PAUSA e a barra do passo a passo consomem uma tecla; X = FTECLA consome uma\n"
    "tecla se houver, senão guarda \"nenhuma tecla\" (0 ou vazio). O tempo não passa de\n"
    "verdade: os tiques de 150 ms acontecem na hora; ATRASE e SOM não esperam.\n"
    "\n"
    "ATIVACAIXA: cada caixa de texto declarada, na ordem, recebe as teclas de uma linha (o\n"
    "texto e o Enter); uma linha com texto substitui o texto da caixa, uma linha vazia o\n"
    "mantém. O conteúdo das caixas não faz parte da tela de texto mostrada no final.\n"
    "ATIVABOTAO: uma linha com o nome do botão a clicar (maiúsculas ou minúsculas) ou a\n"
    "sua legenda; uma linha que não nomeia nenhum botão é ignorada e a seguinte é lida.\n"
    "\n"
    "Ao final, a saída padrão recebe a tela de texto: linhas 1 a 25, cada uma sem os brancos\n"
    "do fim, sem as linhas vazias do fim, em UTF-8. Um erro vai para a saída de erros em três\n"
    "linhas, como no painel do editor: \"LINHA:  n\", \"ERRO : mensagem\" e o texto da linha.\n"
    "Nomes de arquivos relativos (CHAME e arquivos de dados) valem a partir da pasta do\n"
    "programa; um arquivo existente cujo nome só difere em maiúsculas e minúsculas é usado, e um\n"
    "arquivo novo é criado com o nome declarado (em maiúsculas).\n"
    "\n"
    "Impressão (IMPRIMA, PULAPAGINA, IMPFIM, IMPCOR, IMPLETRA): a variável de ambiente\n"
    "ZELVO_IMPRESSORA escolhe o destino. ARQUIVO.pdf recebe um PDF; qualquer outro nome\n"
    "(ARQUIVO.txt) recebe o texto impresso em UTF-8: as linhas, um avanço de página (\\f) entre\n"
    "as páginas, e as mudanças de cor e de tamanho marcadas antes do texto seguinte como\n"
    "ESC[cor R G B] e ESC[tamanho N]. Sem ZELVO_IMPRESSORA não há impressora (erro 69).\n"
    "\n"
    "Placas (variáveis de ambiente):\n"
    "  ZELVO_PME           vazia: nenhuma porta escolhida (ABRA_PME dá o erro 79); simulada: uma\n"
    "                      placa PME simulada; outro texto: o caminho de uma porta serial\n"
    "  ZELVO_PME_REGISTRO  arquivo que recebe cada mensagem PME escrita, uma por linha (bytes\n"
    "                      32 a 126 como são, exceto \\; os demais como \\xHH)\n"
    "  ZELVO_PME_ENTRADA   com simulada: a linha k é o que o k-ésimo tique do Timer_serial recebe\n"
    "  ZELVO_HID           simulada: uma placa HXP simulada; sem ela, a camada HID real\n"
    "  ZELVO_HID_REGISTRO  arquivo que recebe cada relatório enviado à placa simulada conectada\n"
    "                      (nove bytes em decimal por linha)\n"
    "  ZELVO_HID_ESTADO    estado da placa simulada, uma linha por espera: \"ligada A1 A2 A3 D1 D2\n"
    "                      D3 D4\" ou \"desligada\" (linha vazia: nada muda); a linha 1 vale desde o\n"
    "                      início, a linha k + 1 desde a k-ésima espera\n"
    "Os arquivos de entrada (e o programa) precisam ser arquivos comuns de até 16 MB. Um registro\n"
    "pode ser uma ligação para um arquivo existente ou um FIFO que algum programa esteja lendo;\n"
    "uma pasta, um FIFO sem leitor ou uma ligação para um arquivo inexistente é recusado (saída 2).\n"
    "A cada espera (barra do passo, PAUSA, RECEBA, FTECLA, cada passagem de ATIVACAIXA e\n"
    "ATIVABOTAO), antes da primeira tecla: a próxima linha do estado, um tique do Timer_serial\n"
    "(se a porta PME está aberta) e um tique da sondagem da placa HXP. No fim da execução a placa\n"
    "HXP conectada recebe o comando 24. Com uma porta serial real, o tique lê tudo o que chegou\n"
    "desde a espera anterior e vale o quadro completo mais novo; uma placa que some (desligada,\n"
    "pmevirtual encerrado) faz a próxima leitura PME_ ou mensagem parar com o erro 69.\n"
    "\n"
    "O --png, a impressão em PDF e uma porta serial real usam o Qt, que o zelvo-exec carrega\n"
    "(zelvo-exec-qt.so) só quando um deles é pedido; sem ele, a execução termina com a saída 2.\n"
    "\n"
    "Saída: 0 o programa terminou; 1 erro relatado; 2 uso incorreto ou programa ilegível;\n"
    "3 o programa esperava uma tecla ou uma linha e a entrada acabou; 4 o tempo (--timeout)\n"
    "esgotou.\n";

// Set only when --timeout is given, just before the alarm is armed, so that the signal handler can
// ask the running interpreter to stop.
zelvo::Interpretador* interpretador_ativo = nullptr;
// Read by Teclado::le_byte, so no key is read after the timeout, and by the SemTeclas case in
// main, to tell a timeout apart from an input that simply ended.
volatile std::sig_atomic_t tempo_esgotado = 0;

// Installed by sigaction with no SA_RESTART flag, so a read blocked on standard input returns with
// EINTR; le_byte then sees the flag and stops instead of waiting for more input.
void ao_alarme(int) {
    tempo_esgotado = 1;
    if (interpretador_ativo) interpretador_ativo->pede_parada();
}

// The host the interpreter calls back into. It keeps the error report instead of showing it, so
// that main prints it after the screen. It owns the printer but only borrows the boards, so the
// PlacasExec object must outlive it.
class HospedeiroExec : public zelvo::plataforma::Hospedeiro {
public:
    HospedeiroExec(zelvo::PlacasExec& placas, std::unique_ptr<zelvo::plataforma::Impressora> impressora)
        : placas_(placas), impressora_(std::move(impressora)) {}
    // Must be set before the run starts; until then antes_de_esperar does nothing. main can only
    // set it after the interpreter exists, because the interpreter is built with this host.
    void define_interpretador(zelvo::Interpretador* interpretador) { interpretador_ = interpretador; }
    // Only the latest report is kept; a second report replaces the first.
    void relata_erro(const zelvo::plataforma::RelatorioErro& relatorio) override { relatorio_ = relatorio; }
    // tm_mon counts from 0 and tm_year from 1900, so the month becomes 1..12 and the year becomes
    // the full year.
    zelvo::plataforma::Data hoje() override {
        const std::time_t agora = std::time(nullptr);
        std::tm local{};
        localtime_r(&agora, &local);
        return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
    }
    zelvo::plataforma::Impressora* impressora() override { return impressora_.get(); }
    const std::optional<zelvo::plataforma::RelatorioErro>& relatorio() const { return relatorio_; }

    zelvo::plataforma::BibliotecaHid* biblioteca_hid() override { return placas_.biblioteca_hid(); }
    zelvo::plataforma::PortaSerial* porta_pme() override { return placas_.porta_pme(); }
    std::string porta_escolhida() override { return placas_.porta_escolhida(); }
    // Before each wait, the boards get the interpreter's board state, so a serial tick, the HXP
    // poll and the next simulated state line happen before the first key is read.
    void antes_de_esperar() override {
        if (interpretador_) placas_.antes_de_esperar(interpretador_->placas());
    }

private:
    zelvo::PlacasExec& placas_;
    zelvo::Interpretador* interpretador_ = nullptr;
    std::optional<zelvo::plataforma::RelatorioErro> relatorio_;
    std::unique_ptr<zelvo::plataforma::Impressora> impressora_;
};

// Keys from standard input, read as UTF-8.
class Teclado {
public:
    // Returns one key per call, and nullopt once input ends. A "\r\n" pair gives a single Enter
    // (13, 13); a '\r' followed by 'a' gives Enter, and 'a' is kept for the next call. Other
    // characters are converted to Windows-1252, and lowercase letters get a code 32 lower, so 'a'
    // (97) becomes {97, 65}.
    std::optional<zelvo::TeclaLida> proxima() {
        int c = le_byte();
        if (c == EOF) return std::nullopt;
        if (c == '\r') {
            const int seguinte = le_byte();
            if (seguinte != '\n' && seguinte != EOF) pendente_ = seguinte;
            return zelvo::TeclaLida{13, 13};
        }
        if (c == '\n') return zelvo::TeclaLida{13, 13};
        // DEL (0x7F) and BS (0x08) both become Backspace, key 8.
        if (c == 0x7F || c == '\b') return zelvo::TeclaLida{8, 8};
        std::string sequencia(1, static_cast<char>(c));
        // The number of continuation bytes comes from the lead byte: 110xxxxx gives 1, 1110xxxx
        // gives 2, 11110xxx gives 3. Any other byte, such as ASCII or a stray continuation byte,
        // is converted on its own. A sequence cut short by end of input is converted as it was
        // read.
        int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
        while (extra-- > 0) {
            const int b = le_byte();
            if (b == EOF) break;
            sequencia.push_back(static_cast<char>(b));
        }
        const std::string cp = zelvo::plataforma::utf8_para_cp1252(sequencia);
        // When the conversion yields nothing, the key becomes '?'.
        const auto byte = static_cast<unsigned char>(cp.empty() ? '?' : cp[0]);
        int codigo = byte;
        if (byte >= 'a' && byte <= 'z') codigo = byte - 32;
        return zelvo::TeclaLida{byte, codigo};
    }

private:
    // Reads one byte per read call straight from the descriptor, so no input is taken beyond the
    // key being built. It first hands back the byte read ahead after a '\r'.
    int le_byte() {
        // After the timeout no key is left, even from an input that never ends.
        if (tempo_esgotado) return EOF;
        if (pendente_ >= 0) {
            const int c = pendente_;
            pendente_ = -1;
            return c;
        }
        while (true) {
            unsigned char b;
            const ssize_t n = ::read(STDIN_FILENO, &b, 1);
            if (n == 1) return b;
            // An interrupted read is retried unless the timeout fired; an error, end of input or a
            // timeout all end the key stream.
            if (n < 0 && errno == EINTR && !tempo_esgotado) continue;
            return EOF;
        }
    }
    // -1 means no byte is waiting; any other value is a byte from 0 to 255.
    int pendente_ = -1;
};

// The screen goes out first and is flushed, then the report (kept in Windows-1252) is converted to
// UTF-8 and written to standard error. main calls this whatever the run's status was.
void mostra(const zelvo::plataforma::TelaMemoria& tela, const HospedeiroExec& hospedeiro) {
    const std::string texto = tela.texto_utf8();
    std::fwrite(texto.data(), 1, texto.size(), stdout);
    std::fflush(stdout);
    if (const auto& r = hospedeiro.relatorio()) {
        const std::string relatorio = zelvo::plataforma::cp1252_para_utf8(r->tres_linhas());
        std::fwrite(relatorio.data(), 1, relatorio.size(), stderr);
    }
}

// A program that cannot be read, or whose characters the interpreter cannot keep (structuring
// would write '?' in their place): the reason on standard error.
bool recusa(const zelvo::plataforma::ProgramaLido& lido, const std::string& programa) {
    // An empty reason means the program can run.
    const std::string motivo = zelvo::plataforma::recusa_execucao(lido, programa);
    if (motivo.empty()) return false;
    // No newline is added here, so the reason has to end with its own.
    std::fprintf(stderr, "zelvo-exec: %s", motivo.c_str());
    return true;
}

// Qt's part of a run (the picture, a PDF printer, a real serial port) when the module cannot be
// loaded: what needed it and why, then exit status 2 as for any other unusable request.
zelvo::ModuloQt* modulo_para(const std::string& pedido) {
    std::string motivo;
    // modulo_qt loads the module at most once, so asking again, for --png and then for a PDF
    // printer, gives the same module or the same reason.
    zelvo::ModuloQt* modulo = zelvo::modulo_qt(motivo);
    if (!modulo) std::fprintf(stderr, "zelvo-exec: %s não está disponível: %s\n", pedido.c_str(), motivo.c_str());
    return modulo;
}

// --estruturar: the structured text, byte for byte, on standard output.
int estrutura(const std::string& programa, int margem) {
    // The program is read and refused exactly as it would be for a run.
    const auto lido = zelvo::plataforma::le_programa(programa);
    if (recusa(lido, programa)) return saida_uso;
    const std::string texto = zelvo::editor::estruturar(lido.texto, margem).texto;
    std::fwrite(texto.data(), 1, texto.size(), stdout);
    // A flush that fails, for instance on a closed standard output, turns into status 2.
    return std::fflush(stdout) == 0 ? saida_ok : saida_uso;
}

}  // namespace

// Arguments are parsed first, then checked against each other. --estruturar returns early;
// otherwise the program is read, Qt is loaded if needed, the boards, host and interpreter are
// built, the optional alarm is armed, the run is driven by keys from standard input, and finally
// the screen, report and picture are written.
int main(int argc, char** argv) {
    std::string programa;
    int segundos = 0;
    bool passo = false;
    bool estruturar = false;
    // -1 means --margem was not given, so that using it without --estruturar can be caught, and so
    // that the default of 3 applies.
    int margem = -1;
    std::string png;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(ajuda, stdout);
            return saida_ok;
        }
        // When --timeout or --margem is the last argument, this branch is skipped and the word
        // falls through to the unknown-option branch below.
        if (arg == "--timeout" && i + 1 < argc) {
            char* fim = nullptr;
            const long valor = std::strtol(argv[++i], &fim, 10);
            // "10x" leaves fim at 'x' and is refused. An empty value leaves *fim at '\0' with
            // valor 0, which valor <= 0 refuses.
            if (!fim || *fim || valor <= 0 || valor > 86400) {
                std::fputs("zelvo-exec: --timeout espera um número de segundos entre 1 e 86400\n", stderr);
                return saida_uso;
            }
            segundos = static_cast<int>(valor);
        } else if (arg == "--estruturar") {
            estruturar = true;
        } else if (arg == "--margem" && i + 1 < argc) {
            const std::string valor = argv[++i];
            // Exactly one digit from 0 to 6, so "07" or "10" is refused.
            if (valor.size() != 1 || valor[0] < '0' || valor[0] > '6') {
                std::fputs("zelvo-exec: --margem espera um número de 0 a 6\n", stderr);
                return saida_uso;
            }
            margem = valor[0] - '0';
        } else if (arg == "--passo") {
            passo = true;
        } else if (arg == "--png") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                std::fputs("zelvo-exec: --png espera o nome do arquivo da imagem\n", stderr);
                return saida_uso;
            }
            png = argv[++i];
        } else if (!arg.empty() && arg[0] == '-' ) {
            std::fprintf(stderr, "zelvo-exec: opção desconhecida: %s\n%s", arg.c_str(), ajuda);
            return saida_uso;
        } else if (programa.empty()) {
            programa = arg;
        } else {
            std::fputs("zelvo-exec: informe um único programa\n", stderr);
            return saida_uso;
        }
    }
    if (programa.empty()) {
        std::fputs(ajuda, stderr);
        return saida_uso;
    }
    // Checked only after all arguments are read, so the order of --margem and --estruturar does
    // not matter.
    if (margem >= 0 && !estruturar) {
        std::fputs("zelvo-exec: --margem só vale com --estruturar\n", stderr);
        return saida_uso;
    }
    // Structuring ignores --timeout, --passo and --png.
    if (estruturar) return estrutura(programa, margem < 0 ? 3 : margem);
    const auto lido = zelvo::plataforma::le_programa(programa);
    if (recusa(lido, programa)) return saida_uso;

    // Qt is loaded only for the picture, a PDF printer or a real serial port: a plain run starts
    // without it.
    std::unique_ptr<zelvo::ImagemJanela> imagem;
    // Qt failures end the run here, before PlacasExec is built, so a refused --png or PDF request
    // creates no board log files.
    if (!png.empty()) {
        zelvo::ModuloQt* modulo = modulo_para("--png");
        if (!modulo) return saida_uso;
        imagem = modulo->cria_imagem();
    }
    std::unique_ptr<zelvo::plataforma::Impressora> impressora;
    switch (const auto destino = zelvo::plataforma::impressora_escolhida(); destino.tipo) {
    case zelvo::plataforma::DestinoImpressao::Tipo::Texto:
        impressora = std::make_unique<zelvo::plataforma::ImpressoraTexto>(destino.arquivo);
        break;
    case zelvo::plataforma::DestinoImpressao::Tipo::Pdf: {
        zelvo::ModuloQt* modulo = modulo_para("a impressão em PDF (ZELVO_IMPRESSORA=" + destino.arquivo + ")");
        if (!modulo) return saida_uso;
        impressora = modulo->cria_impressora_pdf(destino.arquivo);
        break;
    }
    default: break;  // unset: no printer (the statements report 69)
    }
    // The boards: their log files are created empty now, before the run starts.
    zelvo::PlacasExec placas;
    // A non-empty error means a board setting from the environment was refused.
    if (!placas.erro().empty()) {
        std::fprintf(stderr, "zelvo-exec: %s\n", placas.erro().c_str());
        return saida_uso;
    }
    // Its text screen is what mostra prints at the end, even with --png, because the picture's
    // surfaces also write their text into it.
    zelvo::plataforma::SuperficiesMemoria superficies;
    HospedeiroExec hospedeiro(placas, std::move(impressora));
    // A testing aid, not part of the runner's contract: ZELVO_SEMENTE fixes the random sequence,
    // so that two runs of a program draw the same numbers.
    std::uint64_t semente = static_cast<std::uint64_t>(std::time(nullptr)) ^ (static_cast<std::uint64_t>(::getpid()) << 32);
    if (const char* escolhida = std::getenv("ZELVO_SEMENTE")) {
        const std::string_view texto(escolhida);
        // The whole value must be a decimal number that fits in 64 bits: "-1", "12abc" and a
        // number beyond the 64-bit range are all refused.
        const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), semente);
        if (texto.empty() || erro != std::errc{} || fim != texto.data() + texto.size()) {
            std::fprintf(stderr, "zelvo-exec: ZELVO_SEMENTE deve ser um número inteiro sem sinal: %s\n", escolhida);
            return saida_uso;
        }
    }
    zelvo::GeradorAleatorio gerador(semente);
    // With --png, text goes both to the memory screen and to the window, and graphics go to the
    // window; otherwise every surface is in memory. The host and the generator are declared before
    // the interpreter, so they outlive it.
    zelvo::Interpretador interpretador(
        imagem ? imagem->superficies(superficies.tela) : zelvo::plataforma::Superficies(superficies), hospedeiro,
        gerador);
    // Relative file names in the program are resolved against the folder of the program's absolute
    // path.
    interpretador.define_programa(lido.texto,
                                  std::filesystem::absolute(programa).parent_path());
    interpretador.define_passo_a_passo(passo);
    // A testing aid, not part of the runner's contract: the same run with every speed shortcut
    // off, which must give the same screen, report, files and status.
    if (const char* sem_atalhos = std::getenv("ZELVO_SEM_ATALHOS"); sem_atalhos && std::string_view(sem_atalhos) == "1")
        interpretador.define_sem_atalhos(true);
    hospedeiro.define_interpretador(&interpretador);
    placas.janela_construida();

    // sigaction is used with sa_flags left at zero, so blocked reads are interrupted rather than
    // restarted when the alarm fires.
    if (segundos > 0) {
        interpretador_ativo = &interpretador;
        struct sigaction acao {};
        acao.sa_handler = ao_alarme;
        sigemptyset(&acao.sa_mask);
        sigaction(SIGALRM, &acao, nullptr);
        alarm(static_cast<unsigned>(segundos));
    }

    Teclado teclado;
    // The run pulls keys through the lambda; when it returns nullopt the run ends with SemTeclas
    // if it was waiting for a key.
    const zelvo::FimConducao fim = zelvo::conduz_sem_janela(interpretador, [&] { return teclado.proxima(); });
    int status = saida_ok;
    switch (fim) {
    case zelvo::FimConducao::Terminou: status = saida_ok; break;
    case zelvo::FimConducao::Erro: status = saida_erro; break;
    // Once the alarm has fired, le_byte reports end of input, so a run stopped by the timeout
    // shows up here as SemTeclas and still gets status 4.
    case zelvo::FimConducao::SemTeclas: status = tempo_esgotado ? saida_tempo : saida_sem_entrada; break;
    case zelvo::FimConducao::Interrompido:
    case zelvo::FimConducao::LimiteVoltas: status = saida_tempo; break;
    }
    // An alarm still pending after the run then only sets the flag and no longer calls the
    // interpreter.
    interpretador_ativo = nullptr;
    // The screen and report are written before the picture, so a picture that cannot be saved
    // still leaves them printed, but changes the status to 2.
    mostra(superficies.tela, hospedeiro);
    if (imagem && !imagem->grava(png)) {
        std::fprintf(stderr, "zelvo-exec: não foi possível gravar a imagem: %s\n", png.c_str());
        return saida_uso;
    }
    return status;
}
