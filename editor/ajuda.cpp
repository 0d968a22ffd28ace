// The help's entries and headings, and the keyword under the caret for F1.
#include "editor/ajuda.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>

namespace zelvo::editor {

std::string titulo_instrucao(std::size_t numero) {
    if (numero < 1 || numero > indice_instrucoes.size()) return {};
    return std::to_string(numero) + ". " + std::string(indice_instrucoes[numero - 1]);
}

// Upper-cases ASCII letters only, so "1grau.alg" becomes "1GRAU.ALG"; any UTF-8 bytes in the name
// pass through unchanged.
std::string titulo_exemplo(std::string_view arquivo) {
    std::string titulo(arquivo);
    for (char& c : titulo)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return titulo;
}

namespace {

// The dot counts as part of a word so that "...ESCREVA" is collected whole; palavra_no_cursor
// trims the dots that do not belong afterwards.
bool de_palavra(unsigned char c) {
    // Bytes of UTF-8 sequences count as letters: the keywords' accented spellings (SENÃO, FAÇA).
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c >= 0x80;
}

// Neighbouring operator characters are joined into one run by palavra_no_cursor, so "<=" or ">="
// comes back as a single operator.
bool de_operador(char c) { return std::string_view("+-*/^%\\<>=#&").find(c) != std::string_view::npos; }

// Upper case of ASCII letters and of the accented letters of Latin-1 written in UTF-8.
std::string maiusculas(std::string_view texto) {
    std::string r(texto);
    for (std::size_t i = 0; i < r.size(); ++i) {
        auto c = static_cast<unsigned char>(r[i]);
        if (c >= 'a' && c <= 'z') {
            r[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < r.size()) {
            auto d = static_cast<unsigned char>(r[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) r[i + 1] = static_cast<char>(d - 0x20);
            // Steps over the continuation byte so it is never read as a lead byte. A lone 0xC3 at
            // the end of the string is left as it is.
            ++i;
        }
    }
    return r;
}

}  // namespace

std::string palavra_no_cursor(std::string_view linha, std::size_t coluna) {
    // Clamping a caret past the line's end makes it read the last word instead of indexing out of
    // range.
    coluna = std::min(coluna, linha.size());
    // A comment's line: the caret anywhere after its "//" asks about comments.
    const auto inicio_texto = linha.find_first_not_of(" \t");
    // This applies only when the caret is at or after the comment's first slash. A caret inside
    // the indentation before it falls through to the word search.
    if (inicio_texto != std::string_view::npos && linha.substr(inicio_texto, 2) == "//" && coluna >= inicio_texto)
        return "//";
    // The span grows left and right from the caret. A caret just after a word's last letter
    // therefore still finds that word, because the byte before it is a letter.
    std::size_t inicio = coluna;
    while (inicio > 0 && de_palavra(static_cast<unsigned char>(linha[inicio - 1]))) --inicio;
    std::size_t fim = coluna;
    while (fim < linha.size() && de_palavra(static_cast<unsigned char>(linha[fim]))) ++fim;
    std::string_view palavra = linha.substr(inicio, fim - inicio);
    // This is the case when the caret touches no word byte on either side. If no operator is there
    // either, the result is empty.
    if (palavra.empty()) {
        // Away from any word: the operator the caret stands on or just after.
        while (inicio > 0 && de_operador(linha[inicio - 1])) --inicio;
        while (fim < linha.size() && de_operador(linha[fim])) ++fim;
        return std::string(linha.substr(inicio, fim - inicio));
    }
    // Dots belong to a word only as the three in front of ...ESCREVA.
    while (!palavra.empty() && palavra.back() == '.') palavra.remove_suffix(1);
    if (palavra.substr(0, 3) == "...") {
        if (palavra.find('.', 3) != std::string_view::npos) return {};
    } else {
        while (!palavra.empty() && palavra.front() == '.') palavra.remove_prefix(1);
    }
    return maiusculas(palavra);
}

std::string_view titulo_da_palavra(std::string_view palavra) {
    // The map is built once, on the first call. Its keys and titles are views of string literals,
    // so they stay valid for the program's whole run.
    static const std::unordered_map<std::string_view, std::string_view> titulos = [] {
        std::unordered_map<std::string_view, std::string_view> t;
        const auto liga = [&t](std::initializer_list<std::string_view> palavras, std::string_view titulo) {
            // emplace leaves an existing key untouched, so if a word were bound twice, its first
            // heading would win.
            for (auto p : palavras) t.emplace(p, titulo);
        };
        // The numbered headings use the same "N. caption" format as titulo_instrucao over
        // indice_instrucoes. For example, ROTINA maps to "22. Rotina", which is exactly
        // titulo_instrucao(22), so F1 and the index jump to the same heading.
        liga({"ATRASE"}, "1. Atrase");
        liga({"CASO", "SEJA", "CASONAO", "CASONÃO", "FIMCASO"}, "2. Caso");
        liga({"CHAME"}, "3. Chame");
        liga({"CORFUNDO"}, "4. CorFundo");
        liga({"CORTEXTO"}, "5. Cortexto");
        liga({"DECLARE"}, "6. Declare");
        liga({"ARRANJO"}, "7. Declare Arranjo");
        liga({"ENQUANTO", "FIMENQUANTO"}, "8. Enquanto");
        liga({"ESCREVA"}, "9. Escreva");
        liga({"...ESCREVA"}, "10. ...Escreva");
        liga({"FTECLA"}, "11. Ftecla");
        liga({"INTERROMPA"}, "12. Interrompa");
        liga({"LIMPA"}, "13. Limpa");
        liga({"MOLDURA"}, "14. Moldura");
        liga({"MOLDURADUPLA"}, "15. MolduraDupla");
        liga({"PARA", "FIMPARA", "PASSO", "ATE", "ATÉ"}, "16. Para");
        liga({"PAUSA"}, "17. Pausa");
        liga({"POSICIONE"}, "18. Posicione");
        liga({"PROCESSE"}, "19. Processe");
        liga({"RECEBA"}, "20. Receba");
        liga({"REPITA", "ATEQUE", "ATÉQUE"}, "21. Repita");
        liga({"ROTINA", "FIMROTINA"}, "22. Rotina");
        liga({"SENAO", "SENÃO"}, "23. Se...Senao");
        liga({"SE", "ENTAO", "ENTÃO", "FIMSE"}, "24. Se");
        liga({"SOM"}, "25. Som");
        liga({"SUBROTINA", "FIMSUBROTINA"}, "26. SubRotina");
        liga({"VAPARA"}, "27. VaPara");
        liga({"//"}, "28. // (Comentários)");
        liga({"CREDITOS", "INFORME"}, "CREDITOS e INFORME");

        liga({"GRAFICO", "GRÁFICO", "FECHAGRAFICO", "FECHAGRÁFICO"}, "GRAFICO e FECHAGRAFICO");
        liga({"LIMPAGRAFICO", "LIMPAGRÁFICO"}, "LIMPAGRAFICO");
        liga({"HABILITAGRADE", "DESABILITAGRADE"}, "HABILITAGRADE e DESABILITAGRADE");
        // For these words the keyword is its own help heading.
        for (auto p : {"ESCALA", "CORPONTO", "TAMANHOPONTO", "PONTO", "LINHA", "ELIPSE"}) liga({p}, p);
        liga({"CIRCULO", "CÍRCULO"}, "CIRCULO");

        liga({"CAIXADETEXTO"}, "CAIXADETEXTO");
        liga({"ATIVACAIXA"}, "ATIVACAIXA");
        liga({"BOTAODECOMANDO", "BOTÃODECOMANDO"}, "BOTAODECOMANDO");
        liga({"ATIVABOTAO", "ATIVABOTÃO"}, "ATIVABOTAO");
        liga({"CORBOTAO", "CORBOTÃO"}, "CORBOTAO");

        liga({"ARQUIVO", "CHAVE", "REGISTRO"}, "DECLARE ARQUIVO");
        for (auto p : {"ABRA", "GRAVE", "APAGUE", "TOPO", "FECHE", "FDA"}) liga({p}, p);
        liga({"LEIA", "PROXIMO", "ITEM"}, "LEIA");

        liga({"IMPRIMA"}, "IMPRIMA");
        liga({"PULAPAGINA", "PULAPÁGINA"}, "PULAPAGINA");
        for (auto p : {"IMPFIM", "IMPCOR", "IMPLETRA"}) liga({p}, p);

        for (auto p : {"RAIZ", "LOG", "EXP", "ATN", "TRUNCA", "ARREDONDA", "HOJE", "RANDOMICO", "PARTE", "TAMANHO",
                       "VALOR", "TEXTO"})
            liga({p}, p);
        liga({"SENO", "COS", "TAN"}, "SENO, COS e TAN");
        liga({"ARRED1", "ARRED2", "ARRED3", "ARRED4"}, "ARRED1, ARRED2, ARRED3 e ARRED4");

        liga({"ABRA_PME"}, "ABRA_PME");
        liga({"LIGA_SAIDA", "LIGA_SAÍDA", "DESLIGA_SAIDA", "DESLIGA_SAÍDA"}, "LIGA_SAIDA e DESLIGA_SAIDA");
        liga({"P_SAIDAS", "P_SAÍDAS"}, "P_SAIDAS");
        for (auto p : {"SERVO_MOTOR_1", "SERVO_MOTOR_2", "SERVO_MOTOR_3", "SERVO_MOTOR_4", "SERVO_MOTOR_5",
                       "LSERVO_MOTOR_1", "LSERVO_MOTOR_2", "LSERVO_MOTOR_3", "LSERVO_MOTOR_4", "LSERVO_MOTOR_5"})
            liga({p}, "SERVO_MOTOR e LSERVO_MOTOR");
        liga({"MOSTRA_PLACA"}, "MOSTRA_PLACA");
        liga({"ATIVE", "DESATIVE"}, "ATIVE e DESATIVE");
        liga({"ANALOGICA", "ANALÓGICA", "DIGITAL", "ESTADO_USB"}, "Leituras das placas");

        // Both the word forms MOD and DIV and the symbols returned by palavra_no_cursor lead to
        // the same entry.
        liga({"MOD", "DIV", "+", "-", "*", "/", "^", "%", "\\"}, "Operadores aritméticos");
        liga({"#", "<", ">", "<=", ">="}, "Operadores relacionais");
        liga({"E", "OU"}, "Operadores lógicos");
        liga({"&"}, "Junção de textos");
        liga({"NAO", "NÃO"}, "FDA");
        liga({"NUMERICO", "NUMERICA", "NUMÉRICO", "NUMÉRICA", "CARACTERE", "CARACTER", "CARACTERES"},
             "Tipos de variáveis");
        for (auto p : {"PRETO", "PRETA", "AZUL", "VERDE", "CIANO", "VERMELHO", "VERMELHA", "MAGENTA", "VIOLETA",
                       "MARROM", "OLIVA", "PRATA", "CINZA", "CELESTE", "AMARELO", "AMARELA", "BRANCO", "BRANCA"})
            liga({p}, "C O R E S");
        return t;
    }();
    // Every word starting with "PME_" is checked before the map lookup, so these words need no
    // entries of their own.
    if (palavra.substr(0, 4) == "PME_") return "Leituras das placas";
    const auto achado = titulos.find(palavra);
    // Returns an empty view for any word the help has no entry for, including an empty word.
    return achado == titulos.end() ? std::string_view{} : achado->second;
}

}  // namespace zelvo::editor
