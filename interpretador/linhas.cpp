// Split of the program text and the pre-pass tables.
#include "interpretador/linhas.h"

#include "expressoes/texto.h"

namespace zelvo {

std::vector<Instrucao> Separa_Linhas_Concatenadas(std::string_view programa) {
    std::vector<Instrucao> saida;
    int linha = 1;
    int aspas = 0;
    std::string pendente;
    auto emite = [&] {
        saida.push_back({linha % 10000, std::move(pendente)});
        pendente.clear();
    };
    for (std::size_t i = 0; i < programa.size(); ++i) {
        const char c = programa[i];
        // CR LF, a lone LF (files written on Linux) and a lone CR all end a line.
        if (c == '\r' || c == '\n') {
            emite();
            aspas = 0;
            if (c == '\r' && i + 1 < programa.size() && programa[i + 1] == '\n') ++i;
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

namespace {

std::size_t coluna(const std::string& linha) {
    const auto p = linha.find_first_not_of(' ');
    return p == std::string::npos ? 0 : p;
}

std::string aparada_maiuscula(const std::string& linha) { return maiusculas(apara(linha)); }

// Pairs each opening (first test) with the first line below in the same column that closes it.
void pareia(TabelaLinhas& t, std::vector<int>& aberturas, std::vector<int>& fechamentos, int limite,
            erro::Codigo excesso, bool (*abre)(const std::string&), bool (*fecha)(const std::string&)) {
    for (int i = 1; i <= t.total_linhas; ++i) {
        const std::string& li = t.linhas[static_cast<std::size_t>(i)];
        if (!abre(aparada_maiuscula(li))) continue;
        if (static_cast<int>(aberturas.size()) - 1 >= limite) throw ErroPreparacao{excesso, i};
        aberturas.push_back(i);
        fechamentos.push_back(0);
        const std::size_t c = coluna(li);
        for (int j = i + 1; j <= t.total_linhas; ++j) {
            const std::string& lj = t.linhas[static_cast<std::size_t>(j)];
            if (fecha(aparada_maiuscula(lj)) && coluna(lj) == c) {
                fechamentos.back() = j;
                break;
            }
        }
    }
}

}  // namespace

void monta_tabela(const std::vector<Instrucao>& instrucoes, TabelaLinhas& t) {
    t = TabelaLinhas{};
    int recuo = 0;
    auto acrescenta = [&](const Instrucao& in, const std::string& comando) {
        if (t.total_linhas >= TabelaLinhas::max_linhas) {
            t.linhas.push_back(comando);
            t.numeros_linha.push_back(in.numero_linha);
            throw ErroPreparacao{erro::run_time, t.total_linhas + 1};
        }
        ++t.total_linhas;
        t.linhas.push_back(std::string(static_cast<std::size_t>(recuo), ' ') + comando);
        t.numeros_linha.push_back(in.numero_linha);
    };
    auto menos = [&] { recuo = recuo >= 3 ? recuo - 3 : 0; };
    for (const Instrucao& in : instrucoes) {
        std::string comando = in.texto;
        comando.erase(comando.find_last_not_of(' ') + 1);
        if (apara(comando).empty()) continue;
        const std::string inicio = maiusculas(std::string_view(comando).substr(0, 10));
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

    pareia(t, t.linhas_se, t.linhas_fimse, TabelaLinhas::max_se, erro::excesso_estruturas_condicionais,
           [](const std::string& s) { return comeca_com(s, "SE "); },
           [](const std::string& s) { return comeca_com(s, "FIMSE"); });
    // SENAO: the last one in the SE's column before its FIMSE; none: the FIMSE line.
    t.linhas_senao.assign(t.linhas_se.size(), 0);
    for (std::size_t k = 1; k < t.linhas_se.size(); ++k) {
        const int i = t.linhas_se[k];
        if (t.linhas_fimse[k] == 0) throw ErroPreparacao{erro::fimse_nao_encontrado, i};
        const std::size_t c = coluna(t.linhas[static_cast<std::size_t>(i)]);
        for (int j = i + 1; j < t.linhas_fimse[k]; ++j) {
            const std::string s = aparada_maiuscula(t.linhas[static_cast<std::size_t>(j)]);
            if ((comeca_com(s, "SENAO") || comeca_com(s, "SENÃO"_cp)) && coluna(t.linhas[static_cast<std::size_t>(j)]) == c)
                t.linhas_senao[k] = j;
        }
        if (t.linhas_senao[k] == 0) t.linhas_senao[k] = t.linhas_fimse[k];
    }
    auto exige_fechamento = [](const std::vector<int>& aberturas, const std::vector<int>& fechamentos) {
        for (std::size_t k = 1; k < aberturas.size(); ++k)
            if (fechamentos[k] == 0) throw ErroPreparacao{erro::fim_estrutura_nao_encontrado, aberturas[k]};
    };
    pareia(t, t.linhas_para, t.linhas_fimpara, TabelaLinhas::max_lacos, erro::excesso_estruturas_repeticao,
           [](const std::string& s) { return comeca_com(s, "PARA "); },
           [](const std::string& s) { return comeca_com(s, "FIMPARA"); });
    exige_fechamento(t.linhas_para, t.linhas_fimpara);
    pareia(t, t.linhas_enquanto, t.linhas_fimenquanto, TabelaLinhas::max_lacos, erro::excesso_estruturas_repeticao,
           [](const std::string& s) { return comeca_com(s, "ENQUANTO "); },
           [](const std::string& s) { return comeca_com(s, "FIMENQUANTO"); });
    exige_fechamento(t.linhas_enquanto, t.linhas_fimenquanto);
    pareia(t, t.linhas_repita, t.linhas_ateque, TabelaLinhas::max_lacos, erro::excesso_estruturas_repeticao,
           [](const std::string& s) { return comeca_com(s + " ", "REPITA "); },
           [](const std::string& s) { return comeca_com(s, "ATEQUE ") || comeca_com(s, "ATÉQUE "_cp); });
    exige_fechamento(t.linhas_repita, t.linhas_ateque);
    t.para_iniciado.assign(t.linhas_para.size(), false);

    const auto n = static_cast<std::size_t>(t.total_linhas) + 1;
    auto indexa = [n](std::vector<int>& entrada, const std::vector<int>& linhas) {
        entrada.assign(n, 0);
        // The first entry wins where two share a line (an SE whose SENAO is its FIMSE).
        for (std::size_t k = linhas.size(); k-- > 1;)
            if (linhas[k] > 0) entrada[static_cast<std::size_t>(linhas[k])] = static_cast<int>(k);
    };
    indexa(t.entrada_se, t.linhas_se);
    indexa(t.entrada_senao, t.linhas_senao);
    indexa(t.entrada_para, t.linhas_para);
    indexa(t.entrada_fimpara, t.linhas_fimpara);
    indexa(t.entrada_enquanto, t.linhas_enquanto);
    indexa(t.entrada_fimenquanto, t.linhas_fimenquanto);
    indexa(t.entrada_ateque, t.linhas_ateque);
}

}  // namespace zelvo
