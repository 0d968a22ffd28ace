// The printed listing of a program.
#include "editor/listagem.h"

#include <cstdio>

#include "expressoes/texto.h"

namespace zelvo::editor {

// Each date field is zero-padded to two, two and four digits; the 32-byte buffer leaves room for
// values wider than those pads.
std::string cabecalho_listagem(std::string_view nome_arquivo, DataImpressao data) {
    char quando[32];
    std::snprintf(quando, sizeof quando, "%02d/%02d/%04d", data.dia, data.mes, data.ano);
    return maiusculas(nome_arquivo) + "  (Impresso em " + quando + ")";
}

void imprime_listagem(plataforma::Impressora& impressora, std::string_view nome_arquivo, std::string_view texto,
                      DataImpressao data) {
    impressora.define_cor({});
    impressora.define_tamanho(tamanho_listagem);
    impressora.define_negrito(true);
    // The heading's column is a tab stop, not text: nothing is underlined before it.
    impressora.define_sublinhado(false);
    // With coluna_cabecalho at 4, three blanks go before the heading, so it starts in print column
    // 4.
    impressora.escreve(std::string(coluna_cabecalho - 1, ' '));
    impressora.define_sublinhado(true);
    impressora.escreve(cabecalho_listagem(nome_arquivo, data));
    impressora.fim_de_linha();
    // The first line end closes the heading and the second leaves the empty line before the
    // program text.
    impressora.fim_de_linha();
    // Bold and underline are turned off so the program lines print plain.
    impressora.define_negrito(false);
    impressora.define_sublinhado(false);

    std::size_t inicio = 0;
    while (true) {
        const std::size_t fim = texto.find('\n', inicio);
        std::string_view linha = texto.substr(inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio);
        // Dropping a trailing CR makes CR LF text print like LF text.
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        // An empty line is not written but still gets its line end; text "a\n" gives "a" and then
        // one empty last line.
        if (!linha.empty()) impressora.escreve(linha);
        impressora.fim_de_linha();
        if (fim == std::string_view::npos) break;
        inicio = fim + 1;
    }
    // The document is closed once, after the last line.
    impressora.fim_documento();
}

}  // namespace zelvo::editor
