#include "ZelvoApplication.h"

#include "envelope/Form1.h"
#include "platform/ErrorReport.h"
#include "platform/RuntimeError.h"

#include <memory>

int main(int argc, char* argv[])
{
    ZelvoApplication app(argc, argv);

    std::unique_ptr<Form1> form1;
    try {
        // Loading the main window loads the settings; a failure there ends the
        // program before any window shows.
        form1 = std::make_unique<Form1>();
    } catch (const platform::RuntimeError& error) {
        platform::reportUnhandledError(error.message());
    }
    form1->show();
    form1->activateWindow();
    return ZelvoApplication::exec();
}
