#pragma once
// FalhaPlaca: a board statement that cannot be carried out, with the error code the run reports.

#include <stdexcept>
#include <string>

namespace zelvo::placas {

struct FalhaPlaca : std::runtime_error {
    FalhaPlaca(int codigo_erro, std::string detalhe_erro = {})
        : std::runtime_error("falha de placa " + std::to_string(codigo_erro)),
          codigo(codigo_erro),
          detalhe(std::move(detalhe_erro)) {}
    int codigo;
    std::string detalhe;  // Portuguese text that says what to do, when there is one
};

namespace codigo {
inline constexpr int run_time = 69;
inline constexpr int expressao_invalida = 17;
inline constexpr int porta_nao_selecionada = 79;
}  // namespace codigo

}  // namespace zelvo::placas
