// Polling modes of the HXP board.
#include "placas/sondagem.h"

#include "placas/hxp.h"

namespace zelvo::placas {

// Only spaces are trimmed, not tabs. The comparison is exact and case-sensitive, so "analogicas"
// or "Digitais" gives false and leaves `tipo` untouched.
bool le_tipo_entradas(std::string_view a, TipoEntradas& tipo) {
    while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
    while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
    if (a == "DIGITAIS") {
        tipo = TipoEntradas::Digitais;
        return true;
    }
    // "ANALÓGICAS" in Windows-1252: Ó is byte 0xD3.
    if (a == "ANALOGICAS" || a == "ANAL\xD3GICAS") {
        tipo = TipoEntradas::Analogicas;
        return true;
    }
    return false;
}

ModoSondagem muda_modo(ModoSondagem atual, bool ative, TipoEntradas tipo) {
    using M = ModoSondagem;
    const M propria = tipo == TipoEntradas::Digitais ? M::Digital : M::Analogico;
    const M outra = tipo == TipoEntradas::Digitais ? M::Analogico : M::Digital;
    if (ative) return atual == outra ? M::Todos : propria;
    return atual == M::Todos ? outra : M::Nenhum;
}

// Nenhum, or any value outside the four enumerators, falls out of the switch and gets 0.
int comando_sondagem(ModoSondagem modo) {
    switch (modo) {
    case ModoSondagem::Todos: return comando_hxp::pede_todas;
    case ModoSondagem::Digital: return comando_hxp::pede_digitais;
    case ModoSondagem::Analogico: return comando_hxp::pede_analogicas;
    case ModoSondagem::Nenhum: break;
    }
    return 0;
}

// Polling both kinds at once uses a period four times longer than polling a single kind.
int periodo_sondagem_ms(ModoSondagem modo) {
    switch (modo) {
    case ModoSondagem::Todos: return 200;
    case ModoSondagem::Digital:
    case ModoSondagem::Analogico: return 50;
    case ModoSondagem::Nenhum: break;
    }
    return 0;
}

}  // namespace zelvo::placas
