#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QtGlobal>

namespace zl::printing {

// The print system as the program sees it. Its one implementation, over CUPS,
// lives in a module of its own that the program loads at the first print
// (see LoadPrintSystem), so that nothing of the print system is loaded at
// start. Nothing crosses between the two but this interface: no exception
// leaves the module.
class PrintSystem {
public:
    virtual ~PrintSystem() = default;

    // Sends a finished PDF document, unchanged, as one job to the default
    // destination (the user's own choice where there is one, else the print
    // system's), on one A4 sheet as the page is drawn: unscaled, one page to
    // the sheet, not mirrored, not turned, whatever the printer's defaults and
    // the user's options say. Returns the empty string once the job is handed
    // over, else the message to report: no print system at its address, a
    // chosen printer that does not exist (and where it was chosen), no default
    // destination, a print system that does not answer or not properly, or a
    // refused job with the print system's own reason. Waits on the print
    // system until the deadline at most, however it answers. Serves one job at
    // a time on each thread.
    virtual QString submit(const QByteArray& pdf, const QString& title,
                           QDeadlineTimer deadline) noexcept = 0;

protected:
    PrintSystem() = default;
    PrintSystem(const PrintSystem&) = default;
    PrintSystem& operator=(const PrintSystem&) = default;
};

// The module's file name, and the one symbol the program looks up in it.
inline constexpr char kPrintSystemModuleFileName[] = "libzl-cups.so";
inline constexpr char kPrintSystemFactoryName[] = "CreatePrintSystem";

// The module's factory: a new print system that the caller owns, or null.
// Declared here, for both sides, so that the module's definition and the
// program's look-up are checked against the same type.
extern "C" Q_DECL_EXPORT PrintSystem* CreatePrintSystem() noexcept;

using PrintSystemFactory = decltype(&CreatePrintSystem);

}  // namespace zl::printing
