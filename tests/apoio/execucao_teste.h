#pragma once
// The host and the run of the core's tests: a run on the in-memory surfaces, and a host that
// keeps what the run told it (the last error report, waits, ends, tones).

#include <string>
#include <utility>
#include <vector>

#include "interpretador/interpretador.h"
#include "plataforma/memoria/superficies_memoria.h"

namespace zelvo::teste {

struct HospedeiroTeste : plataforma::Hospedeiro {
    void relata_erro(const plataforma::RelatorioErro& r) override { relatorio = r; }
    plataforma::Data hoje() override { return {}; }
    void antes_de_esperar() override { ++esperas; }
    void encerra_execucao() override { ++encerramentos; }
    bool deve_ceder() override { return ceder; }
    void toca_som(double frequencia, double duracao) override { tons.push_back({frequencia, duracao}); }
    plataforma::Impressora* impressora() override { return impressora_da_execucao; }

    plataforma::RelatorioErro relatorio;
    int esperas = 0;
    int encerramentos = 0;
    bool ceder = false;  // hand the run back between statements whenever it asks
    std::vector<std::pair<double, double>> tons;
    plataforma::Impressora* impressora_da_execucao = nullptr;
};

// One run of `programa` (not started: call inicia()).
struct ExecucaoTeste {
    explicit ExecucaoTeste(const std::string& programa = {}) { interpretador.define_programa(programa); }

    // Row `l` of the text screen, without trailing blanks.
    std::string linha(int l) const {
        std::string t;
        for (int c = 1; c <= 80; ++c) t.push_back(superficies.tela.caractere(l, c));
        return t.substr(0, t.find_last_not_of(' ') + 1);
    }
    const plataforma::ObjetosMemoria& objetos() const { return superficies.objetos; }

    plataforma::SuperficiesMemoria superficies;
    HospedeiroTeste hospedeiro;
    GeradorAleatorio gerador{1};
    Interpretador interpretador{superficies, hospedeiro, gerador};
};

}  // namespace zelvo::teste
