// The error catalogue.
#include "expressoes/erros.h"

#include <iterator>

#include "expressoes/texto.h"

namespace zelvo {

namespace {

struct Entrada {
    int numero;
    std::string_view texto;
    bool com_detalhe;
};

constexpr Entrada catalogo[] = {
#define ZELVO_ERRO_ENTRADA(nome, numero, texto, com_detalhe) {numero, texto, com_detalhe},
    ZELVO_CATALOGO_ERROS(ZELVO_ERRO_ENTRADA)
#undef ZELVO_ERRO_ENTRADA
};

// The list holds every code from 1 up, in order, so that a code is its entry's index plus one.
constexpr bool em_ordem() {
    for (std::size_t k = 0; k < std::size(catalogo); ++k)
        if (catalogo[k].numero != static_cast<int>(k) + 1) return false;
    return true;
}
static_assert(em_ordem() && std::size(catalogo) == 79);

const Entrada* entrada(int codigo) {
    if (codigo < 1 || codigo > static_cast<int>(std::size(catalogo))) return nullptr;
    return &catalogo[codigo - 1];
}

}  // namespace

void falha(erro::Codigo codigo, std::string detalhe) { throw ErroExecucao{codigo, std::move(detalhe)}; }

std::string_view mensagem_catalogo(int codigo) {
    const Entrada* e = entrada(codigo);
    return e ? e->texto : std::string_view{};
}

std::string mensagem_erro(int codigo, std::string_view detalhe) {
    const Entrada* e = entrada(codigo);
    if (!e) return {};
    std::string texto(e->texto);
    if (e->com_detalhe) texto += detalhe;
    return texto;
}

}  // namespace zelvo
