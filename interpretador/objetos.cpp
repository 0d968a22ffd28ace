// Screen objects: text box and button declarations, their waits and events; CORBOTAO.
#include <algorithm>
#include <utility>

#include "expressoes/declaracoes.h"
#include "expressoes/erros.h"
#include "expressoes/texto.h"
#include "interpretador/decodificacao.h"
#include "servicos/caixas_botoes.h"
#include "servicos/cores.h"

namespace zelvo {

void Interpretador::cor_botao(const Decodificada& d) {
    const auto virgula = d.argumento.find(',');
    if (virgula == std::string::npos) falha(erro::falta_linha_coluna);
    const std::string_view nome = apara(std::string_view(d.argumento).substr(0, virgula));
    int slot = 0;
    for (int i = 1; i <= std::min(contexto_.qtd_botoes, Contexto::objetos_na_tela); ++i)
        if (contexto_.botoes[static_cast<std::size_t>(i)].nome == nome) slot = i;
    if (slot == 0) falha(erro::falta_linha_coluna);
    objetos_tela_.cor_botao(slot, cor_da_paleta(Cores(apara(std::string_view(d.argumento).substr(virgula + 1)))));
}

void Interpretador::declara_objeto(const Decodificada& d) {
    if (tipo_de_declaracao(d.argumento) == Declaracao::CaixaDeTexto) {
        const int i = Caixa_de_texto(contexto_, d.argumento);
        if (i <= Contexto::objetos_na_tela)
            objetos_tela_.cria_caixa(i, contexto_.caixas[static_cast<std::size_t>(i)].retangulo);
    } else {
        const int i = Botao_de_comando(contexto_, d.argumento);
        const BotaoComando& botao = contexto_.botoes[static_cast<std::size_t>(i)];
        if (i <= Contexto::objetos_na_tela) objetos_tela_.mostra_botao(i, botao.retangulo, botao.legenda);
    }
}

void Interpretador::ativa_caixa() {
    if (e_.espera_caixas) {
        // Second pass: wait for Enter in the last box (or a click).
        e_.espera_caixas = e_.espera_botao = false;
        aguarda(Espera::Caixas, e_.linha_atual);
        return;
    }
    // First pass: the keyboard goes to box 1, and the next tick runs this line again.
    if (contexto_.qtd_caixas == 0) falha(erro::run_time);
    e_.espera_caixas = true;
    objetos_tela_.foca_caixa(1);
    aguarda(Espera::Tique, e_.linha_atual - 1);
}

void Interpretador::ativa_botao() {
    if (e_.espera_botao) {
        // Second pass: wait for a click.
        e_.espera_botao = false;
        aguarda(Espera::Botao, e_.linha_atual);
        return;
    }
    // First pass: every button reads 0 until it is clicked; the next tick runs this line again.
    for (int i = 1; i <= std::min(contexto_.qtd_botoes, Contexto::max_botoes); ++i) {
        const int variavel = contexto_.botoes[static_cast<std::size_t>(i)].variavel_botao;
        contexto_.variaveis.valores_numericas[static_cast<std::size_t>(variavel)] = Decimal{};
    }
    // A click during the pause or stretch just before this line (no statement ran since) was
    // meant for this wait: the run goes on as after that click.
    const int clique = std::exchange(e_.clique_entre_instrucoes, 0);
    if (clique != 0 && linhas_percorridas_ == e_.linhas_no_clique + 1) {
        marca_botao(clique);
        tela_texto_.proxima_linha();
        return;
    }
    e_.espera_botao = true;
    aguarda(Espera::Tique, e_.linha_atual - 1);
}

Espera Interpretador::retoma_objetos() {
    if (espera_ != Espera::Caixas && espera_ != Espera::Botao) return espera_;
    return executa(espera_);
}

Espera Interpretador::enter_na_caixa(int slot) {
    if (const int proxima = proxima_caixa(slot, contexto_.qtd_caixas)) {
        objetos_tela_.foca_caixa(proxima);
        return espera_;
    }
    return retoma_objetos();
}

Espera Interpretador::clica_botao(int slot) {
    bool retoma = true;
    switch (espera_) {
    case Espera::Tecla:
    case Espera::TeclaOuTique:
    case Espera::Tique:
    case Espera::Caixas:
    case Espera::Botao: break;
    // Between two statements (ATRASE, SOM, a long stretch): the variable is set now, so the
    // next statement sees it; the run goes on with `continua`.
    case Espera::Cedida:
    case Espera::Pausa: retoma = false; break;
    // Going on past a RECEBA would leave its input field open with nothing stored.
    default: return espera_;
    }
    if (slot < 1 || slot > std::min(contexto_.qtd_botoes, Contexto::objetos_na_tela)) return espera_;
    marca_botao(slot);
    if (!grafico_.reempilha()) tela_texto_.tela().atualiza();
    if (retoma) return executa(espera_, true);
    e_.clique_entre_instrucoes = slot;
    e_.linhas_no_clique = linhas_percorridas_;
    return espera_;
}

void Interpretador::marca_botao(int slot) {
    const BotaoComando& botao = contexto_.botoes[static_cast<std::size_t>(slot)];
    contexto_.variaveis.valores_numericas[static_cast<std::size_t>(botao.variavel_botao)] = Decimal::de_inteiro(1);
}

}  // namespace zelvo
