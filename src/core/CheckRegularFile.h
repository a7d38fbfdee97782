#pragma once

#include <QString>

namespace zl {

// Refuses a path that leads, once links are followed, to something other than
// a regular file: a folder, a FIFO, a socket or a device. Opening a FIFO to
// read waits for a writer, and a save puts a new file in the place of what it
// replaces, so such a path is reported, naming it and what it leads to, and
// never opened. A path that leads to nothing (a missing file, a dangling link)
// or that cannot be looked at passes: the opening that follows reports that
// with its own reason. Throws RuntimeError (Kind::File).
void CheckRegularFile(const QString& path);

}  // namespace zl
