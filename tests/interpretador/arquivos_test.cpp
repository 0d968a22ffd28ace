// Data file and printing statements inside runs: the errors and the lines they are reported at,
// and what a run closes or hands over however it ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "interpretador/interpretador.h"
#include "plataforma/codificacao.h"
#include "plataforma/impressora.h"
#include "plataforma/memoria/superficies_memoria.h"
#include "tests/apoio/execucao_teste.h"

namespace zelvo {
namespace {

namespace fs = std::filesystem;

// Records what reaches the printer.
struct ImpressoraRegistro : plataforma::Impressora {
    // Each call appends its text or a bracketed tag to saida, so one string shows the order of
    // everything sent to the printer.
    void escreve(std::string_view texto) override { saida += texto; }
    void fim_de_linha() override { saida += "\n"; }
    void nova_pagina() override { saida += "<pagina>"; }
    void fim_documento() override { saida += "<fim>"; }
    void define_cor(plataforma::Cor c) override {
        saida += "<cor " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ">";
    }
    void define_tamanho(int pontos) override { saida += "<tamanho " + std::to_string(pontos) + ">"; }
    std::string saida;
};


// Descriptors of this process open on `arquivo`.
int abertos(const fs::path& arquivo) {
    // Each entry of /proc/self/fd is a link to what one descriptor holds open, compared here with
    // the canonical path, which is why SetUp resolves pasta_. Entries that cannot be read are
    // skipped.
    int n = 0;
    std::error_code erro;
    for (const auto& fd : fs::directory_iterator("/proc/self/fd", erro)) {
        const fs::path alvo = fs::read_symlink(fd.path(), erro);
        // read_symlink clears erro on success, so a failure on one entry does not hide the entries
        // after it.
        if (!erro && alvo == arquivo) ++n;
    }
    return n;
}

class Execucao : public ::testing::Test {
protected:
    // The folder name joins the process id and the test name so test processes and tests never
    // share files. It is cleared first so leftovers cannot change results, and made canonical so
    // paths match the links under /proc/self/fd.
    void SetUp() override {
        // The recording printer is set on the host before any run; the last test clears it to see
        // runs without one.
        hospedeiro_.impressora_da_execucao = &impressora_;
        pasta_ = fs::temp_directory_path() / ("zelvo_exec_arquivos_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(pasta_);
        fs::create_directories(pasta_);
        pasta_ = fs::canonical(pasta_);
    }
    void TearDown() override { fs::remove_all(pasta_); }

    std::unique_ptr<Interpretador> roda(const std::string& programa) {
        // The program is written in UTF-8 and converted to Windows-1252 before loading, with
        // pasta_ as its folder. The tests read espera() right after inicia to see where the run
        // stopped.
        auto i = std::make_unique<Interpretador>(superficies_, hospedeiro_, gerador_);
        i->define_programa(plataforma::utf8_para_cp1252(programa), pasta_);
        i->inicia();
        return i;
    }
    // The report's error label is turned back into UTF-8 so it compares with the UTF-8 literals.
    std::string erro() const { return plataforma::cp1252_para_utf8(hospedeiro_.relatorio.rotulo_erro()); }

    fs::path pasta_;
    plataforma::SuperficiesMemoria superficies_;
    ImpressoraRegistro impressora_;
    teste::HospedeiroTeste hospedeiro_;
    // A fixed seed keeps any random values the same from run to run.
    GeradorAleatorio gerador_{1};
};

constexpr const char* declaracao =
    "ROTINA\r\nDECLARE ARQUIVO(LISTA.DAT) CHAVE(K)\r\nREGISTRO(K NUMERICO [3]\r\nV CARACTER [5])\r\n";

TEST_F(Execucao, ErrosNaLinhaQueOsCausa) {
    struct Caso {
        std::string corpo;  // after the declaration, which ends on line 4
        int linha;
        std::string erro;
    };
    const Caso casos[] = {
        {"ABRA OUTRO.DAT\r\n", 5, "ERRO : Arquivo nao declarado: OUTRO.DAT"},
        {"ABRA LISTA.DAT\r\nABRA LISTA.DAT\r\n", 6, "ERRO : Arquivo já está aberto: LISTA.DAT"},
        {"LEIA PROXIMO REGISTRO LISTA.DAT\r\n", 5, "ERRO : Arquivo não está aberto: LISTA.DAT"},
        {"ABRA LISTA.DAT\r\nFECHE LISTA.DAT\r\nLEIA ITEM[K] LISTA.DAT\r\n", 7, "ERRO : Arquivo não está aberto: LISTA.DAT"},
        {"ABRA LISTA.DAT\r\nLEIA ITEM[] LISTA.DAT\r\n", 6, "ERRO : Erro de leitura no arquivo: "},
        {"ABRA LISTA.DAT\r\nLEIA REGISTRO LISTA.DAT\r\n", 6, "ERRO : Erro de leitura no arquivo: "},
        {"ABRA LISTA.DAT\r\nLEIA PROXIMO REGISTRO OUTRO\r\n", 6, "ERRO : Erro de leitura no arquivo: "},
        {"TOPO OUTRO\r\n", 5, "ERRO : Erro de leitura no arquivo: "},
        {"TOPO LISTA.DAT\r\n", 5, "ERRO : Arquivo não está aberto: LISTA.DAT"},
        {"FECHE OUTRO\r\n", 5, "ERRO : Erro de leitura no arquivo: "},
        {"ABRA LISTA.DAT\r\nGRAVE K LISTA.DAT\r\n", 6, "ERRO : Erro de gravação do arquivo: "},
        {"ABRA LISTA.DAT\r\nGRAVE ITEM[K] OUTRO\r\n", 6, "ERRO : Erro de gravação do arquivo: "},
        {"GRAVE ITEM[K] LISTA.DAT\r\n", 5, "ERRO : Arquivo não está aberto: LISTA.DAT"},
        {"ABRA LISTA.DAT\r\nAPAGUE ITEM[K LISTA.DAT\r\n", 6, "ERRO : Erro de leitura no arquivo: "},
        {"ABRA LISTA.DAT\r\nGRAVE ITEM[Z] LISTA.DAT\r\n", 6, "ERRO : Variável não declarada: Z"},
        {"DECLARE ARQUIVO(B) CHAVE(A)\r\nREGISTRO(A NUMERICO [3]\r\nV CARACTER [2])\r\n", 7,
         "ERRO : Variável não permitida ou já existente: V"},
        {"DECLARE ARQUIVO(B) CHAVE(A)\r\nREGISTRO(A NUMERICO [3]\r\nW INTEIRO [2])\r\n", 7,
         "ERRO : Erro na declaração do arquivo: Tipo do campo"},
        {"DECLARE ARQUIVO(B) CHAVE(A)\r\nREGISTRO(A NUMERICO [3]\r\nW CARACTER [2])\r\nDECLARE ARQUIVO(C) CHAVE(C1)\r\n"
         "REGISTRO(C1 NUMERICO [3])\r\nDECLARE ARQUIVO(D) CHAVE(A)\r\n", 10, "ERRO : Excesso de arquivos declarados."},
        {"ESCREVA \"1\"\r\nDECLARE ARQUIVO(B) CHAVE(A)\r\n", 6, "ERRO : Declaração de variável em local errado."},
    };
    for (const Caso& c : casos) {
        // The report is cleared so a case cannot pass on the line or message of the case before
        // it.
        hospedeiro_.relatorio = {};
        auto i = roda(plataforma::cp1252_para_utf8(declaracao) + c.corpo + "FIMROTINA\r\n");
        EXPECT_EQ(i->espera(), Espera::Erro) << c.corpo;
        EXPECT_EQ(hospedeiro_.relatorio.numero_linha, c.linha) << c.corpo;
        EXPECT_EQ(erro(), c.erro) << c.corpo;
        // Whatever the error, the run must not leave LISTA.DAT open.
        EXPECT_EQ(abertos(pasta_ / "LISTA.DAT"), 0) << c.corpo;
    }
}

TEST_F(Execucao, FecheMarcaFimDeArquivo) {
    // FECHE leaves FDA true, so "fda" is written and its first letter lands on the screen at 1,1.
    auto i = roda(std::string(declaracao) +
                  "ABRA LISTA.DAT\r\nFECHE LISTA.DAT\r\nSE FDA ENTAO\r\nESCREVA \"fda\"\r\nFIMSE\r\nFIMROTINA\r\n");
    EXPECT_NE(i->espera(), Espera::Erro) << erro();
    EXPECT_EQ(superficies_.tela.caractere(1, 1), 'f');
}

TEST_F(Execucao, ArquivosFechadosQualquerQueSejaOFim) {
    const fs::path dados = pasta_ / "LISTA.DAT";
    const std::string abre_e_grava = std::string(declaracao) + "ABRA LISTA.DAT\r\nK = 1\r\nGRAVE ITEM[K] LISTA.DAT\r\n";

    // FIMROTINA: the end panel is up and the file is still open; OK closes it.
    auto fim = roda(abre_e_grava + "FIMROTINA\r\n");
    ASSERT_EQ(fim->espera(), Espera::PainelFim);
    // confirma_fim stands for pressing OK on the end panel.
    fim->confirma_fim();
    EXPECT_EQ(abertos(dados), 0);

    // Destroying a run that still shows its end panel (a host that never pressed OK).
    fim = roda(abre_e_grava + "FIMROTINA\r\n");
    fim.reset();
    EXPECT_EQ(abertos(dados), 0);

    // The window closes while the program waits for a key.
    auto pausa = roda(abre_e_grava + "PAUSA\r\nFIMROTINA\r\n");
    ASSERT_EQ(pausa->espera(), Espera::Tecla);
    // While paused, the file is held by exactly one descriptor until abandona.
    EXPECT_EQ(abertos(dados), 1);
    pausa->abandona();
    EXPECT_EQ(abertos(dados), 0);

    // CHAME loads another program: the files of the first one are closed.
    std::ofstream(pasta_ / "OUTRO.ALG") << "ROTINA\r\nPAUSA\r\nFIMROTINA\r\n";
    // OUTRO.ALG is written upper-case but called in lower case. Its PAUSA shows the call went
    // through, since the Tecla wait comes from the called program.
    auto chame = roda(abre_e_grava + "CHAME outro.alg\r\nFIMROTINA\r\n");
    ASSERT_EQ(chame->espera(), Espera::Tecla);
    EXPECT_NE(chame->espera(), Espera::Erro) << erro();
    EXPECT_EQ(abertos(dados), 0);
}

TEST_F(Execucao, ChameSoDeArquivoComum) {
    // A FIFO nobody writes to, a device, or a program with a character Windows-1252 cannot hold:
    // error 70 at once, never a wait.
    ASSERT_EQ(::mkfifo((pasta_ / "FIFO.ALG").c_str(), 0600), 0);
    // Each of the three names gives the same message as a missing program, naming the file as
    // written.
    fs::create_symlink("/dev/zero", pasta_ / "ZERO.ALG");
    std::ofstream(pasta_ / "SETA.ALG") << "ROTINA\r\nESCREVA \"\xE2\x86\x92\"\r\nFIMROTINA\r\n";
    for (const char* nome : {"FIFO.ALG", "ZERO.ALG", "SETA.ALG"}) {
        auto chame = roda(std::string("ROTINA\r\nCHAME ") + nome + "\r\nFIMROTINA\r\n");
        EXPECT_EQ(chame->espera(), Espera::Erro) << nome;
        EXPECT_EQ(erro(), std::string("ERRO : Algoritmo não encontrado: ") + nome);
    }
}

TEST_F(Execucao, ImpressaoEntregueNoFimDaExecucao) {
    // Runs the body after declaring A, ends it with confirma_fim so the document is delivered, and
    // returns what the printer got; saida is cleared first so each call sees only its own run.
    const auto impresso = [&](const std::string& corpo) {
        impressora_.saida.clear();
        auto i = roda("ROTINA\r\nDECLARE A NUMERICO\r\n" + corpo + "FIMROTINA\r\n");
        i->confirma_fim();
        return impressora_.saida;
    };
    // The run sets black first; a document not ended by IMPFIM is ended when the run ends.
    EXPECT_EQ(impresso("A = 2\r\nIMPRIMA \"x\", A*2\r\n"), "<cor 0,0,0>x4 \n<fim>");
    // Each IMPRIMA line ends with a blank and a line end, and its items follow one another with
    // nothing between, as "x" then 4.
    EXPECT_EQ(impresso("IMPRIMA \"1\"\r\nIMPFIM\r\n"), "<cor 0,0,0>1 \n<fim>");
    // A bare number is not an expression: it is looked up as a name.
    EXPECT_EQ(impresso("IMPRIMA 1\r\n"), "<cor 0,0,0><fim>");
    // The failed run still opened a document and ended it, so only the colour and end tags reached
    // the printer.
    EXPECT_EQ(erro(), "ERRO : Variável não declarada: 1");
    // IMPCOR takes a lower-case colour name, and each setting and the page break reach the printer
    // as separate tags, in statement order.
    EXPECT_EQ(impresso("IMPCOR azul\r\nIMPLETRA 2.5\r\nPULAPAGINA\r\n"),
              "<cor 0,0,0><cor 0,69,245><tamanho 5><pagina><fim>");
    // A signed number prints as a value, unlike the bare 1. The later error on X still lets the
    // line printed before it reach the printer and the document end.
    EXPECT_EQ(impresso("IMPRIMA -1\r\nX = 1\r\n"), "<cor 0,0,0>-1 \n<fim>");
    EXPECT_EQ(erro(), "ERRO : Variável não declarada: X");

    // With no printer on the host, each printing statement fails with the run-time error and no
    // detail.
    hospedeiro_.impressora_da_execucao = nullptr;
    for (const char* comando : {"IMPRIMA 1", "PULAPAGINA", "IMPFIM", "IMPCOR PRETO", "IMPLETRA 10"}) {
        auto i = roda(std::string("ROTINA\r\n") + comando + "\r\nFIMROTINA\r\n");
        EXPECT_EQ(erro(), "ERRO : Erro de Run-Time.") << comando;
    }
}

}  // namespace
}  // namespace zelvo
