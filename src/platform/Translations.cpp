/*
 * Loads Qt's own Italian (Italy) qtbase translations from Qt's translations folder into a
 * translator owned by the application, and installs it.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zl::platform {

QTranslator* InstallItalianTranslations(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // The translator has the application as its parent, so deleting it here frees it at once
        // instead of keeping an unused one until the application ends.
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace zl::platform
