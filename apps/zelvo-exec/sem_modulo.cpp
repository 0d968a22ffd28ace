// A zelvo-exec built without Qt (ZELVO_JANELAS=OFF) has no Qt module to load.
#include "modulo_qt.h"

namespace zelvo {

ModuloQt* modulo_qt(std::string& motivo) {
    motivo = "este zelvo-exec foi construído sem Qt (ZELVO_JANELAS=OFF)";
    return nullptr;
}

}  // namespace zelvo
