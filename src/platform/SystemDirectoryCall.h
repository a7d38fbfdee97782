#pragma once

#include <functional>

namespace platform {

// The system-directory call's contract: writes the directory's path, 8-bit
// and zero-terminated, into buffer (of size characters) and answers the count
// of characters written without the zero, or 0 on failure.
using SystemDirectoryCall = std::function<unsigned(char* buffer, unsigned size)>;

// This platform's answer: the per-user configuration folder
// $XDG_CONFIG_HOME/zelvo-e-lettere (~/.config/zelvo-e-lettere when the variable
// is unset), created when missing.
unsigned getSystemDirectory(char* buffer, unsigned size);

}  // namespace platform
