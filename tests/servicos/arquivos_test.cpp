// Data files: the record layout and bytes, the key comparison, the declaration's errors, and
// files that are damaged, not files at all, or on a disk that fills up.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "expressoes/contexto.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "servicos/arquivos_dados.h"
#include "servicos/registro.h"

namespace zelvo {
namespace {

namespace fs = std::filesystem;

// codigo 0 with an empty detalhe means no ErroExecucao was thrown.
struct Falha {
    int codigo = 0;
    std::string detalhe;
};

// Only ErroExecucao is caught and turned into a Falha; any other exception escapes and fails the
// test.
Falha falha_de(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErroExecucao& e) {
        return {e.codigo, e.detalhe};
    }
    return {};
}

// A declaration whose record lines come from `linhas`; counts how many were taken.
struct Declaracao {
    Contexto contexto;
    ArquivosDados arquivos;
    int linhas_tomadas = 0;

    // arquivos.declara pulls record lines through the callback one call at a time. Calls past the
    // end of linhas get an empty string, and they still count, which shows how far the declaration
    // read.
    Falha declara(const std::string& argumento, const std::vector<std::string>& linhas) {
        linhas_tomadas = 0;
        return falha_de([&] {
            arquivos.declara(contexto, argumento, [&] {
                // The post-increment means i is the index of the line being handed out now.
                const auto i = static_cast<std::size_t>(linhas_tomadas++);
                return i < linhas.size() ? linhas[i] : std::string();
            });
        });
    }
};

std::string le_bytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(Registro, CamposEBytes) {
    const std::pair<std::pair<const char*, int>, const char*> campos[] = {
        {{"joao", 6}, "joao  "}, {{"", 3}, "   "}, {{"abcdef", 4}, "abcd"}, {{" 42", 4}, " 42 "}, {{"-.25", 4}, "-.25"},
    };
    // campo_ajustado pads on the right with spaces or cuts to the width: "joao" at 6 gives "joao
    // ", and "abcdef" at 4 gives "abcd".
    for (const auto& [entrada, esperado] : campos)
        EXPECT_EQ(campo_ajustado(entrada.first, entrada.second), esperado) << entrada.first;
    // The count bytes are little-endian and count what follows them.
    EXPECT_EQ(bytes_do_registro(std::string(81, 'x')).substr(0, 2), std::string("\x51\x00", 2));
    EXPECT_EQ(bytes_do_registro(std::string(300, 'x')).substr(0, 2), std::string("\x2c\x01", 2));
}

TEST(Registro, DeclaracaoDeVariasLinhas) {
    Declaracao d;
    const Falha f = d.declara("ARQUIVO(clientes.dat) CHAVE(NOME)",
                              {"REGISTRO(CODIGO NUMERICO [4]", "  nome caractere [35]", "ENDERECO CARACTERE [40])",
                               "ESCREVA X"});
    ASSERT_EQ(f.codigo, 0) << f.detalhe;
    // Reading stops at the line holding ")", so the fourth line, "ESCREVA X", is left for the
    // program.
    EXPECT_EQ(d.linhas_tomadas, 3);
    const LeiauteRegistro& l = d.arquivos.leiaute(1);
    EXPECT_EQ(l.nome, "CLIENTES.DAT");
    // The three fields take 4 + 35 + 40 = 79 bytes, and the record size is four more. A LISTA.DAT
    // record likewise takes 3 + 5 field bytes and is written as 12 bytes: two count bytes, the
    // fields, and CR LF.
    EXPECT_EQ(l.tamanho_registro, 83);
    // The key NOME starts at position 5, right after the 4-byte CODIGO. It was declared in lower
    // case and still matches CHAVE(NOME).
    EXPECT_EQ(l.posicao_chave, 5);
    EXPECT_EQ(l.tamanho_chave, 35);
    EXPECT_EQ(l.campos[1].tipo, 2);
    // Each field is a variable of its type.
    EXPECT_NE(d.contexto.variaveis.procura_numerica("CODIGO"), 0);
    EXPECT_NE(d.contexto.variaveis.procura_caractere("ENDERECO"), 0);
}

TEST(Registro, ChaveConfere) {
    LeiauteRegistro l;
    // Positions count from 1: in "xx 7   yy" the key is the five bytes " 7   ".
    l.posicao_chave = 3;
    l.tamanho_chave = 5;
    struct Caso {
        const char* texto;
        int tipo;
        const char* chave;
        std::optional<bool> esperado;
    };
    // Numeric keys compare by value, so "7.00" matches 7, blanks match 0, and "-.5" matches -0.5.
    // "1x" cannot be read and gives no answer. Text keys ignore case and surrounding spaces,
    // including the Windows-1252 accented letters 0xE3 and 0xC3.
    const Caso casos[] = {
        {"xx 7   yy", 1, "7", true},         {"xx7.00 yy", 1, "7", true},
        {"xx 8   yy", 1, "7", false},        {"xx     yy", 1, "0", true},
        {"xx-.5  yy", 1, "-0.5", true},      {"xx1x   yy", 1, "1", std::nullopt},
        {"xxana  yy", 2, "ANA", true},       {"xx ANA yy", 2, "ANA", true},
        {"xxanab yy", 2, "ANA", false},      {"xxjo\xe3o yy", 2, "JO\xc3O", true},
    };
    for (const Caso& c : casos) {
        ValorChave chave;
        chave.tipo = c.tipo;
        // de_texto returns an optional; each literal in the table is a valid number.
        if (c.tipo == 1) chave.numero = *Decimal::de_texto(c.chave);
        else chave.texto = c.chave;
        EXPECT_EQ(chave_confere(l, c.texto, chave), c.esperado) << c.texto;
    }
}

TEST(Registro, ErrosDaDeclaracao) {
    struct Caso {
        const char* argumento;
        std::vector<std::string> linhas;
        int codigo;
        std::string detalhe;
        int linhas_tomadas;
    };
    // The detail contains an accented letter, so the expected text is built with _cp, the same way
    // as the other accented texts here.
    const std::string campo_invalido(std::string("Campo inválido"_cp));
    // Code 56 carries the part of the declaration that failed, and linhas_tomadas shows whether
    // the error was found before any record line was read. 61 names a key that is not a field. 8
    // names a field for SENO and for a second A. NUMERICO [1], CARACTER [0] and CARACTER [81] are
    // out of range.
    const Caso casos[] = {
        {"ARQUIVO() CHAVE(A)", {}, 56, "Nome", 0},
        // The name runs to the first ")": here it swallows the key.
        {"ARQUIVO(X.DAT CHAVE(A)", {}, 56, "CHAVE", 0},
        {"ARQUIVO(X.DAT) CLAVE(A)", {}, 56, "CHAVE", 0},
        {"ARQUIVO(X.DAT) CHAVE( )", {}, 56, "CHAVE", 0},
        {"ARQUIVO(X.DAT) CHAVE(A)", {"A NUMERICO [4])"}, 56, "REGISTRO", 1},
        {"ARQUIVO(X.DAT) CHAVE(A)", {"REGISTRO(A)"}, 56, campo_invalido, 1},
        {"ARQUIVO(X.DAT) CHAVE(A)", {"REGISTRO(A INTEIRO [4])"}, 56, "Tipo do campo", 1},
        {"ARQUIVO(X.DAT) CHAVE(A)", {"REGISTRO(A NUMERICO 4)"}, 56, "Tamanho do campo", 1},
        {"ARQUIVO(X.DAT) CHAVE(A)", {"REGISTRO(A NUMERICO [1])"}, 56, "Tamanho do campo", 1},
        {"ARQUIVO(X.DAT) CHAVE(A)", {"REGISTRO(A CARACTER [81])"}, 56, "Tamanho do campo", 1},
        {"ARQUIVO(X.DAT) CHAVE(A)", {"REGISTRO(A CARACTER [0])"}, 56, "Tamanho do campo", 1},
        {"ARQUIVO(X.DAT) CHAVE(A)", {"REGISTRO(A CARACTER [8"}, 56, "Tamanho do campo", 1},
        // The record ends at the first line holding ")": an unclosed list runs into the next line.
        {"ARQUIVO(X.DAT) CHAVE(A)", {"REGISTRO(A CARACTER [8]", "ESCREVA"}, 56, campo_invalido, 2},
        {"ARQUIVO(X.DAT) CHAVE(B)", {"REGISTRO(A CARACTER [8])"}, 61, "B", 1},
        {"ARQUIVO(X.DAT) CHAVE(A)", {"REGISTRO(A CARACTER [8]", "SENO NUMERICO [3])"}, 8, "SENO", 2},
        {"ARQUIVO(X.DAT) CHAVE(A)", {"REGISTRO(A CARACTER [8]", "A NUMERICO [3])"}, 8, "A", 2},
    };
    for (const Caso& c : casos) {
        // A fresh Declaracao for each case keeps declared variables and the count of files from
        // carrying over.
        Declaracao d;
        const Falha f = d.declara(c.argumento, c.linhas);
        EXPECT_EQ(f.codigo, c.codigo) << c.argumento << " / " << (c.linhas.empty() ? "" : c.linhas[0]);
        EXPECT_EQ(f.detalhe, c.detalhe) << c.argumento;
        EXPECT_EQ(d.linhas_tomadas, c.linhas_tomadas) << c.argumento;
    }
    // Ten fields fit, an eleventh does not; a fourth file does not either.
    std::vector<std::string> onze{"REGISTRO(C1 NUMERICO [2]"};
    // Fields C2 to C11 are added one per line, with the closing ")" only on C11, giving eleven
    // fields in all.
    for (int i = 2; i <= 11; ++i) onze.push_back("C" + std::to_string(i) + " NUMERICO [2]" + (i == 11 ? ")" : ""));
    Declaracao d;
    EXPECT_EQ(d.declara("ARQUIVO(X.DAT) CHAVE(C1)", onze).detalhe, "Excesso de campos");
    Declaracao tres;
    // All three declarations share one ArquivosDados, so the fourth, D, is refused with code 55.
    for (const char* nome : {"A", "B", "C"})
        ASSERT_EQ(tres.declara(std::string("ARQUIVO(") + nome + ") CHAVE(" + nome + ")",
                               {std::string("REGISTRO(") + nome + " NUMERICO [3])"}).codigo, 0);
    EXPECT_EQ(tres.declara("ARQUIVO(D) CHAVE(D)", {"REGISTRO(D NUMERICO [3])"}).codigo, 55);
}

// A run's files in a folder of their own.
class ArquivosEmDisco : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name joins the pid in the folder name, so each test starts in an empty folder
        // of its own.
        pasta_ = fs::temp_directory_path() / ("zelvo_arquivos_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(pasta_);
        fs::create_directories(pasta_);
        d.arquivos.define_pasta(pasta_);
        // Every test in this fixture starts with LISTA.DAT declared: K is a 3-byte numeric key and
        // V a 5-byte character field, for 12-byte records.
        ASSERT_EQ(d.declara("ARQUIVO(LISTA.DAT) CHAVE(K)", {"REGISTRO(K NUMERICO [3]", "V CARACTER [5])"}).codigo, 0);
    }
    void TearDown() override {
        // Open files are closed before the folder is removed.
        d.arquivos.fecha_todos();
        fs::remove_all(pasta_);
    }
    void atribui(int k, const std::string& v) {
        auto& t = d.contexto.variaveis;
        // The index returned by procura_* selects the variable's slot in its value table.
        t.valores_numericas[static_cast<std::size_t>(t.procura_numerica("K"))] = Decimal::de_inteiro(k);
        t.valores_caracteres[static_cast<std::size_t>(t.procura_caractere("V"))] = v;
    }
    Falha grava(int k, const std::string& v) {
        atribui(k, v);
        // Writes the record keyed by the current K, with V as its contents.
        return falha_de([&] { d.arquivos.grave(d.contexto, "ITEM[K] LISTA.DAT"); });
    }
    std::string v() {
        auto& t = d.contexto.variaveis;
        return t.valores_caracteres[static_cast<std::size_t>(t.procura_caractere("V"))];
    }

    fs::path pasta_;
    Declaracao d;
};

TEST_F(ArquivosEmDisco, OQueNaoEArquivoComumNaoAbre) {
    // A folder, a FIFO (which must not hang the run) and a device in the file's place.
    fs::create_directory(pasta_ / "LISTA.DAT");
    // Code 58 refuses anything that is not a regular file; the FIFO case also shows that the open
    // returns rather than waiting for a writer.
    EXPECT_EQ(falha_de([&] { d.arquivos.abra("LISTA.DAT"); }).codigo, 58);
    fs::remove(pasta_ / "LISTA.DAT");
    ASSERT_EQ(::mkfifo((pasta_ / "LISTA.DAT").c_str(), 0600), 0);
    const Falha fifo = falha_de([&] { d.arquivos.abra("LISTA.DAT"); });
    EXPECT_EQ(fifo.codigo, 58);
    EXPECT_EQ(fifo.detalhe, "LISTA.DAT");
    fs::remove(pasta_ / "LISTA.DAT");
    // The link is followed, so what is checked is the device it points to.
    fs::create_symlink("/dev/null", pasta_ / "LISTA.DAT");
    EXPECT_EQ(falha_de([&] { d.arquivos.abra("LISTA.DAT"); }).codigo, 58);
}

TEST_F(ArquivosEmDisco, NomeSemDiferencaDeCaixaEPastaAusente) {
    // The 12 bytes are a count of 10, the key " 1 ", "um   " and CR LF. V reads back as "um",
    // without its trailing spaces.
    std::ofstream(pasta_ / "lista.dat", std::ios::binary) << std::string("\x0a\x00 1 um   \r\n", 12);
    ASSERT_EQ(falha_de([&] { d.arquivos.abra("LISTA.DAT"); }).codigo, 0);
    ASSERT_EQ(falha_de([&] { d.arquivos.leia(d.contexto, "PROXIMO REGISTRO LISTA.DAT"); }).codigo, 0);
    EXPECT_EQ(v(), "um");
    int entradas = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(pasta_)) ++entradas;
    // The open found lista.dat despite the different case and created no second file.
    EXPECT_EQ(entradas, 1);  // no LISTA.DAT beside lista.dat

    Declaracao outra;
    outra.arquivos.define_pasta(pasta_);
    // The backslash acts as a folder separator. With no NAO folder the open fails with 58, and the
    // detail keeps the name as it was written.
    ASSERT_EQ(outra.declara("ARQUIVO(NAO\\HA.DAT) CHAVE(A)", {"REGISTRO(A NUMERICO [3])"}).codigo, 0);
    const Falha f = falha_de([&] { outra.arquivos.abra("NAO\\HA.DAT"); });
    EXPECT_EQ(f.codigo, 58);
    EXPECT_EQ(f.detalhe, "NAO\\HA.DAT");
}

TEST_F(ArquivosEmDisco, NomeAcentuadoEmUtf8NoDiscoEMaiusculasAcentuadas) {
    Declaracao outra;
    outra.arquivos.define_pasta(pasta_);
    const std::string nome(std::string("AÇÃO.DAT"_cp));
    ASSERT_EQ(outra.declara("ARQUIVO(" + nome + ") CHAVE(A)", {"REGISTRO(A NUMERICO [3])"}).codigo, 0);
    ASSERT_EQ(falha_de([&] { outra.arquivos.abra(nome); }).codigo, 0);
    EXPECT_TRUE(fs::exists(pasta_ / "AÇÃO.DAT"));
    outra.arquivos.fecha_todos();

    // An existing name that differs in the case of its accented letters is the same file.
    fs::rename(pasta_ / "AÇÃO.DAT", pasta_ / "ação.dat");
    Declaracao terceira;
    terceira.arquivos.define_pasta(pasta_);
    ASSERT_EQ(terceira.declara("ARQUIVO(" + nome + ") CHAVE(A)", {"REGISTRO(A NUMERICO [3])"}).codigo, 0);
    ASSERT_EQ(falha_de([&] { terceira.arquivos.abra(nome); }).codigo, 0);
    EXPECT_FALSE(fs::exists(pasta_ / "AÇÃO.DAT"));
}

TEST_F(ArquivosEmDisco, CampoNumericoDanificadoELeituraDeRegistroParcial) {
    // Record 2 holds letters in its numeric key; a partial third record follows.
    std::ofstream(pasta_ / "LISTA.DAT", std::ios::binary)
        << std::string("\x0a\x00 1 um   \r\n\x0a\x00xyzdois \r\n\x0a\x00 3", 28);
    ASSERT_EQ(falha_de([&] { d.arquivos.abra("LISTA.DAT"); }).codigo, 0);
    ASSERT_EQ(falha_de([&] { d.arquivos.leia(d.contexto, "PROXIMO REGISTRO LISTA.DAT"); }).codigo, 0);
    // "xyz" starts with a letter: the number reader makes it 0, as the language reads such text.
    ASSERT_EQ(falha_de([&] { d.arquivos.leia(d.contexto, "PROXIMO REGISTRO LISTA.DAT"); }).codigo, 0);
    EXPECT_EQ(v(), "dois");
    ASSERT_EQ(falha_de([&] { d.arquivos.leia(d.contexto, "PROXIMO REGISTRO LISTA.DAT"); }).codigo, 0);
    // The 4-byte tail is not read as a record: the third read sets fim_de_arquivo instead of
    // failing.
    EXPECT_TRUE(d.contexto.fim_de_arquivo);

    // A key that starts with a digit and then holds a letter is refused with 63, unlike "xyz",
    // which reads as 0.
    std::ofstream(pasta_ / "LISTA.DAT", std::ios::binary) << std::string("\x0a\x00" "1x " "um   \r\n", 12);
    const Falha f = falha_de([&] { d.arquivos.leia(d.contexto, "PROXIMO REGISTRO LISTA.DAT"); });
    EXPECT_EQ(f.codigo, 63);
    EXPECT_EQ(f.detalhe, "LISTA.DAT");
}

TEST_F(ArquivosEmDisco, DiscoCheioNaoDeixaRegistroPelaMetade) {
    ASSERT_EQ(falha_de([&] { d.arquivos.abra("LISTA.DAT"); }).codigo, 0);
    ASSERT_EQ(grava(1, "um").codigo, 0);
    ASSERT_EQ(grava(2, "dois").codigo, 0);
    ASSERT_EQ(grava(3, "tres").codigo, 0);
    // Three 12-byte records make 36 bytes.
    const std::string antes = le_bytes(pasta_ / "LISTA.DAT");

    // A file size limit stands in for a full disk: writes past it fail part-way.
    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with an error instead of killing the
    // test process.
    const auto anterior = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = original;
    // A 42-byte limit lets the fourth record write only 6 of its 12 bytes, so the write fails
    // part-way.
    limite.rlim_cur = 42;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    const Falha cheio = grava(4, "quat");
    // 20 bytes is less than the 24 that the two remaining records need, so the deletion cannot
    // complete its write.
    limite.rlim_cur = 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    atribui(2, "");
    const Falha apague = falha_de([&] { d.arquivos.apague(d.contexto, "ITEM[K] LISTA.DAT"); });
    ::setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, anterior);

    EXPECT_EQ(cheio.codigo, 60);
    EXPECT_EQ(cheio.detalhe, "LISTA.DAT");
    EXPECT_EQ(apague.codigo, 63);
    EXPECT_EQ(apague.detalhe, "LISTA.DAT");
    // The file is as it was: whole records, no piece of the fourth; no scratch file is left.
    EXPECT_EQ(le_bytes(pasta_ / "LISTA.DAT"), antes);
    int entradas = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(pasta_)) ++entradas;
    // The only entry is LISTA.DAT: no scratch copy was left behind by either failure.
    EXPECT_EQ(entradas, 1);
}

TEST_F(ArquivosEmDisco, SobraDeApagueInterrompidoSomeNaAbertura) {
    // A scratch file of a process that no longer runs (pid 0x7ffffff0 is never in use) goes;
    // one of this running process stays, since a replacement may be under way.
    const fs::path morta = pasta_ / ".LISTA.DAT.zelvo-2147483632-abcdef";
    // Scratch names follow the pattern "." + file name + ".zelvo-" + pid + "-" + suffix. Opening
    // the file removes only those whose pid is not running.
    const fs::path viva = pasta_ / (".LISTA.DAT.zelvo-" + std::to_string(::getpid()) + "-abcdef");
    std::ofstream(morta) << "x";
    std::ofstream(viva) << "x";
    ASSERT_EQ(falha_de([&] { d.arquivos.abra("LISTA.DAT"); }).codigo, 0);
    EXPECT_FALSE(fs::exists(morta));
    EXPECT_TRUE(fs::exists(viva));
}

}  // namespace
}  // namespace zelvo
