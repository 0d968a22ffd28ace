// Structuring and line colouring: the canonical text, its indentation and its coloured ranges.
#include <gtest/gtest.h>

#include "editor/arquivo_programa.h"
#include "editor/estruturacao.h"
#include "expressoes/texto.h"
#include "plataforma/programa.h"

namespace zelvo::editor {
namespace {

// One character per text character: '.' normal, 'k' keyword, 'c' comment.
std::string mapa_de_cores(std::size_t tamanho, const std::vector<Trecho>& trechos) {
    // The map is built from segmentos rather than from the trechos directly, so the '.' runs in
    // the expected maps are the uncoloured gaps between trechos; a map whose length differs from
    // the text's means the segments do not add up to tamanho.
    std::string mapa;
    for (const auto& s : segmentos(tamanho, trechos))
        mapa.append(s.tamanho, s.cor == Cor::Palavra ? 'k' : s.cor == Cor::Comentario ? 'c' : '.');
    return mapa;
}

// One structuring case: nome also names the generated test, entrada is the text as typed, margem
// is the number of blanks per nesting level (margin 0 leaves every line at column zero), and
// esperado is the canonical CRLF text.
struct Caso {
    const char* nome;
    std::string entrada;
    int margem;
    std::string esperado;
};

class Estruturar : public testing::TestWithParam<Caso> {};

// Structures twice: the first pass must produce esperado, and the second pass, run on that output,
// must change neither the text nor its coloured ranges, so the canonical form is a fixed point of
// estruturar.
TEST_P(Estruturar, TextoCanonicoEIdempotente) {
    const auto& caso = GetParam();
    const auto uma = estruturar(caso.entrada, caso.margem);
    EXPECT_EQ(uma.texto, caso.esperado);
    const auto duas = estruturar(uma.texto, caso.margem);
    EXPECT_EQ(duas.texto, uma.texto);
    EXPECT_EQ(duas.trechos, uma.trechos);
}

// The last argument turns each case's nome into its test name, so nome must be a valid identifier
// and unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Casos, Estruturar,
    testing::Values(
        Caso{"blocos_margem_3",
             "rotina teste\r\ndeclare x numerico\r\nse x<=3 entao\r\nescreva \"se pequeno\"\r\n  senao\r\n"
             "escreva x\r\nfimse\r\nfimrotina",
             3,
             "Rotina teste\r\n   Declare x numerico\r\n   Se x <= 3 Entao\r\n      Escreva \"se pequeno\"\r\n"
             "   Senao\r\n      Escreva x\r\n   FimSe\r\nFimRotina\r\n"},
        Caso{"condicao_minuscula", "se a<=b entao", 3, "Se a <= b Entao\r\n"},
        Caso{"para_sem_brancos", "para i=1 ate 10 faca\r\nfimpara", 2, "Para i = 1 Ate 10 Faca\r\nFimPara\r\n"},
        Caso{"operadores_de_condicao", "enquanto a>=b#c<d>e faca", 3, "Enquanto a >= b # c < d>e Faca\r\n"},
        Caso{"varios_iguais", "se a    =b=c entao", 3, "Se a = b = c Entao\r\n"},
        Caso{"operador_em_literal", "se x=\"a=b\" entao", 3, "Se x = \"a=b\" Entao\r\n"},
        Caso{"literal_com_se", "escreva \"casa se fecha\"", 3, "Escreva \"casa se fecha\"\r\n"},
        Caso{"fimse_solto", "fimse\r\nx=1", 3, "FimSe\r\nx=1\r\n"},
        Caso{"margem_0", "rotina\r\nse a=1 entao\r\nregistro(a numerico,\r\nb numerico)\r\nfimse\r\nfimrotina", 0,
             "Rotina\r\nSe a = 1 Entao\r\nRegistro(a numerico,\r\nb numerico)\r\nFimSe\r\nFimRotina\r\n"},
        Caso{"registro_varias_linhas", "rotina\r\nregistro(a numerico,\r\nb caractere,\r\nc numerico)\r\nx=1", 3,
             "Rotina\r\n   Registro(a numerico,\r\n            b caractere,\r\n            c numerico)\r\n   x=1\r\n"},
        Caso{"registro_numa_linha", "rotina\r\nregistro(a numerico)\r\nx=1\r\ny)\r\nz=2", 3,
             "Rotina\r\n   Registro(a numerico)\r\n            x=1\r\n            y)\r\n   z=2\r\n"},
        Caso{"linha_vazia_no_bloco", "rotina\r\n\r\n  \r\nfimrotina", 3, "Rotina\r\n   \r\n   \r\nFimRotina\r\n"},
        Caso{"ultima_linha_de_um_caractere", "rotina\r\nX", 3, "Rotina\r\n   X\r\n"},
        Caso{"texto_vazio", "", 3, ""},
        Caso{"repita_ateque_caso", "repita\r\ncaso x\r\nseja 1 faca y=1\r\ncasonao y=2\r\nfimcaso\r\nateque x>1", 3,
             "Repita\r\n   Caso x\r\n      Seja 1 Faca y = 1\r\n      CasoNao y = 2\r\n   FimCaso\r\nAteQue x > 1\r\n"},
        Caso{"acentos", std::string("senão\r\nsubrotina calc\r\nfimsubrotina"_cp), 3,
             std::string("Senão\r\n   SubRotina calc\r\n   FimSubRotina\r\n"_cp)}),
    [](const testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.nome); });

TEST(Cores, PalavrasAzuisForaDeLiteraisEComentarioVerdeInteiro) {
    const auto r = estruturar("escreva \"se x\" // se fim", 3);
    ASSERT_EQ(r.texto, "Escreva \"se x\" // Se fim\r\n");
    // The 26 characters split as 8 for Escreva and the blank after it, 7 for the literal and its
    // blank, 9 for the whole comment including the Se inside it, and 2 for CR LF.
    EXPECT_EQ(mapa_de_cores(r.texto.size(), r.trechos), std::string(8, 'k') + std::string(7, '.') + std::string(9, 'c') + "..");
}

TEST(Cores, PalavraDentroDeLiteralNaoColore) {
    const auto r = estruturar("se x = \"Se \" entao", 3);
    ASSERT_EQ(r.texto, "Se x = \"Se \" Entao\r\n");
    // Of the 20 characters, 0 to 2 are Se and its blank, 3 to 11 are the plain x = and the quoted
    // Se left uncoloured, 12 to 17 are the blank and Entao, and 18 to 19 are CR LF.
    EXPECT_EQ(mapa_de_cores(r.texto.size(), r.trechos), "kkk" + std::string(9, '.') + "kkkkkk..");
}

TEST(Cores, SemCrMoveOsTrechos) {
    const auto r = sem_cr(estruturar("rotina\r\nescreva x // a", 3));
    ASSERT_EQ(r.texto, "Rotina\n   Escreva x // a\n");
    // The CRLF text has 27 characters; dropping the CR after Rotina moves every later range left
    // by one, so Escreva's range starts at 10 instead of 11, and dropping the last CR leaves only
    // the final '.' for the LF.
    EXPECT_EQ(mapa_de_cores(r.texto.size(), r.trechos), "kkkkkk....kkkkkkkk..cccc.");
}

TEST(AjustarLinha, IgnoraCaixaEExigeSeparadorAntes) {
    // Unlike estruturar's output, these ranges cover only the words: se is 0 to 1, entao 7 to 11,
    // escreva 13 to 19 after the ';' separator, faca stays plain inside the literal, and the last
    // 6 characters are the comment.
    const std::string linha = "se x=1 entao;escreva \"faca\" // fim";
    EXPECT_EQ(mapa_de_cores(linha.size(), ajustar_linha(linha)),
              "kk.....kkkkk.kkkkkkk" + std::string(8, '.') + "cccccc");
    // "XPARA" has no separator before "PARA".
    const std::string outra = "xpara para";
    // Only characters 6 to 9, the second para, are coloured.
    EXPECT_EQ(mapa_de_cores(outra.size(), ajustar_linha(outra)), "......kkkk");
}

// Raw file contents, given to decodifica_programa as they would be read from disk; nome names the
// generated test.
struct CasoArquivo {
    const char* nome;
    std::string bytes;
};

class AbrirESalvar : public testing::TestWithParam<CasoArquivo> {};

// Abrir structures what it reads and Salvar structures and writes: doing both again and again
// must give the same file every time after the first save.
TEST_P(AbrirESalvar, ArquivoNaoCresce) {
    // One open-and-save round: decode the bytes, structure them with margin 3, then apply
    // texto_para_gravar's rule for the final line break.
    auto ciclo = [](std::string_view bytes) {
        return texto_para_gravar(estruturar(plataforma::decodifica_programa(bytes).texto, 3).texto);
    };
    // The first round may differ from the input bytes; only the later rounds must reproduce it
    // exactly.
    const std::string primeiro = ciclo(GetParam().bytes);
    // Every case, the empty file included, comes out with a final CR LF, just as texto_para_gravar
    // gives for empty text.
    EXPECT_TRUE(termina_com(primeiro, "\r\n"));
    std::string arquivo = primeiro;
    // Each of three further rounds is compared with the first result, so a file that grew by one
    // line break per save fails at the first comparison.
    for (int i = 0; i < 3; ++i) {
        arquivo = ciclo(arquivo);
        EXPECT_EQ(arquivo, primeiro);
    }
}

// The cases cover a final CRLF, no final line break, trailing empty lines, LF-only lines, an empty
// file and a file holding only CRLF.
INSTANTIATE_TEST_SUITE_P(Casos, AbrirESalvar,
                         testing::Values(CasoArquivo{"crlf_final", "rotina\r\nfimrotina\r\n"},
                                         CasoArquivo{"sem_fim_de_linha", "rotina\r\nfimrotina"},
                                         CasoArquivo{"linhas_vazias_no_fim", "rotina\r\n\r\n\r\n"},
                                         CasoArquivo{"so_lf", "rotina\nescreva x\nfimrotina\n"},
                                         CasoArquivo{"vazio", ""}, CasoArquivo{"so_crlf", "\r\n"}),
                         [](const testing::TestParamInfo<CasoArquivo>& caso) { return std::string(caso.param.nome); });

// A CR LF is added only when the text does not already end with one, so an existing ending is
// never doubled and empty text becomes a lone CR LF.
TEST(TextoParaGravar, UmCrLfNoFim) {
    EXPECT_EQ(texto_para_gravar("A"), "A\r\n");
    EXPECT_EQ(texto_para_gravar("A\r\n"), "A\r\n");
    EXPECT_EQ(texto_para_gravar(""), "\r\n");
}

}  // namespace
}  // namespace zelvo::editor
