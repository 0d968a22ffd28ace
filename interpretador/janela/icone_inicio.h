#pragma once
// The start pictures beside "Clique aqui para iniciar": a play arrow and its highlighted twin.

#include <QPixmap>

namespace zelvo {

QPixmap desenha_icone_inicio(int lado, bool destacado);

}  // namespace zelvo
