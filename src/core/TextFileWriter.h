#pragma once

#include <QSaveFile>
#include <QString>

namespace zl {

// A text file written line by line from its first byte, each line ended by CR
// LF. Each character up to U+00FF becomes the byte of the same code
// (Latin-1); any other character becomes "?". The lines go to a new file that
// replaces the old one only on commit(), so a failure anywhere, or a writer
// that goes without commit(), leaves the previous file as it was. A path
// that leads to something other than a regular file is refused and left as it
// is (see CheckRegularFile). Every failure throws RuntimeError (Kind::File)
// naming the file and the reason.
class TextFileWriter {
public:
    explicit TextFileWriter(const QString& path);

    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void writeLine(const QString& text);
    // Puts the written lines in place of the file.
    void commit();

private:
    [[noreturn]] void fail(const QString& what);

    QSaveFile m_file;
};

}  // namespace zl
