#pragma once

namespace zl::platform {

// Ends the program at once with status 0: the event loop stops before any
// further handler runs. Nothing is saved.
void EndProgram();

}  // namespace zl::platform
