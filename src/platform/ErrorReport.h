#pragma once

#include <QString>

class QWidget;

namespace zl {
class RuntimeError;
}  // namespace zl

namespace zl::platform {

// The title of every error report.
inline constexpr auto kErrorReportTitle = "Zelvo e Lettere";

// Shows the error in a modal critical message box and writes it to standard
// error. Returns when the user has closed the box.
void ReportError(const RuntimeError& error, QWidget* parent = nullptr);
void ReportError(const QString& message, QWidget* parent = nullptr);

// Writes the error to standard error alone, as every report does: for an
// error that comes when there is no window left to show it in.
void WriteErrorToStandardError(const QString& message);

// The report of an unhandled error: the same message box, after which the
// program ends with a non-zero status.
[[noreturn]] void ReportUnhandledError(const QString& message);

// The exit status of a program ended by an unhandled error.
inline constexpr int kUnhandledErrorStatus = 1;

}  // namespace zl::platform
