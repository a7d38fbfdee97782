#pragma once

#include <QString>

namespace zl {

// The name under which the directory lists the ordinary file that path names:
// the file name only, in the letters the file system stores it in; the empty
// text when path names no such file (missing, a directory, a device, a hidden
// file). Throws RuntimeError (Kind::File) when the path cannot be searched.
QString ListedFileName(const QString& path);

}  // namespace zl
