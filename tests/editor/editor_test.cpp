// Caret position, command line, find and replace steps, and the file state of the editor.
#include <gtest/gtest.h>

#include "editor/estado_editor.h"
#include "editor/linha_de_comando.h"
#include "editor/localizador.h"
#include "editor/posicao_cursor.h"
#include "editor/substituidor.h"
#include "expressoes/texto.h"

namespace zelvo::editor {
namespace {

TEST(PosicaoCursor, TextoDoStatus) {
    EXPECT_EQ(texto_status({3, 1}), " Linha:  3 / Coluna: 1");
    EXPECT_EQ(texto_status({120, 45}), " Linha:  120 / Coluna: 45");
}

TEST(LinhaDeComando, UmCaminhoTalvezEntreAspas) {
    struct {
        const char* linha;
        LinhaDeComando esperada;
    } casos[] = {
        {"", {"", "/opt/zelvo/exemplos/", "SemNome.ALG", false}},
        {"   ", {"", "/opt/zelvo/exemplos/", "SemNome.ALG", false}},
        {"\"/home/ana/prog/Teste.alg\"", {"", "/home/ana/prog/", "Teste.alg", true}},
        {"/home/ana/prog/teste.alg", {"", "/home/ana/prog/", "teste.alg", true}},
        {"  \"/tmp/com espaço/a.alg\"  ", {"", "/tmp/com espaço/", "a.alg", true}},
        {"prog/b.ALG", {"", "/home/ana/prog/", "b.ALG", true}},
        {"../c.alg", {"", "/home/", "c.alg", true}},
        {"/d.alg", {"", "/", "d.alg", true}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(le_linha_de_comando(c.linha, "/home/ana", "/opt/zelvo/exemplos"), c.esperada) << c.linha;
}

TEST(Busca, SemDiferencaDeCaixa) {
    const std::string texto("Rotina\r\n   Escreva \"ação\"\r\n"_cp);
    EXPECT_EQ(busca(texto, "rot", 0), 0u);
    EXPECT_EQ(busca(texto, "escreva", 0), 11u);
    EXPECT_EQ(busca(texto, "AÇÃO"_cp, 0), 20u);
    EXPECT_EQ(busca(texto, "rot", 1), std::nullopt);
    EXPECT_EQ(busca(texto, "", 0), std::nullopt);
    EXPECT_EQ(busca(texto, "o", texto.size()), std::nullopt);
}

TEST(Localizador, PassosEVoltaAoInicio) {
    const std::string texto = "ab ab";
    std::size_t inicio_busca = 0;
    Localizador l;
    EXPECT_EQ(l.passo(texto, "AB", inicio_busca), 0u);
    EXPECT_TRUE(l.proximo());
    EXPECT_EQ(inicio_busca, 1u);
    EXPECT_EQ(l.passo(texto, "AB", inicio_busca), 3u);
    EXPECT_EQ(inicio_busca, 4u);
    // Past the last match: no message, still "Próximo", and the next click starts at the top.
    EXPECT_EQ(l.passo(texto, "AB", inicio_busca), std::nullopt);
    EXPECT_TRUE(l.proximo());
    EXPECT_TRUE(l.mensagem().empty());
    EXPECT_EQ(inicio_busca, 0u);
    EXPECT_EQ(l.passo(texto, "AB", inicio_busca), 0u);
}

TEST(Localizador, NadaEncontradoNaPrimeiraBusca) {
    std::size_t inicio_busca = 0;
    Localizador l;
    EXPECT_EQ(l.passo("abc", "x", inicio_busca), std::nullopt);
    EXPECT_FALSE(l.proximo());
    EXPECT_EQ(l.mensagem(), "Nenhuma ocorrência encontrada"_cp);
    EXPECT_EQ(inicio_busca, 0u);
}

TEST(Substituidor, BotaoSoDepoisDeAcharEUmaSubstituicao) {
    std::size_t inicio_busca = 0;
    Substituidor s;
    EXPECT_FALSE(s.mostra_substituir());
    EXPECT_EQ(s.passo("x ab", "ab", inicio_busca), 2u);
    EXPECT_TRUE(s.mostra_substituir());
    EXPECT_EQ(s.substitui(), 2u);
    EXPECT_FALSE(s.mostra_substituir());
    EXPECT_EQ(s.substitui(), std::nullopt);
    // The next search starts after the old match index, so "abab" replacing "ab" is found again.
    EXPECT_EQ(inicio_busca, 3u);
    EXPECT_EQ(s.passo("x abab", "ab", inicio_busca), 4u);
    // Past the last match: back to "Localizar", no message, the top of the text next.
    EXPECT_EQ(s.passo("x abab", "ab", inicio_busca), std::nullopt);
    EXPECT_FALSE(s.proximo());
    EXPECT_TRUE(s.mensagem().empty());
    EXPECT_FALSE(s.mostra_substituir());
    EXPECT_EQ(inicio_busca, 0u);
    EXPECT_EQ(s.passo("x abab", "zz", inicio_busca), std::nullopt);
    EXPECT_EQ(s.mensagem(), nenhuma_ocorrencia());
}

TEST(EstadoEditor, TitulosDeInicioNovoEAbrir) {
    // A new program lives in the student's data folder; Abrir still starts in the examples.
    EstadoEditor e(le_linha_de_comando("", "/home/ana", "/opt/zelvo/exemplos"), "/home/ana/Zelvo_Dados");
    EXPECT_EQ(e.titulo(), "Zelvo (/home/ana/Zelvo_Dados/SemNome.ALG)");
    EXPECT_EQ(e.pasta(), "/opt/zelvo/exemplos/");
    e.aberto("/home/ana/a.alg");
    EXPECT_EQ(e.titulo(), "Zelvo (/home/ana/a.alg)");
    e.novo();
    EXPECT_EQ(e.titulo(), "Zelvo (/home/ana/Zelvo_Dados/SemNome.ALG)");
    EXPECT_EQ(e.pasta(), "/opt/zelvo/exemplos/");
    EstadoEditor linha(le_linha_de_comando("\"/home/ana/b.alg\"", "/", "/x"), "/home/ana/Zelvo_Dados/");
    EXPECT_EQ(linha.titulo(), "Zelvo (/home/ana/b.alg)");
    EXPECT_TRUE(linha.arquivo_na_linha_de_comando());
}

TEST(EstadoEditor, TeclasQueMarcamOTextoAlterado) {
    EstadoEditor e(LinhaDeComando{}, "/tmp");
    for (const int navegacao : {33, 36, 37, 40, 113, 120}) {
        e.tecla_solta(navegacao, false);
        EXPECT_TRUE(e.arquivo_salvo()) << navegacao;
    }
    e.tecla_solta(17, false);  // Ctrl alone, after Ctrl+S
    EXPECT_TRUE(e.arquivo_salvo());
    e.tecla_solta(65, true);
    EXPECT_FALSE(e.arquivo_salvo());
    e.salvo("/tmp/a.alg");
    e.execucao_terminou();
    e.tecla_solta(13, false);  // the Enter that closed the end panel
    EXPECT_FALSE(e.execucao_encerrada());
    EXPECT_TRUE(e.arquivo_salvo());
    e.execucao_terminou();
    e.tecla_solta(65, true);  // a typed letter right after a run still counts
    EXPECT_FALSE(e.arquivo_salvo());
}

}  // namespace
}  // namespace zelvo::editor
