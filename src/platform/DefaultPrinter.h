#pragma once

#include <QByteArray>
#include <QString>

namespace zl::platform {

// Sends a finished PDF document, unchanged, as one job to the default
// destination of the CUPS print system (the user's own choice where there is
// one, else the scheduler's). Throws RuntimeError (Kind::Print) when there is
// no default destination, when the print system cannot be reached or when it
// refuses the job, with the print system's own reason.
void PrintOnDefaultPrinter(const QByteArray& pdf, const QString& jobTitle);

}  // namespace zl::platform
