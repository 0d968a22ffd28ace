// Program files: what every entry point reads, and what it refuses.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include <sys/stat.h>

#include "plataforma/arquivos.h"
#include "plataforma/programa.h"

namespace zelvo::plataforma {
namespace {

namespace fs = std::filesystem;

class LeProgramaTest : public testing::Test {
protected:
    void SetUp() override {
        pasta_ = fs::temp_directory_path() / ("zelvo_programa_" + std::to_string(::getpid()));
        fs::create_directories(pasta_);
    }
    void TearDown() override { fs::remove_all(pasta_); }
    // The bytes are written in binary mode, so no line ends are translated. The temporary stream
    // is closed at the end of the statement, so the file is complete before its path is returned.
    fs::path grava(const std::string& nome, const std::string& bytes) {
        const fs::path caminho = pasta_ / nome;
        std::ofstream(caminho, std::ios::binary) << bytes;
        return caminho;
    }
    // A read that blocked would hang the test binary: give it a deadline instead.
    static ProgramaLido le_com_prazo(const fs::path& caminho) {
        // The reasoning is the same as for any blocked call: le_programa runs on its own thread,
        // and on timeout the test aborts because the future's destructor would wait for that
        // thread.
        auto futuro = std::async(std::launch::async, [caminho] { return le_programa(caminho); });
        if (futuro.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "le_programa ficou bloqueado em " << caminho;
            std::abort();
        }
        return futuro.get();
    }
    fs::path pasta_;
};

TEST_F(LeProgramaTest, SoArquivoComumELido) {
    const fs::path fifo = pasta_ / "fifo.alg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Sparse: it takes no room on the disk, but a reader would take it all into memory.
    const fs::path enorme = grava("enorme.alg", "ROTINA\r\n");
    // resize_file extends the file with zeros to one byte past tamanho_maximo_leitura. The refusal
    // must therefore come from the size alone, before the contents are read.
    fs::resize_file(enorme, tamanho_maximo_leitura + 1);
    struct Caso {
        fs::path caminho;
        const char* erro;
    } casos[] = {
        {fifo, "Não é um arquivo comum (é um pipe, um soquete ou um dispositivo)."},
        {"/dev/zero", "Não é um arquivo comum (é um pipe, um soquete ou um dispositivo)."},
        {pasta_, "É uma pasta, não um arquivo."},
        {pasta_ / "falta.alg", "Arquivo ou pasta inexistente."},
        {enorme, "O arquivo é grande demais (mais de 16 MB)."},
    };
    // Each refusal must also be quoted inside the message recusa_execucao builds for the program
    // name.
    for (const Caso& caso : casos) {
        const ProgramaLido lido = le_com_prazo(caso.caminho);
        EXPECT_FALSE(lido.lido) << caso.caminho;
        EXPECT_EQ(lido.erro, caso.erro) << caso.caminho;
        EXPECT_NE(recusa_execucao(lido, "p.alg").find(caso.erro), std::string::npos);
    }
    // Permission bits do not stop a process whose effective uid is 0, so the denied-read case runs
    // only for other users.
    if (::geteuid() != 0) {
        const fs::path fechado = grava("fechado.alg", "ROTINA\r\n");
        fs::permissions(fechado, fs::perms::none);
        EXPECT_EQ(le_programa(fechado).erro, "Permissão negada.");
    }
}

TEST_F(LeProgramaTest, CodificacoesEFinsDeLinha) {
    struct Caso {
        const char* nome;
        std::string bytes, texto;
    } casos[] = {
        // Windows-1252, byte for byte (0xA0 and the undefined 0x81 included).
        {"cp1252", "a\xE7\xE3o\xA0\x81\r\n", "a\xE7\xE3o\xA0\x81\r\n"},
        {"utf8", "a\xC3\xA7\xC3\xA3o\nb\rc", "a\xE7\xE3o\r\nb\r\nc"},
        // A byte-order mark says UTF-8, also before plain ASCII; it is not part of the text.
        {"bom_ascii", "\xEF\xBB\xBFROTINA\r\nFIMROTINA\r\n", "ROTINA\r\nFIMROTINA\r\n"},
        {"bom_utf8", "\xEF\xBB\xBF" "escreva \"\xC3\xA9\"\n", "escreva \"\xE9\"\r\n"},
        {"vazio", "", ""},
        // Every CR, LF and CR LF is one line end, however they follow each other.
        {"fins", "a\r\r\nb\n\rc\r", "a\r\n\r\nb\r\n\r\nc\r\n"},
        {"so_fins", "\n\n", "\r\n\r\n"},
    };
    // The expected texto is Windows-1252 with CR LF line ends. A lone CR, a lone LF and a CR LF
    // pair each become one CR LF, so "a\r\r\nb" gives a, an empty line, then b.
    for (const Caso& caso : casos) {
        const ProgramaLido lido = le_programa(grava(std::string(caso.nome) + ".alg", caso.bytes));
        EXPECT_TRUE(lido.lido) << caso.nome;
        EXPECT_EQ(lido.texto, caso.texto) << caso.nome;
        // An empty sem_byte means every character had a Windows-1252 byte. recusa_execucao then
        // returns an empty string, which lets the program run.
        EXPECT_TRUE(lido.sem_byte.empty()) << caso.nome;
        EXPECT_EQ(recusa_execucao(lido, "p.alg"), "") << caso.nome;
    }
}

// Decodes bytes held in memory rather than a file, so the line and column positions can be checked
// directly.
TEST(DecodificaPrograma, CaracteresSemByteComLinhaEColuna) {
    // An arrow on line 2 and a zero-width space on line 3, after a BOM.
    const ProgramaLido lido =
        decodifica_programa("\xEF\xBB\xBFROTINA\r\nx \xE2\x86\x92 y\r\n\xC3\xA7\xE2\x80\x8Bz\r\n\xF0\x9F\x98\x80");
    EXPECT_EQ(lido.texto, "ROTINA\r\nx ? y\r\n\xE7?z\r\n?");
    ASSERT_EQ(lido.sem_byte.size(), 3u);
    EXPECT_EQ(aviso_sem_byte(lido.sem_byte),
              "O caractere \xE2\x86\x92 na linha 2, coluna 3 não pode ser usado (código U+2192).\n"
              "Um caractere invisível na linha 3, coluna 2 não pode ser usado; apague-o (código U+200B).\n"
              "O caractere \xF0\x9F\x98\x80 na linha 4, coluna 1 não pode ser usado (código U+1F600).\n");
    // The second argument caps how many characters are listed one by one. With 3 characters and a
    // cap of 1, one line is shown and "E mais 2" covers the other two.
    EXPECT_EQ(aviso_sem_byte(lido.sem_byte, 1),
              "O caractere \xE2\x86\x92 na linha 2, coluna 3 não pode ser usado (código U+2192).\n"
              "E mais 2 caracteres que não podem ser usados.\n");
    const std::string recusa = recusa_execucao(lido, "p.alg");
    // rfind with position 0 matches only at the start, so this checks that the message begins with
    // the heading naming the program.
    EXPECT_EQ(recusa.rfind("O programa p.alg tem caracteres que não podem ser usados:\n", 0), 0u);
    EXPECT_NE(recusa.find("Um caractere invisível na linha 3, coluna 2"), std::string::npos);
    // A malformed sequence after a BOM is a character without a byte too.
    EXPECT_EQ(decodifica_programa("\xEF\xBB\xBF" "a\xFF").sem_byte.at(0).codigo, U'\uFFFD');
}

TEST(AvisoSemByte, TrocaSugeridaOuSoOAviso) {
    struct Caso {
        char32_t codigo;
        const char* aviso;
    } casos[] = {
        {U'\u2265', "O caractere \u2265 na linha 2, coluna 12 não pode ser usado; troque-o por >= (código U+2265).\n"},
        {U'\u2264', "O caractere \u2264 na linha 2, coluna 12 não pode ser usado; troque-o por <= (código U+2264).\n"},
        {U'\u2260', "O caractere \u2260 na linha 2, coluna 12 não pode ser usado; troque-o por <> (código U+2260).\n"},
        {U'\u2212', "O caractere \u2212 na linha 2, coluna 12 não pode ser usado; troque-o por - (código U+2212).\n"},
        {U'\u2033', "O caractere \u2033 na linha 2, coluna 12 não pode ser usado; troque-o por \" (código U+2033).\n"},
        {U'\u2215', "O caractere \u2215 na linha 2, coluna 12 não pode ser usado; troque-o por / (código U+2215).\n"},
        {U'\u2003', "Um espaço especial na linha 2, coluna 12 não pode ser usado; troque-o por um espaço comum "
                     "(código U+2003).\n"},
        {U'\uFFFD', "Um caractere ilegível na linha 2, coluna 12 não pode ser usado; apague-o ou escreva-o de novo "
                     "(código U+FFFD).\n"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(aviso_sem_byte({{2, 12, caso.codigo}}), caso.aviso) << static_cast<unsigned>(caso.codigo);
    // With a cap of 1 and two characters, the remainder line uses the singular wording for the one
    // left over.
    EXPECT_EQ(aviso_sem_byte({{1, 1, U'\u2265'}, {1, 2, U'\u2264'}}, 1),
              "O caractere \u2265 na linha 1, coluna 1 não pode ser usado; troque-o por >= (código U+2265).\n"
              "E mais 1 caractere que não pode ser usado.\n");
}

}  // namespace
}  // namespace zelvo::plataforma
