// The host loop shared by zelvo-exec and the fuzzer.
#include "interpretador/conducao.h"

namespace zelvo {

FimConducao conduz_sem_janela(Interpretador& interpretador,
                              const std::function<std::optional<TeclaLida>()>& proxima_tecla,
                              long limite_voltas) {
    auto entrega = [&](const TeclaLida& tecla) {
        interpretador.tecla_baixada(tecla.codigo);
        interpretador.tecla_pressionada(tecla.caractere);
    };
    interpretador.inicia();
    for (long volta = 0; limite_voltas < 0 || volta < limite_voltas; ++volta) {
        if (interpretador.interrompido()) return FimConducao::Interrompido;
        // Time does not pass here: a hand-back or a pause goes on at once.
        if (interpretador.cedido()) {
            interpretador.continua();
            continue;
        }
        if (interpretador.encerrado() || interpretador.painel_fim_visivel())
            return interpretador.erro_relatado() ? FimConducao::Erro : FimConducao::Terminou;
        if (interpretador.aguarda_ftecla()) {
            if (const auto tecla = proxima_tecla()) entrega(*tecla);
            interpretador.tique();
            continue;
        }
        if (interpretador.aguarda_tique()) {
            interpretador.tique();
            continue;
        }
        if (interpretador.aguarda_tecla()) {
            const auto tecla = proxima_tecla();
            if (!tecla) return interpretador.interrompido() ? FimConducao::Interrompido : FimConducao::SemTeclas;
            entrega(*tecla);
            continue;
        }
        // Nothing waits: the tick ends the run.
        interpretador.tique();
        if (!interpretador.encerrado() && !interpretador.painel_fim_visivel() && !interpretador.aguarda_tecla() &&
            !interpretador.aguarda_tique())
            return FimConducao::Terminou;
    }
    return FimConducao::LimiteVoltas;
}

}  // namespace zelvo
