#pragma once

class QCoreApplication;

namespace vorlane {

// Makes Qt's own texts Japanese whatever the user's locale: installs Qt's translations
// (qtbase_ja.qm from Qt's translations folder) on `app` and makes Japan's locale the default, so
// the standard dialogs and buttons, and the sizes, dates and file types in them, read as Japanese.
// Returns false when the catalogue is not installed; the buttons then keep Qt's English texts.
bool installQtTranslations(QCoreApplication &app);

} // namespace vorlane
