#pragma once
// ObjetosMemoria: text boxes and buttons without widgets, for the headless runner and tests.

#include <array>
#include <string>

#include "plataforma/objetos_tela.h"

namespace zelvo::plataforma {

class ObjetosMemoria : public ObjetosTela {
public:
    struct Objeto {
        bool existe = false;
        RetanguloCelulas retangulo;
        std::string texto;  // a box's text, a button's caption
        Cor cor{255, 255, 255};
    };
    static constexpr int slots = 20;

    void cria_caixa(int slot, RetanguloCelulas retangulo) override;
    void mostra_botao(int slot, RetanguloCelulas retangulo, std::string_view legenda) override;
    void cor_botao(int slot, Cor cor) override;
    std::string texto_caixa(int slot) const override;
    void define_texto_caixa(int slot, std::string_view texto) override;
    void foca_caixa(int slot) override { foco_ = slot; }
    int caixa_focada() const override { return foco_; }
    void remove_todos() override;

    const Objeto& caixa(int slot) const { return caixas_[indice(slot)]; }
    const Objeto& botao(int slot) const { return botoes_[indice(slot)]; }

private:
    static std::size_t indice(int slot);

    std::array<Objeto, slots + 1> caixas_{};  // entry 0 absorbs slots out of range
    std::array<Objeto, slots + 1> botoes_{};
    int foco_ = 0;
};

}  // namespace zelvo::plataforma
