// The host loop shared by zelvo-exec and the fuzzer.
#include "interpretador/conducao.h"

#include <algorithm>
#include <string>

#include "expressoes/texto.h"

namespace zelvo {

namespace {

using FonteTeclas = std::function<std::optional<TeclaLida>()>;

// The keys of one line, as typed into a text box: Backspace takes back the last character, other
// control keys type nothing. False when the source ran out before the Enter.
bool le_linha(const FonteTeclas& proxima_tecla, std::string& texto) {
    texto.clear();
    while (const auto tecla = proxima_tecla()) {
        if (tecla->caractere == 13) return true;
        if (tecla->caractere == 8) {
            if (!texto.empty()) texto.pop_back();
        } else if (tecla->caractere >= 32) {
            texto.push_back(static_cast<char>(tecla->caractere));
        }
    }
    return false;
}

// ATIVACAIXA: one line for the box that has the keyboard, then its Enter, until Enter in the
// last box resumes the run. A non-empty line replaces the box's text; an empty one leaves it as
// it was.
bool preenche_caixas(Interpretador& interpretador, const FonteTeclas& proxima_tecla) {
    plataforma::ObjetosTela& objetos = interpretador.objetos_tela();
    std::string texto;
    while (interpretador.espera() == Espera::Caixas) {
        const int caixa = objetos.caixa_focada();
        const bool completa = le_linha(proxima_tecla, texto);
        if (!texto.empty()) objetos.define_texto_caixa(caixa, texto);
        if (!completa) return false;
        interpretador.enter_na_caixa(caixa);
    }
    return true;
}

// ATIVABOTAO: the button a line names, by its name (in any case) or by its caption; 0 for a line
// that names none. Names win over captions, and the first button over later ones.
int botao_nomeado(const Contexto& contexto, std::string_view linha) {
    const std::string_view texto = apara(linha);
    if (texto.empty()) return 0;
    const std::string nome = maiusculas(texto);
    const int quantos = std::min(contexto.qtd_botoes, Contexto::objetos_na_tela);
    for (int i = 1; i <= quantos; ++i)
        if (contexto.botoes[static_cast<std::size_t>(i)].nome == nome) return i;
    for (int i = 1; i <= quantos; ++i)
        if (apara(contexto.botoes[static_cast<std::size_t>(i)].legenda) == texto) return i;
    return 0;
}

// Lines that name no button are passed over. False when the source ran out first.
bool clica_botao_nomeado(Interpretador& interpretador, const FonteTeclas& proxima_tecla) {
    std::string linha;
    while (le_linha(proxima_tecla, linha)) {
        if (const int slot = botao_nomeado(interpretador.contexto(), linha)) {
            interpretador.clica_botao(slot);
            return true;
        }
    }
    return false;
}

}  // namespace

FimConducao conduz_sem_janela(Interpretador& interpretador, const FonteTeclas& proxima_tecla,
                              long limite_voltas) {
    auto entrega = [&](const TeclaLida& tecla) {
        interpretador.tecla_baixada(tecla.codigo);
        return interpretador.tecla_pressionada(tecla.caractere);
    };
    // Keys ran out in the middle of a wait, unless the run was stopped meanwhile.
    auto sem_teclas = [&] {
        return interpretador.espera() == Espera::Interrompida ? FimConducao::Interrompido : FimConducao::SemTeclas;
    };
    Espera espera = interpretador.inicia();
    for (long volta = 0; limite_voltas < 0 || volta < limite_voltas; ++volta) {
        switch (espera) {
        case Espera::Interrompida: return FimConducao::Interrompido;
        case Espera::Erro: return FimConducao::Erro;
        case Espera::Encerrada:
        case Espera::PainelFim: return FimConducao::Terminou;
        // Time does not pass here: a hand-back or a pause goes on at once, ticks come at once.
        case Espera::Cedida:
        case Espera::Pausa: espera = interpretador.continua(); break;
        case Espera::Tique: espera = interpretador.tique(); break;
        case Espera::TeclaOuTique:
            if (const auto tecla = proxima_tecla()) entrega(*tecla);
            espera = interpretador.tique();
            break;
        case Espera::Caixas:
            if (!preenche_caixas(interpretador, proxima_tecla)) return sem_teclas();
            espera = interpretador.espera();
            break;
        case Espera::Botao:
            if (!clica_botao_nomeado(interpretador, proxima_tecla)) return sem_teclas();
            espera = interpretador.espera();
            break;
        case Espera::Tecla:
        case Espera::Linha: {
            const auto tecla = proxima_tecla();
            if (!tecla) return sem_teclas();
            espera = entrega(*tecla);
            break;
        }
        case Espera::Inicio:
        case Espera::Executando: return FimConducao::Terminou;
        }
    }
    return FimConducao::LimiteVoltas;
}

}  // namespace zelvo
