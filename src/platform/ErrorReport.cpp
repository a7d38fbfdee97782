#include "ErrorReport.h"

#include "RuntimeError.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace platform {

void reportError(const RuntimeError& error, QWidget* parent)
{
    reportError(error.message(), parent);
}

void reportError(const QString& message, QWidget* parent)
{
    std::fprintf(stderr, "%s: %s\n", kErrorReportTitle, qUtf8Printable(message));
    std::fflush(stderr);

    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kErrorReportTitle), message,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorReport"));
    box.exec();
}

void reportUnhandledError(const QString& message)
{
    reportError(message);
    // Ends at once, as the toolkit's own report does: no further handler runs.
    std::_Exit(kUnhandledErrorStatus);
}

}  // namespace platform
