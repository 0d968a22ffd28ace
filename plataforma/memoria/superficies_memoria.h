#pragma once
// SuperficiesMemoria: the three surfaces of a headless run, owned together.

#include "plataforma/memoria/area_grafica_memoria.h"
#include "plataforma/memoria/objetos_memoria.h"
#include "plataforma/memoria/tela_memoria.h"
#include "plataforma/superficies.h"

namespace zelvo::plataforma {

struct SuperficiesMemoria {
    TelaMemoria tela;
    AreaGraficaMemoria grafica;
    ObjetosMemoria objetos;

    operator Superficies() { return {tela, grafica, objetos}; }
};

}  // namespace zelvo::plataforma
