#pragma once
// The fixed-pitch font of the execution window, chosen among the installed fonts.

#include <QFont>
#include <QString>

namespace zelvo::plataforma {

// The first installed of "Courier New", "Liberation Mono", "DejaVu Sans Mono"; else Qt's fixed
// font. Named explicitly so that pictures of the window compare across machines.
QString familia_execucao();

// False when none of the fixed-pitch candidates is installed (the caller may warn).
bool fonte_fixa_encontrada();

// The execution window's font for the editor's size setting (the window uses the setting
// minus 2), drawn without anti-aliasing: text is erased by drawing it again in the background
// colour, which leaves no fringe only when every pixel is either fully covered or untouched.
QFont fonte_execucao(const QString& familia, int tamanho_fonte_execucao);

}  // namespace zelvo::plataforma
