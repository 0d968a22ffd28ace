// Text helpers: upper-casing, FuCase, tira_espaco.
#include "expressoes/texto.h"

#include <vector>

namespace zelvo {

std::string maiusculas(std::string_view texto) {
    std::string saida(texto);
    // Each byte goes through the Windows-1252 table one for one, so the result keeps the input's
    // length and bytes with no upper case pass through unchanged.
    for (auto& c : saida) c = static_cast<char>(maiuscula(static_cast<unsigned char>(c)));
    return saida;
}

std::string FuCase(std::string_view texto) {
    std::string saida(texto);
    bool dentro = false;
    for (auto& c : saida) {
        // The quote byte itself is kept and only toggles the state, so `escreva "oi" x` becomes
        // `ESCREVA "oi" X`.
        if (c == '"') {
            dentro = !dentro;
        } else if (!dentro) {
            c = static_cast<char>(maiuscula(static_cast<unsigned char>(c)));
        }
    }
    return saida;
}

std::string_view apara_esquerda(std::string_view texto) {
    const auto inicio = texto.find_first_not_of(' ');
    return inicio == std::string_view::npos ? std::string_view{} : texto.substr(inicio);
}

std::string_view apara(std::string_view texto) {
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string_view::npos) return {};
    const auto fim = texto.find_last_not_of(' ');
    // A non-blank byte exists here, so fim is at least inicio; for "  ab " inicio is 2, fim is 3
    // and the view is "ab".
    return texto.substr(inicio, fim - inicio + 1);
}

std::optional<std::string_view> antes_da_palavra(std::string_view texto, std::string_view palavra,
                                                 std::string_view acentuada) {
    auto p = texto.find(palavra);
    // The accented spelling is searched only when the plain one is absent from the whole text, so
    // a plain word later in the text wins over an accented one earlier.
    if (p == std::string_view::npos) p = texto.find(acentuada);
    if (p == std::string_view::npos) return std::nullopt;
    return apara(texto.substr(0, p));
}

std::string tira_espaco(std::string_view texto) {
    // Protected blanks are tracked beside the text so that no byte value is reserved for them.
    std::string t(texto);
    std::vector<bool> protegido(t.size(), false);
    auto protege = [&](std::string_view palavra) {
        std::size_t de = 0;
        while (true) {
            std::size_t p = t.find(palavra, de);
            // An occurrence whose first or last blank is already protected is skipped, so in " MOD
            // DIV " the blank shared by both words goes to MOD and DIV is left unprotected.
            while (p != std::string::npos && (protegido[p] || protegido[p + palavra.size() - 1]))
                p = t.find(palavra, p + 1);
            if (p == std::string::npos) return;
            protegido[p] = true;
            protegido[p + palavra.size() - 1] = true;
            de = p + palavra.size();
        }
    };
    protege(" MOD ");
    protege(" DIV ");

    std::string saida;
    saida.reserve(t.size());
    // Without any quote only byte 32 is dropped; with one, every byte up to 32 outside quotes
    // goes, tabs included. Example: "A MOD  B" keeps the two protected blanks and loses the third,
    // giving "A MOD B".
    const bool tem_aspas = t.find('"') != std::string::npos;
    bool dentro = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (protegido[i]) {
            saida.push_back(' ');
        } else if (!tem_aspas) {
            if (c != ' ') saida.push_back(t[i]);
        } else {
            // The quote toggles before the test and is kept on both sides of it; inside quotes
            // every byte is kept.
            if (c == '"') dentro = !dentro;
            if (c > 32 || dentro || c == '"') saida.push_back(t[i]);
        }
    }
    return saida;
}

std::vector<std::string_view> separa(std::string_view texto, char separador) {
    std::vector<std::string_view> pecas;
    std::size_t de = 0;
    while (true) {
        const auto p = texto.find(separador, de);
        // Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty
        // piece.
        pecas.push_back(texto.substr(de, p == std::string_view::npos ? std::string_view::npos : p - de));
        if (p == std::string_view::npos) return pecas;
        de = p + 1;
    }
}

bool tem_operador(std::string_view texto, bool conta_barra_invertida) {
    for (char c : texto) {
        switch (c) {
        // A minus counts wherever it is, so a signed literal such as "-5" also counts as an
        // expression.
        case '(': case '+': case '-': case '/': case '*': case '^': case '%':
            return true;
        case '\\':
            if (conta_barra_invertida) return true;
            break;
        default:
            break;
        }
    }
    return contem(texto, " MOD ") || contem(texto, " DIV ");
}

std::vector<std::string> separa_itens(std::string_view texto) {
    std::vector<std::string> itens;
    std::string atual;
    int aspas = 0;
    for (char c : texto) {
        // The cutting comma is dropped and the quote count restarts with each item; quotes stay in
        // the items, so `"a,b",X` gives `"a,b"` and `X`.
        if (c == ',' && aspas % 2 == 0) {
            itens.push_back(std::move(atual));
            atual.clear();
            aspas = 0;
            continue;
        }
        if (c == '"') ++aspas;
        atual.push_back(c);
    }
    itens.push_back(std::move(atual));
    return itens;
}

}  // namespace zelvo
