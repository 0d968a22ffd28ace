#pragma once
// Qt's own texts in Portuguese: the standard dialogs' titles, buttons and questions, and the
// dates, sizes and file types they show.

namespace zelvo::plataforma {

// Makes Brazilian Portuguese the application's default locale and loads Qt's Brazilian
// Portuguese translations (Debian's qt6-translations-l10n), whatever the system's language:
// everything the student sees is in Portuguese. Call once, after the QApplication is made. False
// when the translations are not installed (the dialogs' texts then stay in English).
bool instala_traducoes();

}  // namespace zelvo::plataforma
