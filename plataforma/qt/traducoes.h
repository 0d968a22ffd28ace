#pragma once
// Qt's own texts in Portuguese: the standard dialogs' titles, buttons and questions.

namespace zelvo::plataforma {

// Loads Qt's Brazilian Portuguese translations (Debian's qt6-translations-l10n) into the running
// application, whatever the system's language: everything the student sees is in Portuguese.
// Call once, after the QApplication is made. False when the translations are not installed
// (the dialogs then stay in English; nothing else changes).
bool instala_traducoes();

}  // namespace zelvo::plataforma
