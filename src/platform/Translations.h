#pragma once

class QCoreApplication;
class QTranslator;

namespace zl::platform {

// Installs Qt's own Italian texts (context menus, standard buttons) in the
// application, whatever the desktop's language, so that Qt speaks
// like the rest of the program. Returns the installed translator, owned by
// the application, or null when the translations are not on this system:
// the program then goes on with Qt's built-in English texts.
QTranslator* InstallItalianTranslations(QCoreApplication& application);

}  // namespace zl::platform
