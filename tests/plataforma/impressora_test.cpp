// The printers: the text printer's file, ZELVO_IMPRESSORA's choice, the names of PDF documents.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "plataforma/memoria/impressora_texto.h"
#include "plataforma/qt/fabrica_impressora.h"
#include "plataforma/qt/impressora_qt.h"

namespace zelvo::plataforma {
namespace {

namespace fs = std::filesystem;

std::string le(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(ImpressoraTexto, PaginasDocumentosEMarcas) {
    const fs::path arquivo = fs::temp_directory_path() / ("zelvo_impressora_" + std::to_string(::getpid()) + ".txt");
    {
        ImpressoraTexto i(arquivo);
        // Nothing printed yet: no file.
        i.define_cor({1, 2, 3});
        i.fim_documento();
        EXPECT_FALSE(fs::exists(arquivo));
        i.escreve("a\xe7");  // Windows-1252 "aç"
        i.define_cor({1, 2, 3});  // the same colour again: no new mark
        i.escreve("b");
        i.nova_pagina();  // ends the open line
        i.nova_pagina();  // an empty page is not written
        i.define_tamanho(12);
        i.define_cor({});
        i.escreve("c");
        i.fim_de_linha();
        i.nova_pagina();
        i.fim_documento();  // no empty page at the end either
        i.escreve("d");
        i.fim_documento();
    }
    EXPECT_EQ(le(arquivo), "\x1b[cor 1 2 3]açb\n\f\x1b[cor 0 0 0]\x1b[tamanho 12]c\n\fd\n");
    fs::remove(arquivo);
}

TEST(ImpressoraTexto, NegritoSublinhadoPaisagemEImagem) {
    const fs::path arquivo = fs::temp_directory_path() / ("zelvo_impressora_estilo_" + std::to_string(::getpid()) + ".txt");
    {
        ImpressoraTexto i(arquivo);
        i.define_negrito(true);
        i.define_negrito(false);  // back as it was before any text: no mark
        i.escreve("a");
        i.define_negrito(true);
        i.define_sublinhado(true);
        i.escreve("b");
        i.define_negrito(false);
        i.escreve("c");  // a picture ends the open line and stands on a line of its own
        i.imprime_imagem({3, 2, std::vector<std::uint32_t>(6, 0xffffff)});
        i.fim_documento();
        i.define_paisagem(true);
        i.escreve("d");
        i.fim_documento();
    }
    EXPECT_EQ(le(arquivo),
              "a\x1b[negrito 1]\x1b[sublinhado 1]b\x1b[negrito 0]c\n\x1b[imagem 3 2]\n\f\x1b[paisagem]d\n");
    fs::remove(arquivo);
}

TEST(ImpressoraTexto, ArquivoQueNaoPodeSerCriado) {
    ImpressoraTexto i("/nao/existe/impressao.txt");
    EXPECT_THROW(i.escreve("x"), std::runtime_error);
}

TEST(FabricaImpressora, EscolhaPeloAmbiente) {
    ::setenv("ZELVO_IMPRESSORA", "/tmp/saida.TXT", 1);
    EXPECT_NE(dynamic_cast<ImpressoraTexto*>(cria_impressora(SemEscolha::Nenhuma).get()), nullptr);
    ::setenv("ZELVO_IMPRESSORA", "/tmp/saida.PDF", 1);
    EXPECT_NE(dynamic_cast<ImpressoraQt*>(cria_impressora(SemEscolha::Nenhuma).get()), nullptr);
    ::setenv("ZELVO_IMPRESSORA", "", 1);
    EXPECT_EQ(cria_impressora(SemEscolha::Nenhuma), nullptr);
    ::unsetenv("ZELVO_IMPRESSORA");
    EXPECT_EQ(cria_impressora(SemEscolha::Nenhuma), nullptr);
}

TEST(ImpressoraQt, ImagemSemPixelsNaoEImpressa) {
    const fs::path arquivo = fs::temp_directory_path() / ("zelvo_imagem_" + std::to_string(::getpid()) + ".pdf");
    ImpressoraQt i(QString::fromStdString(arquivo.string()));
    EXPECT_THROW(i.imprime_imagem({4, 4, std::vector<std::uint32_t>(3, 0)}), std::invalid_argument);
    EXPECT_THROW(i.imprime_imagem({}), std::invalid_argument);
    EXPECT_FALSE(fs::exists(arquivo));
}

TEST(ImpressoraQt, UmArquivoPorDocumento) {
    EXPECT_EQ(ImpressoraQt::arquivo_do_documento("/tmp/r.pdf", 1), "/tmp/r.pdf");
    EXPECT_EQ(ImpressoraQt::arquivo_do_documento("/tmp/r.pdf", 2), "/tmp/r-2.pdf");
    EXPECT_EQ(ImpressoraQt::arquivo_do_documento("/tmp/rel.final.pdf", 3), "/tmp/rel.final-3.pdf");
}

// Every document of one start of the program has a file of its own, whichever printer object
// wrote it (each run makes its own); whoever asked is told where each one went.
TEST(ImpressoraQt, DocumentosDaSessaoNaoSeSobrescrevem) {
    const fs::path pasta = fs::temp_directory_path() / ("zelvo_sessao_" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    const QString pdf = QString::fromStdString((pasta / "r.pdf").string());
    std::vector<std::string> gravados;
    const auto registra = [&gravados](const QString& arquivo) { gravados.push_back(arquivo.toStdString()); };
    {
        ImpressoraQt primeira(pdf, {}, registra);
        primeira.escreve("um");
        primeira.fim_documento();
        primeira.escreve("dois");
        primeira.fim_documento();
    }
    ImpressoraQt segunda(pdf, {}, registra);
    segunda.escreve("tres");
    segunda.fim_documento();
    const std::vector<std::string> esperados{(pasta / "r.pdf").string(), (pasta / "r-2.pdf").string(),
                                             (pasta / "r-3.pdf").string()};
    EXPECT_EQ(gravados, esperados);
    for (const auto& arquivo : esperados) EXPECT_GT(fs::file_size(arquivo), 0u) << arquivo;

    // Through the factory: ZELVO_IMPRESSORA's PDF is not a file made for want of a printer.
    ::setenv("ZELVO_IMPRESSORA", (pasta / "z.pdf").c_str(), 1);
    std::vector<DocumentoPdf> avisos;
    auto impressora = cria_impressora(SemEscolha::Nenhuma, {}, {},
                                      [&avisos](const DocumentoPdf& documento) { avisos.push_back(documento); });
    ::unsetenv("ZELVO_IMPRESSORA");
    impressora->escreve("x");
    impressora->fim_documento();
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].arquivo, (pasta / "z.pdf").string());
    EXPECT_FALSE(avisos[0].sem_impressora);
    fs::remove_all(pasta);
}

}  // namespace
}  // namespace zelvo::plataforma
