#include "ZelvoApplication.h"

#include "core/RuntimeError.h"
#include "platform/ErrorReport.h"
#include "platform/Translations.h"

#include <exception>

namespace zl {

ZelvoApplication::ZelvoApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("zelvo-e-lettere"));
    setDesktopFileName(QStringLiteral("zelvo-e-lettere"));
    // The main window decides when the program ends; hiding it for another
    // window must not end it.
    setQuitOnLastWindowClosed(false);
    platform::InstallItalianTranslations(*this);
}

bool ZelvoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const RuntimeError& error) {
        platform::ReportUnhandledError(error.message());
    } catch (const std::exception& error) {
        platform::ReportUnhandledError(QString::fromLocal8Bit(error.what()));
    }
}

}  // namespace zl
