#include "ZelvoApplication.h"

#include "core/RuntimeError.h"
#include "platform/ErrorReport.h"
#include "windows/Form1.h"

#include <memory>

int main(int argc, char* argv[])
{
    zl::ZelvoApplication app(argc, argv);

    std::unique_ptr<zl::Form1> form1;
    try {
        // Loading the main window loads the settings; a failure there ends the
        // program before any window shows.
        form1 = std::make_unique<zl::Form1>();
    } catch (const zl::RuntimeError& error) {
        zl::platform::ReportUnhandledError(error.message());
    }
    form1->show();
    form1->activateWindow();
    const int status = zl::ZelvoApplication::exec();
    // The window goes at once; a print still on its way to the printer is
    // waited for, within its bound, as the window is destroyed.
    form1->hide();
    return status;
}
