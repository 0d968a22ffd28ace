// Structuring: trimming and operator spacing, keyword spelling, indentation and colouring.
#include "editor/estruturacao.h"

#include <algorithm>

#include "expressoes/texto.h"

namespace zelvo::editor {

namespace {

// Line separator of the structured text: every phase reads lines by it and ends each line it
// writes with it.
constexpr std::string_view crlf = "\r\n";

// Lines are the pieces between CR LF pairs; the empty piece after a final CR LF is no line.
std::vector<std::string_view> linhas_de(std::string_view texto) {
    // Example: "a\r\nb" gives "a" and "b", "a\r\n" gives only "a", "a\r\n\r\nb" gives "a", "" and
    // "b", and an empty text gives no line.
    std::vector<std::string_view> linhas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const auto fim = texto.find(crlf, inicio);
        if (fim == std::string_view::npos) {
            linhas.push_back(texto.substr(inicio));
            break;
        }
        linhas.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + crlf.size();
    }
    return linhas;
}

// An odd number of double quotes before `posicao` means it stands inside a string literal opened
// on that line.
bool aspas_abertas_antes(std::string_view linha, std::size_t posicao) {
    return std::count(linha.begin(), linha.begin() + static_cast<std::ptrdiff_t>(posicao), '"') % 2 == 1;
}

// Puts one blank on either side of every relational operator after the third character of a
// condition line; "<=" and ">=" stay whole. Operators inside string literals are left alone:
// blanks there would change what the program writes.
std::string espaca_operadores(std::string linha) {
    // The two-character operators come first. That way "<=" and ">=" are spaced whole before "<",
    // ">" and "=" are searched.
    for (const std::string_view operador : {"<=", ">=", "=", "#", "<", ">"}) {
        std::size_t inicio = 0;
        while (true) {
            std::size_t p = linha.find(operador, inicio);
            while (p != std::string::npos && aspas_abertas_antes(linha, p)) p = linha.find(operador, p + 1);
            // An operator in the first three characters, such as the blank after "SE", ends this
            // operator's search.
            if (p == std::string::npos || p < 3) break;
            if (operador == "=" && (linha[p - 1] == '<' || linha[p - 1] == '>')) break;
            if ((operador == "<" || operador == ">") && p + 1 < linha.size() && linha[p + 1] == '=') break;
            // Example: "SE A<=B" finds "<=" at 4 and becomes "SE A <= B", then resumes at 4 + 1 +
            // 2 = 7, where no "<=" is left.
            const std::string antes(apara(std::string_view(linha).substr(0, p)));
            const std::string depois(apara(std::string_view(linha).substr(p + operador.size())));
            linha = antes + " " + std::string(operador) + " " + depois;
            // Go on after the operator where it now stands, so that one pass spaces every
            // operator and a second pass finds nothing left to do.
            inicio = antes.size() + 1 + operador.size();
        }
    }
    return linha;
}

// Matches on the maiusculas form of the already trimmed line, so only a line that begins with one
// of these words followed by a blank is a condition line.
bool eh_linha_de_condicao(std::string_view maiuscula) {
    for (const std::string_view prefixo : {"SE "_cp, "SEJA "_cp, "ENQUANTO "_cp, "PARA "_cp, "CASONAO "_cp,
                                           "CASONÃO "_cp, "ATEQUE "_cp, "ATÉQUE "_cp})
        if (comeca_com(maiuscula, prefixo)) return true;
    return false;
}

// Each line is trimmed and rebuilt with its own CR LF, so the result always ends with CR LF,
// however the input ended.
std::string fase_aparar(std::string_view texto) {
    std::string resultado;
    resultado.reserve(texto.size());
    for (const auto bruta : linhas_de(texto)) {
        std::string linha(apara(bruta));
        if (eh_linha_de_condicao(maiusculas(linha))) linha = espaca_operadores(std::move(linha));
        resultado += linha;
        resultado += crlf;
    }
    return resultado;
}

struct Literal {
    std::size_t abre;
    std::size_t fecha;
};

// Quotes are paired in text order across the whole text. A final unpaired quote records nothing,
// so what follows it counts as outside any literal.
std::string fase_grafia(std::string texto) {
    std::vector<Literal> literais;
    std::size_t abertura = 0;
    bool aberto = false;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '"') continue;
        if (aberto) literais.push_back({abertura, i});
        else abertura = i;
        aberto = !aberto;
    }
    const auto dentro_de_literal = [&](std::size_t p) {
        // Literals are recorded in increasing order: the first one closing after p decides.
        const auto it = std::lower_bound(literais.begin(), literais.end(), p,
                                         [](const Literal& l, std::size_t q) { return l.fecha <= q; });
        return it != literais.end() && it->abre < p;
    };
    // Matches are looked for in this copy, made once, while `texto` is re-spelled in place, so
    // positions keep matching only while each replacement covers as many bytes as its match.
    const std::string maiuscula = maiusculas(texto);
    for (const auto& entrada : tabela_comandos()) {
        const std::string chave = maiusculas(entrada);
        std::size_t p = maiuscula.find(chave);
        while (p != std::string::npos) {
            if (!dentro_de_literal(p)) texto.replace(p, entrada.size(), entrada);
            // Resumes before the match's end, so a trailing blank can begin the next match. For
            // example, " Ate " (5 bytes) found at 10 resumes at 13 and can still find a match at
            // 14.
            p = maiuscula.find(chave, p + std::max<std::size_t>(1, entrada.size() - 2));
        }
    }
    return texto;
}

std::string fase_recuo(std::string_view texto, int margem) {
    // The unit is held to 0..6. With 0 no line is indented, and REGISTRO( adds nothing.
    const auto m = static_cast<std::size_t>(std::clamp(margem, 0, 6));
    std::size_t recuo = 0;
    std::size_t guardado = 0;
    bool em_registro = false;
    std::string resultado;
    resultado.reserve(texto.size() + texto.size() / 4);
    const auto escreve = [&](std::string_view linha) {
        resultado.append(recuo, ' ');
        resultado += linha;
        resultado += crlf;
    };
    // Steps one unit out, stopping at 0, so a surplus FIM cannot make the depth negative.
    const auto recua = [&] { recuo = recuo > m ? recuo - m : 0; };
    for (const auto bruta : linhas_de(texto)) {
        const std::string_view linha = apara(bruta);
        // Only the first ten characters of the trimmed line are compared, enough for every prefix
        // tested below.
        const std::string inicio = maiusculas(linha.substr(0, 10));
        const auto comeca = [&](std::string_view prefixo) { return comeca_com(inicio, prefixo); };
        // A line that closes a multi-line REGISTRO( is written once, at the depth of the
        // continuation lines, whatever it begins with.
        if (em_registro && termina_com(linha, ")")) {
            escreve(linha);
            recuo = guardado;
            em_registro = false;
        } else if (comeca("REGISTRO("_cp)) {
            escreve(linha);
            // Keeps the depth to return to. The continuation lines go 9 blanks further in. Example
            // with unit 3: REGISTRO( at depth 3, its lines and the closing ")" at 12, then back to
            // 3.
            guardado = recuo;
            if (m > 0) recuo += 9;
            em_registro = true;
        } else if (comeca("SENAO"_cp) || comeca("SENÃO"_cp)) {
            // SENAO is written one unit out, at the depth of its SE, and the lines after it go
            // back in.
            recua();
            escreve(linha);
            recuo += m;
        } else if (comeca("ROTINA"_cp) || comeca("SUBROTINA"_cp) || comeca("CASO "_cp) || comeca("SE "_cp) ||
                   comeca("REPITA"_cp) || comeca("ENQUANTO "_cp) || comeca("PARA "_cp)) {
            escreve(linha);
            recuo += m;
        } else if (comeca("FIM"_cp) || comeca("ATEQUE "_cp) || comeca("ATÉQUE "_cp)) {
            recua();
            escreve(linha);
        } else {
            escreve(linha);
        }
    }
    return resultado;
}

// Even number of double quotes from `p` to the end of its line: `p` stands outside a literal.
bool fora_de_literal(std::string_view texto, std::size_t p) {
    // Example: in `Escreva "a"`, from the E the line still holds two quotes, which is even, so
    // outside. From just after the first quote only one is left, so inside.
    auto fim = texto.find('\r', p);
    if (fim == std::string_view::npos) fim = texto.size();
    return std::count(texto.begin() + static_cast<std::ptrdiff_t>(p), texto.begin() + static_cast<std::ptrdiff_t>(fim),
                      '"') % 2 == 0;
}

// Matches are case-exact, so this relies on fase_grafia having already given each keyword its
// canonical spelling.
std::vector<Trecho> colore(std::string_view texto) {
    std::vector<Trecho> trechos;
    for (const auto& entrada : tabela_comandos()) {
        std::size_t p = texto.find(entrada);
        while (p != std::string_view::npos) {
            if (fora_de_literal(texto, p)) trechos.push_back({p, entrada.size(), Cor::Palavra});
            // Resumes one byte past the match's end, so two matches of one entry never share a
            // byte.
            p = texto.find(entrada, p + entrada.size() + 1);
        }
    }
    // Comment ranges are added after every keyword range, so they paint over keywords. Each one
    // runs from "//" to the line's CR, or to the end of the text.
    std::size_t p = texto.find("//");
    while (p != std::string_view::npos) {
        auto fim = texto.find('\r', p);
        if (fim == std::string_view::npos) fim = texto.size();
        trechos.push_back({p, fim - p, Cor::Comentario});
        p = texto.find("//", fim);
    }
    return trechos;
}

}  // namespace

const std::vector<std::string>& tabela_comandos() {
    // The table is built once, on first call, and C++ makes that initialisation happen only once,
    // even when threads race.
    static const std::vector<std::string> tabela = [] {
        const std::string_view entradas[] = {
            "Ftecla"_cp, " Ate "_cp, " Até "_cp, " Faca"_cp, " Faça"_cp, " Entao"_cp, " Então"_cp, "VaPara "_cp,
            "Chame "_cp, "Interrompa"_cp, "Processe "_cp, "Nao FDA"_cp, "Não FDA"_cp, " FDA "_cp, "Chave("_cp,
            "Item["_cp, "Arquivo("_cp, " Digital "_cp, " Analógica "_cp, " Analogica "_cp, "Escreva "_cp,
            "Abra "_cp, "Feche "_cp, "Apague "_cp, "Leia "_cp, "Grave "_cp, "Grafico"_cp, "Gráfico"_cp,
            "FechaGrafico"_cp, "FechaGráfico"_cp, "Círculo "_cp, "Ponto "_cp, "Escala "_cp, "Passo "_cp,
            "Topo "_cp, "FimSubRotina"_cp, "Registro("_cp, "SubRotina "_cp, "MolduraDupla "_cp, "Moldura "_cp,
            "Posicione "_cp, "CorFundo "_cp, "CorTexto "_cp, "Limpa"_cp, "Declare "_cp, "Receba "_cp, "Se "_cp,
            "Senao"_cp, "Senão"_cp, "FimSe"_cp, "Rotina"_cp, "FimRotina"_cp, "Pausa"_cp, "Enquanto "_cp,
            "Para "_cp, "FimPara"_cp, "Caso "_cp, "FimCaso"_cp, "Repita"_cp, "AteQue "_cp, "AtéQue "_cp,
            "Seja "_cp, "CasoNao "_cp, "CasoNão "_cp, "Declare Arranjo "_cp, "Linha "_cp, "CorPonto "_cp,
            "FimEnquanto"_cp, "TamanhoPonto "_cp, "Elipse "_cp, "CaixaDeTexto"_cp, "HabilitaGrade"_cp,
            "DesabilitaGrade"_cp, "AtivaCaixa"_cp, "BotãoDeComando"_cp, "BotaoDeComando"_cp, "AtivaBotão"_cp,
            "AtivaBotao"_cp, "Processe "_cp, "Liga_Saida "_cp, "Liga_Saída "_cp, "Desliga_Saida "_cp,
            "Desliga_Saída "_cp, "Servo_Motor_1 "_cp, "Servo_Motor_2 "_cp, "Servo_Motor_3 "_cp,
            "Servo_Motor_4 "_cp, "Servo_Motor_5 "_cp, "P_Saidas "_cp, "P_Saídas "_cp, "Atrase "_cp,
            "CorBotão "_cp, "CorBotao "_cp, "LimpaGrafico"_cp, "LimpaGráfico"_cp, "Circulo "_cp, "Som "_cp,
            "LServo_Motor_1 "_cp, "LServo_Motor_2 "_cp, "LServo_Motor_3 "_cp, "LServo_Motor_4 "_cp,
            "LServo_Motor_5 "_cp, "Abra_PME"_cp, "Ative"_cp, "Desative"_cp};
        return std::vector<std::string>(std::begin(entradas), std::end(entradas));
    }();
    return tabela;
}

Estruturado estruturar(std::string_view texto, int margem) {
    Estruturado resultado;
    // The phases run in this order. Trimming comes first, which gives every line CR LF.
    // Re-spelling then works on the whole text. Indenting runs on the re-spelled lines. Colouring
    // goes last, so its positions are those of the final text.
    resultado.texto = fase_recuo(fase_grafia(fase_aparar(texto)), margem);
    resultado.trechos = colore(resultado.texto);
    return resultado;
}

std::vector<Trecho> ajustar_linha(std::string_view linha) {
    std::vector<Trecho> trechos;
    const std::string maiuscula = maiusculas(linha);
    for (const auto& entrada : tabela_comandos()) {
        // Keywords are matched after both are passed through maiusculas and with their blanks
        // trimmed. Unlike colore, this works on a line as the student typed it.
        const std::string chave = maiusculas(apara(entrada));
        std::size_t p = maiuscula.find(chave);
        while (p != std::string::npos) {
            // A match counts only at the start of the line, after a blank or control byte (below
            // 33), or after ";". What follows the match is not checked.
            const bool separado = p == 0 || static_cast<unsigned char>(linha[p - 1]) < 33 || linha[p - 1] == ';';
            if (separado && fora_de_literal(linha, p)) trechos.push_back({p, chave.size(), Cor::Palavra});
            p = maiuscula.find(chave, p + 1);
        }
    }
    // Only the first "//" of the line gets a comment range, to the line's end, and it is added
    // last so it paints over keywords.
    if (const auto p = linha.find("//"); p != std::string_view::npos)
        trechos.push_back({p, linha.size() - p, Cor::Comentario});
    return trechos;
}

std::vector<Trecho> segmentos(std::size_t tamanho, const std::vector<Trecho>& trechos) {
    std::vector<Cor> cores(tamanho, Cor::Normal);
    for (const auto& t : trechos) {
        // Ranges are clipped to `tamanho`. A range starting at or past it paints nothing.
        const auto fim = std::min(tamanho, t.inicio + t.tamanho);
        for (auto i = t.inicio; i < fim; ++i) cores[i] = t.cor;
    }
    std::vector<Trecho> resultado;
    // Example: tamanho 6 with {1,2,Palavra} then {2,10,Comentario} paints N P C C C C, giving
    // {0,1,Normal}, {1,1,Palavra} and {2,4,Comentario}. With tamanho 0 the result is empty.
    for (std::size_t i = 0; i < tamanho;) {
        std::size_t j = i + 1;
        while (j < tamanho && cores[j] == cores[i]) ++j;
        resultado.push_back({i, j - i, cores[i]});
        i = j;
    }
    return resultado;
}

Estruturado sem_cr(const Estruturado& estruturado) {
    const std::string& texto = estruturado.texto;
    // Number of CRs before each position, to move every range start.
    std::vector<std::size_t> crs_antes(texto.size() + 1, 0);
    Estruturado resultado;
    resultado.texto.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // Only a CR followed by LF is dropped; a lone CR stays in the text.
        const bool cr = texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n';
        crs_antes[i + 1] = crs_antes[i] + (cr ? 1 : 0);
        if (!cr) resultado.texto.push_back(texto[i]);
    }
    resultado.trechos.reserve(estruturado.trechos.size());
    for (const auto& t : estruturado.trechos)
        resultado.trechos.push_back({t.inicio - crs_antes[t.inicio], t.tamanho, t.cor});
    return resultado;
}

}  // namespace zelvo::editor
