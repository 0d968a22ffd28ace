#pragma once
// Polling of the HXP board's readings: which request is sent how often, and how ATIVE and
// DESATIVE change it.

#include <string_view>

namespace zelvo::placas {

enum class ModoSondagem { Nenhum, Digital, Analogico, Todos };
enum class TipoEntradas { Digitais, Analogicas };

// DIGITAIS, ANALOGICAS or ANALÓGICAS (Windows-1252), trimmed; none for anything else.
bool le_tipo_entradas(std::string_view argumento, TipoEntradas& tipo);

// ATIVE of one kind gives all when only the other kind is polled, else only that kind; DESATIVE
// of one kind keeps the other kind when both were polled, else stops all polling.
ModoSondagem muda_modo(ModoSondagem atual, bool ative, TipoEntradas tipo);

// The request of a mode (25, 18, 17; 0 for none) and its period in milliseconds.
int comando_sondagem(ModoSondagem modo);
int periodo_sondagem_ms(ModoSondagem modo);

}  // namespace zelvo::placas
