#pragma once
// What zelvo-exec takes from Qt lives in a module of its own, zelvo-exec-qt.so, loaded only by
// the runs that need it: the window's picture (--png), a PDF printer (ZELVO_IMPRESSORA=FILE.pdf)
// and a real serial port (ZELVO_PME naming a device). The other runs start without Qt.
// This header holds no Qt: both the executable and the module include it.

#include <memory>
#include <string>

#include "plataforma/impressora.h"
#include "plataforma/porta_serial.h"
#include "plataforma/superficies.h"
#include "plataforma/tela.h"

namespace zelvo {

// The picture of the execution window, painted by the window's own surfaces on Qt's offscreen
// platform with the default execution font.
class ImagemJanela {
public:
    virtual ~ImagemJanela() = default;
    // The surfaces a run draws on: the text goes to `tela_texto` (the screen model printed on
    // standard output) and to the window's text image; graphics, boxes and buttons to the window.
    virtual plataforma::Superficies superficies(plataforma::Tela& tela_texto) = 0;
    // Writes the window's image as the run left it; false when the file cannot be written.
    virtual bool grava(const std::string& arquivo) = 0;
};

class ModuloQt {
public:
    virtual std::unique_ptr<ImagemJanela> cria_imagem() = 0;
    // The printer of ZELVO_IMPRESSORA=FILE.pdf.
    virtual std::unique_ptr<plataforma::Impressora> cria_impressora_pdf(const std::string& arquivo) = 0;
    // A serial port for ZELVO_PME naming a device (QSerialPort).
    virtual std::unique_ptr<plataforma::PortaSerial> cria_porta_serial() = 0;

protected:
    ~ModuloQt() = default;
};

// The module, loaded by the first call. Null when it cannot be loaded; `motivo` then says why,
// in Portuguese, for the message of the run that needed it.
ModuloQt* modulo_qt(std::string& motivo);

}  // namespace zelvo

// The module's one exported function (looked up by this name).
extern "C" zelvo::ModuloQt* zelvo_exec_modulo_qt();
