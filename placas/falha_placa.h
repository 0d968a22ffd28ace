#pragma once
// FalhaPlaca: a board statement that cannot be carried out, with the error code the run reports.

#include <stdexcept>
#include <string>

#include "plataforma/catalogo_erros.h"

namespace zelvo::placas {

struct FalhaPlaca : std::runtime_error {
    FalhaPlaca(erro::Codigo codigo_erro, std::string detalhe_erro = {})
        : std::runtime_error("falha de placa " + std::to_string(codigo_erro)),
          codigo(codigo_erro),
          detalhe(std::move(detalhe_erro)) {}
    erro::Codigo codigo;
    std::string detalhe;  // Portuguese text that says what to do, when there is one
};

}  // namespace zelvo::placas
