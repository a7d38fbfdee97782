#pragma once

#include <QFile>
#include <QString>

namespace zl {

// A text file read line by line from its first byte. Lines end in CR LF, or
// in a lone LF (a file edited on Linux); a CR on its own is part of its line,
// and the last line needs no line end. Each byte becomes the character of the same code (Latin-1),
// so any byte read can be written back unchanged. The file is closed when the reader goes. A path
// that leads to something other than a regular file is refused unopened (see CheckRegularFile).
// Every failure throws RuntimeError (Kind::File) naming the file.
class TextFileReader {
public:
    explicit TextFileReader(const QString& path);

    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    // True when no character is left to read.
    bool atEnd() const;
    // The characters up to the next line end, without it.
    QString readLine();

private:
    QFile m_file;
};

}  // namespace zl
