/*
 * Reports errors to the user: every report is first written to standard error, then shown in a
 * modal critical message box with kErrorReportTitle as its title. An unhandled error is reported
 * the same way and then ends the process with kUnhandledErrorStatus.
 */
#include "ErrorReport.h"

#include "core/RuntimeError.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace zl::platform {

void ReportError(const RuntimeError& error, QWidget* parent)
{
    ReportError(error.message(), parent);
}

void WriteErrorToStandardError(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", kErrorReportTitle, qUtf8Printable(message));
    // Flushed at once, because std::_Exit after an unhandled error does not flush stdio buffers.
    std::fflush(stderr);
}

void ReportError(const QString& message, QWidget* parent)
{
    // Standard error gets the text before exec() blocks on the box.
    WriteErrorToStandardError(message);

    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kErrorReportTitle), message,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorReport"));
    box.exec();
}

void ReportUnhandledError(const QString& message)
{
    // ReportError returns only once the box is closed, so the process ends after the user has
    // dismissed it.
    ReportError(message);
    // Ends at once, as the old Windows runtime's own report did: no further
    // handler runs.
    std::_Exit(kUnhandledErrorStatus);
}

}  // namespace zl::platform
