// Split of the program text and the pre-pass tables.
#include "interpretador/linhas.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "expressoes/erros.h"
#include "expressoes/texto.h"

namespace zelvo {

std::vector<Instrucao> Separa_Linhas_Concatenadas(std::string_view programa) {
    // The characters that end or change a statement; the runs between them are copied whole.
    static constexpr auto especial = [] {
        std::array<bool, 256> e{};
        for (unsigned char c : {'\r', '\n', '"', ';', '\t'}) e[c] = true;
        return e;
    }();
    std::vector<Instrucao> saida;
    int linha = 1;
    int aspas = 0;
    std::string pendente;
    auto emite = [&] {
        saida.push_back({linha % 10000, std::move(pendente)});
        pendente.clear();
    };
    std::size_t i = 0;
    while (i < programa.size()) {
        std::size_t j = i;
        while (j < programa.size() && !especial[static_cast<unsigned char>(programa[j])]) ++j;
        pendente.append(programa.substr(i, j - i));
        if (j == programa.size()) break;
        const char c = programa[j];
        i = j + 1;
        // CR LF, a lone LF (files written on Linux) and a lone CR all end a line.
        if (c == '\r' || c == '\n') {
            emite();
            aspas = 0;
            if (c == '\r' && i < programa.size() && programa[i] == '\n') ++i;
            ++linha;
            continue;
        }
        if (c == '"') ++aspas;
        if (c == ';' && aspas % 2 == 0) {
            emite();
            continue;
        }
        // A tab outside literals indents like a blank, so that tab-indented programs pair their
        // structures by column too.
        pendente.push_back(c == '\t' && aspas % 2 == 0 ? ' ' : c);
    }
    emite();
    return saida;
}

const std::string& TabelaLinhas::texto(int linha) const {
    static const std::string vazio;
    return linha >= 1 && linha < static_cast<int>(linhas.size()) ? linhas[static_cast<std::size_t>(linha)] : vazio;
}

int TabelaLinhas::numero(int linha) const {
    return linha >= 1 && linha < static_cast<int>(numeros_linha.size()) ? numeros_linha[static_cast<std::size_t>(linha)] : 0;
}

int TabelaLinhas::primeira_igual(const std::string& procurado, int desde) const {
    if (!indice_.pronto) {
        // Lines in ascending order, so each list is sorted.
        for (int i = 1; i <= total_linhas; ++i)
            indice_.linhas_de[maiusculas(apara(linhas[static_cast<std::size_t>(i)]))].push_back(i);
        indice_.pronto = true;
    }
    const auto achadas = indice_.linhas_de.find(procurado);
    if (achadas == indice_.linhas_de.end()) return 0;
    const auto l = std::lower_bound(achadas->second.begin(), achadas->second.end(), desde);
    return l == achadas->second.end() ? 0 : *l;
}

namespace {

// The line table: one entry per non-empty statement, re-indented by three blanks for each level
// of flush-left structure above it.
void acrescenta_linhas(const std::vector<Instrucao>& instrucoes, TabelaLinhas& t) {
    t.linhas.reserve(instrucoes.size() + 1);
    t.numeros_linha.reserve(instrucoes.size() + 1);
    int recuo = 0;
    auto acrescenta = [&](const Instrucao& in, std::string_view comando) {
        if (t.total_linhas >= TabelaLinhas::max_linhas) {
            t.linhas.emplace_back(comando);
            t.numeros_linha.push_back(in.numero_linha);
            throw ErroPreparacao{erro::run_time, t.total_linhas + 1};
        }
        ++t.total_linhas;
        std::string& linha = t.linhas.emplace_back();
        linha.reserve(static_cast<std::size_t>(recuo) + comando.size());
        linha.append(static_cast<std::size_t>(recuo), ' ').append(comando);
        t.numeros_linha.push_back(in.numero_linha);
    };
    auto menos = [&] { recuo = recuo >= 3 ? recuo - 3 : 0; };
    for (const Instrucao& in : instrucoes) {
        std::string_view comando = in.texto;
        comando = comando.substr(0, comando.find_last_not_of(' ') + 1);
        if (apara(comando).empty()) continue;
        const std::string inicio = maiusculas(comando.substr(0, 10));
        // The tests are made in this order, each on its own; a statement none of them adds is
        // added as it is.
        bool acrescentada = false;
        auto adiciona = [&] { acrescenta(in, comando); acrescentada = true; };
        if (comeca_com(inicio, "SENAO") || comeca_com(inicio, "SENÃO"_cp)) { menos(); adiciona(); recuo += 3; }
        if (comeca_com(inicio, "ROTINA")) { adiciona(); recuo += 3; }
        if (comeca_com(inicio, "SUBROTINA")) { adiciona(); recuo += 3; }
        if (comeca_com(inicio, "REPITA")) { adiciona(); recuo += 3; }
        if (comeca_com(inicio, "FIM")) { menos(); adiciona(); }
        if (comeca_com(inicio, "ATEQUE ") || comeca_com(inicio, "ATÉQUE "_cp)) { menos(); adiciona(); }
        if (comeca_com(inicio, "SE ")) { adiciona(); recuo += 3; }
        if (comeca_com(inicio, "ENQUANTO ")) { adiciona(); recuo += 3; }
        if (comeca_com(inicio, "PARA ")) { adiciona(); recuo += 3; }
        if (comeca_com(inicio, "CASO ")) { adiciona(); recuo += 3; }
        if (!acrescentada) acrescenta(in, comando);
    }
}

// What a line opens or closes, read from the start of its trimmed, upper-cased text.
enum class Marca : unsigned char {
    Se, Senao, FimSe, Para, FimPara, Enquanto, FimEnquanto, Repita, Ateque
};

struct LinhaMarcada {
    int linha;
    std::size_t coluna;  // where the keyword stands, after all indentation
    Marca marca;
};

std::optional<Marca> marca_de(std::string_view linha) {
    const std::string_view aparada = apara(linha);
    // The longest keyword tested is 11 characters long; a short prefix needs no allocation.
    const std::string s = maiusculas(aparada.substr(0, 12));
    if (comeca_com(s, "SE ")) return Marca::Se;
    if (comeca_com(s, "SENAO") || comeca_com(s, "SENÃO"_cp)) return Marca::Senao;
    if (comeca_com(s, "FIMSE")) return Marca::FimSe;
    if (comeca_com(s, "PARA ")) return Marca::Para;
    if (comeca_com(s, "FIMPARA")) return Marca::FimPara;
    if (comeca_com(s, "ENQUANTO ")) return Marca::Enquanto;
    if (comeca_com(s, "FIMENQUANTO")) return Marca::FimEnquanto;
    if (s == "REPITA" || comeca_com(s, "REPITA ")) return Marca::Repita;
    if (comeca_com(s, "ATEQUE ") || comeca_com(s, "ATÉQUE "_cp)) return Marca::Ateque;
    return std::nullopt;
}

// The lines that open, divide or close a structure, in ascending order: the pairing below looks
// at these alone.
std::vector<LinhaMarcada> marca_linhas(const TabelaLinhas& t) {
    std::vector<LinhaMarcada> marcadas;
    for (int i = 1; i <= t.total_linhas; ++i) {
        const std::string& li = t.linhas[static_cast<std::size_t>(i)];
        if (const auto m = marca_de(li)) marcadas.push_back({i, li.find_first_not_of(' '), *m});
    }
    return marcadas;
}

// Pairs each opening with the first closing below it that stands in the same column, and with
// the last dividing line (SENAO) in that column between the two. Walking upwards, each column
// remembers the nearest closing below and the last divider above that closing, so the whole
// program is read once however the structures nest. Entries are 0 where nothing was found.
void pareia(const std::vector<LinhaMarcada>& marcadas, Marca abre, std::optional<Marca> divide, Marca fecha,
            std::vector<int>& aberturas, std::vector<int>* divisoes, std::vector<int>& fechamentos) {
    struct Abaixo {
        int fechamento = 0;
        int divisao = 0;
    };
    std::unordered_map<std::size_t, Abaixo> por_coluna;
    std::vector<LinhaMarcada> achadas;  // openings, bottom first, with what they pair with
    std::vector<Abaixo> pares;
    for (auto m = marcadas.rbegin(); m != marcadas.rend(); ++m) {
        if (m->marca == fecha) {
            por_coluna[m->coluna] = Abaixo{m->linha, 0};
        } else if (divide && m->marca == *divide) {
            const auto c = por_coluna.find(m->coluna);
            if (c != por_coluna.end() && c->second.divisao == 0) c->second.divisao = m->linha;
        } else if (m->marca == abre) {
            const auto c = por_coluna.find(m->coluna);
            achadas.push_back(*m);
            pares.push_back(c == por_coluna.end() ? Abaixo{} : c->second);
        }
    }
    for (std::size_t k = achadas.size(); k-- > 0;) {
        aberturas.push_back(achadas[k].linha);
        fechamentos.push_back(pares[k].fechamento);
        if (divisoes) divisoes->push_back(pares[k].divisao);
    }
}

// The table's limit and the closing of every opening, in the order the errors are reported.
void exige(const std::vector<int>& aberturas, const std::vector<int>& fechamentos, int limite,
           erro::Codigo excesso, erro::Codigo sem_fim) {
    if (static_cast<int>(aberturas.size()) - 1 > limite)
        throw ErroPreparacao{excesso, aberturas[static_cast<std::size_t>(limite) + 1]};
    for (std::size_t k = 1; k < aberturas.size(); ++k)
        if (fechamentos[k] == 0) throw ErroPreparacao{sem_fim, aberturas[k]};
}

// The SE, PARA, ENQUANTO and REPITA tables.
void pareia_estruturas(TabelaLinhas& t) {
    const std::vector<LinhaMarcada> marcadas = marca_linhas(t);
    pareia(marcadas, Marca::Se, Marca::Senao, Marca::FimSe, t.linhas_se, &t.linhas_senao, t.linhas_fimse);
    exige(t.linhas_se, t.linhas_fimse, TabelaLinhas::max_se, erro::excesso_estruturas_condicionais,
          erro::fimse_nao_encontrado);
    // An SE without a SENAO in its column jumps to its FIMSE.
    for (std::size_t k = 1; k < t.linhas_se.size(); ++k)
        if (t.linhas_senao[k] == 0) t.linhas_senao[k] = t.linhas_fimse[k];
    pareia(marcadas, Marca::Para, std::nullopt, Marca::FimPara, t.linhas_para, nullptr, t.linhas_fimpara);
    exige(t.linhas_para, t.linhas_fimpara, TabelaLinhas::max_lacos, erro::excesso_estruturas_repeticao,
          erro::fim_estrutura_nao_encontrado);
    pareia(marcadas, Marca::Enquanto, std::nullopt, Marca::FimEnquanto, t.linhas_enquanto, nullptr,
           t.linhas_fimenquanto);
    exige(t.linhas_enquanto, t.linhas_fimenquanto, TabelaLinhas::max_lacos, erro::excesso_estruturas_repeticao,
          erro::fim_estrutura_nao_encontrado);
    pareia(marcadas, Marca::Repita, std::nullopt, Marca::Ateque, t.linhas_repita, nullptr, t.linhas_ateque);
    exige(t.linhas_repita, t.linhas_ateque, TabelaLinhas::max_lacos, erro::excesso_estruturas_repeticao,
          erro::fim_estrutura_nao_encontrado);
    t.para_iniciado.assign(t.linhas_para.size(), false);
}

// For each program line, the entry of the structure it opens or closes.
void indexa_entradas(TabelaLinhas& t) {
    t.entradas.assign(static_cast<std::size_t>(t.total_linhas) + 1, {});
    auto indexa = [&t](int TabelaLinhas::Entradas::*entrada, const std::vector<int>& linhas) {
        // The first entry wins where two share a line (an SE whose SENAO is its FIMSE).
        for (std::size_t k = linhas.size(); k-- > 1;)
            if (linhas[k] > 0) t.entradas[static_cast<std::size_t>(linhas[k])].*entrada = static_cast<int>(k);
    };
    using E = TabelaLinhas::Entradas;
    indexa(&E::se, t.linhas_se);
    indexa(&E::senao, t.linhas_senao);
    indexa(&E::para, t.linhas_para);
    indexa(&E::fimpara, t.linhas_fimpara);
    indexa(&E::enquanto, t.linhas_enquanto);
    indexa(&E::fimenquanto, t.linhas_fimenquanto);
    indexa(&E::ateque, t.linhas_ateque);
}

}  // namespace

void monta_tabela(const std::vector<Instrucao>& instrucoes, TabelaLinhas& t) {
    t = TabelaLinhas{};
    acrescenta_linhas(instrucoes, t);
    pareia_estruturas(t);
    indexa_entradas(t);
}

}  // namespace zelvo
