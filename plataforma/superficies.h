#pragma once
// Superficies: the three surfaces of an execution window that a run draws on.

#include "plataforma/area_grafica.h"
#include "plataforma/objetos_tela.h"
#include "plataforma/tela.h"

namespace zelvo::plataforma {

struct Superficies {
    Tela& tela;
    AreaGrafica& grafica;
    ObjetosTela& objetos;
};

}  // namespace zelvo::plataforma
