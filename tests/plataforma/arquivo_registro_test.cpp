// Log files of the user's choosing: created or emptied, never waited on, never made through a
// symlink that points nowhere.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>

#include "plataforma/arquivo_registro.h"

namespace zelvo::plataforma {
namespace {

namespace fs = std::filesystem;

class ArquivoRegistroTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two runs of the test binary from sharing a folder, and clearing it
        // first drops anything left by an earlier run that had the same pid.
        pasta_ = fs::temp_directory_path() / ("zelvo_registro_" + std::to_string(::getpid()));
        fs::remove_all(pasta_);
        fs::create_directories(pasta_);
    }
    void TearDown() override { fs::remove_all(pasta_); }
    // Reads the file in binary mode, so the "\n" each line ends with is compared byte for byte.
    static std::string conteudo(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // An open that blocked would hang the test binary: give it a deadline instead.
    static ArquivoRegistro abre_com_prazo(const fs::path& caminho) {
        // The constructor runs on a thread of its own so that wait_for can time out. A blocked
        // open cannot be cancelled, and the destructor of a std::async future would wait for it,
        // so the test aborts instead of returning.
        auto futuro = std::async(std::launch::async, [caminho] { return ArquivoRegistro(caminho); });
        if (futuro.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "ArquivoRegistro ficou bloqueado em " << caminho;
            std::abort();
        }
        // The ArquivoRegistro is moved out of the future, so the type has to be movable.
        return futuro.get();
    }
    fs::path pasta_;
};

TEST_F(ArquivoRegistroTest, CriaOuEsvaziaESegueLigacaoParaArquivoExistente) {
    const fs::path novo = pasta_ / "novo.txt";
    const fs::path velho = pasta_ / "velho.txt";
    const fs::path ligacao = pasta_ / "ligacao.txt";
    std::ofstream(velho) << "de antes\n";
    fs::create_symlink(velho, ligacao);
    for (const fs::path& p : {novo, ligacao}) {
        ArquivoRegistro r = abre_com_prazo(p);
        ASSERT_TRUE(r.aberto()) << p << r.erro();
        EXPECT_EQ(conteudo(p), "");
        r.escreve("0 5 0 0 0 0 0 0 0");
        r.escreve("@S3L *");
        // Each escreve appends its text plus "\n", and the bytes can be read back at once, before
        // the object is destroyed.
        EXPECT_EQ(conteudo(p), "0 5 0 0 0 0 0 0 0\n@S3L *\n");
    }
    EXPECT_TRUE(fs::is_symlink(ligacao));
    EXPECT_EQ(conteudo(velho), "0 5 0 0 0 0 0 0 0\n@S3L *\n");
    // A default-constructed ArquivoRegistro is not open; writing to it does nothing.
    ArquivoRegistro().escreve("nada");  // logs nothing, and does not fail

    // A FIFO that something reads is written like a file.
    const fs::path fifo = pasta_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // With O_NONBLOCK the read end opens without waiting for a writer, so the log's write end
    // finds a reader and does not block.
    const int leitor = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leitor, 0);
    ArquivoRegistro r = abre_com_prazo(fifo);
    ASSERT_TRUE(r.aberto()) << r.erro();
    r.escreve("@S3L *");
    char lido[16] = {};
    // The read returns 7 bytes: the six of "@S3L *" and the newline. The zeroed 16-byte buffer
    // keeps the result terminated for EXPECT_STREQ.
    EXPECT_EQ(::read(leitor, lido, sizeof lido), 7);
    EXPECT_STREQ(lido, "@S3L *\n");
    ::close(leitor);
}

TEST_F(ArquivoRegistroTest, RecusaSemEsperar) {
    const fs::path fifo = pasta_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path solta = pasta_ / "solta.txt";
    // The target name is never created, so the link dangles.
    fs::create_symlink(pasta_ / "de_outro.txt", solta);
    const struct {
        fs::path caminho;
        const char* erro;
    } casos[] = {
        {fifo, "É um pipe (FIFO) que ninguém está lendo."},
        {pasta_, "É uma pasta, não um arquivo."},
        {solta, "É uma ligação simbólica para um arquivo que não existe."},
        {pasta_ / "falta" / "r.txt", "Arquivo ou pasta inexistente."},
    };
    for (const auto& c : casos) {
        // A FIFO with no reader is the case that could block, so every case goes through the
        // deadline.
        const ArquivoRegistro r = abre_com_prazo(c.caminho);
        EXPECT_FALSE(r.aberto()) << c.caminho;
        EXPECT_EQ(r.erro(), c.erro) << c.caminho;
    }
    // The symlink made nothing where it points.
    EXPECT_FALSE(fs::exists(pasta_ / "de_outro.txt"));
}

}  // namespace
}  // namespace zelvo::plataforma
