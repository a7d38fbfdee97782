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
    return zl::ZelvoApplication::exec();
}
