// Run-wide state of expressions and variables.
#include "expressoes/contexto.h"

#include "expressoes/avaliador.h"
#include "expressoes/erros.h"
#include "placas/falha_placa.h"
#include "placas/placas.h"

namespace zelvo {

double GeradorAleatorio::proximo() {
    // splitmix64: small, fast and good enough for a classroom's dice.
    std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1p-53;
}

int indice_leitura_pme(std::string_view nome) {
    static constexpr std::string_view finais[] = {"D1", "D2", "D3", "D4", "A0", "A1", "A2", "A3", "A4", "A5"};
    if (nome.size() < 2) return -1;
    const auto fim = nome.substr(nome.size() - 2);
    for (int k = 0; k < 10; ++k)
        if (finais[k] == fim) return k;
    return -1;
}

int leitura_pme(const Contexto& contexto, int indice) {
    if (!contexto.placas) return 0;
    try {
        return contexto.placas->leitura_pme(indice);
    } catch (const placas::FalhaPlaca& f) {
        falha(f.codigo, f.detalhe);
    }
}

Contexto::Contexto() { prepara(); }
Contexto::~Contexto() = default;

void Contexto::prepara() {
    variaveis.prepara();
    qtd_caixas = 0;
    for (auto& c : caixas) c = CaixaTexto{};
    // Buttons of an earlier run (before a CHAME) must not lead to the new program's variables.
    qtd_botoes = 0;
    for (auto& b : botoes) b = BotaoComando{};
    fim_de_arquivo = false;
    numero_esquerdo = numero_direito = Decimal{};
    compiladas_.clear();
}

ExpressaoCompilada& Contexto::compilada(std::string_view texto) {
    const std::string chave(texto);
    auto it = compiladas_.find(chave);
    if (it == compiladas_.end())
        it = compiladas_.emplace(chave, std::make_unique<ExpressaoCompilada>(chave, sem_atalhos)).first;
    return *it->second;
}

}  // namespace zelvo
