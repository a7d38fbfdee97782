/*
 * Stops the Qt event loop with exit status 0.
 */
#include "Program.h"

#include <QCoreApplication>

namespace zl::platform {

void EndProgram()
{
    QCoreApplication::exit(0);
}

}  // namespace zl::platform
