#include "ZelvoApplication.h"

#include "platform/ErrorReport.h"
#include "platform/RuntimeError.h"

#include <exception>

ZelvoApplication::ZelvoApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("zelvo-e-lettere"));
    setDesktopFileName(QStringLiteral("zelvo-e-lettere"));
    // The main window decides when the program ends; hiding it for another
    // window must not end it.
    setQuitOnLastWindowClosed(false);
}

bool ZelvoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const platform::RuntimeError& error) {
        platform::reportUnhandledError(error.message());
    } catch (const std::exception& error) {
        platform::reportUnhandledError(QString::fromLocal8Bit(error.what()));
    }
}
