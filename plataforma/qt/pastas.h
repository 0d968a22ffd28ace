#pragma once
// Where zelvo finds the files it ships (examples, help documents) and where a student's own
// files go.

#include <QString>

namespace zelvo::plataforma {

// The shipped data folder `nome` ("exemplos", "ajuda"): beside the executable (the build
// tree), then ../share/zelvo/`nome` (installed), then the source tree the program was built
// from (the tests' executables). Empty when there is none.
QString pasta_dados(const QString& nome);

// The student's data folder: ZELVO_DADOS, else ~/Zelvo_Dados; created when missing.
QString pasta_usuario();

}  // namespace zelvo::plataforma
