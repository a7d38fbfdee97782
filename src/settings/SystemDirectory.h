#pragma once

#include "platform/SystemDirectoryCall.h"

#include <QString>

// The directory of the settings file, ending in "/"; a lone "/" when the
// system call answers 0; the empty text when a run-time error was trapped.
QString SystemDirectory(const platform::SystemDirectoryCall& call);
// The same over the platform's own call.
QString SystemDirectory();
