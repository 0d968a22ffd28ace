#pragma once
// ImagemJanela: the picture of the execution window for zelvo-exec --png, painted by the window's
// own surfaces on Qt's offscreen platform. Only built when --png is asked for.

#include <memory>
#include <string>

#include "plataforma/superficies.h"
#include "plataforma/tela.h"

namespace zelvo {

class ImagemJanela {
public:
    // Starts a Qt application on the offscreen platform.
    ImagemJanela();
    ~ImagemJanela();

    // The surfaces a run draws on: the text goes to `tela_texto` (the screen model printed on
    // standard output) and to the window's text image; graphics, boxes and buttons to the window.
    plataforma::Superficies superficies(plataforma::Tela& tela_texto);

    // Writes the window's image as the run left it; false when the file cannot be written.
    bool grava(const std::string& arquivo);

private:
    struct Dados;
    std::unique_ptr<Dados> d_;
};

}  // namespace zelvo
