/*
 * Reads a text file one byte at a time through QFile, ending each line at LF and dropping a single
 * CR just before it, and turns each byte into the Latin-1 character of the same code.
 */
#include "TextFileReader.h"

#include "CheckRegularFile.h"
#include "RuntimeError.h"

#include <QByteArray>

namespace zl {

TextFileReader::TextFileReader(const QString& path) : m_file(path)
{
    // Before opening: opening a FIFO waits for a writer.
    CheckRegularFile(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        throw RuntimeError(RuntimeError::Kind::File,
                           QStringLiteral("Impossibile aprire in lettura il file «%1»: %2.")
                               .arg(path, m_file.errorString()));
    }
}

bool TextFileReader::atEnd() const
{
    return m_file.atEnd();
}

QString TextFileReader::readLine()
{
    QByteArray line;
    char byte = 0;
    // getChar fails at the end of the file, so a last line without LF ends there.
    while (m_file.getChar(&byte)) {
        if (byte == '\n') {
            // A CR right before the LF belongs to the line end.
            if (line.endsWith('\r')) {
                line.chop(1);
            }
            break;
        }
        line.append(byte);
    }
    // Reaching the end is no error; any other read failure throws, even with part of a line
    // already read.
    if (m_file.error() != QFileDevice::NoError) {
        throw RuntimeError(RuntimeError::Kind::File,
                           QStringLiteral("Impossibile leggere il file «%1»: %2.")
                               .arg(m_file.fileName(), m_file.errorString()));
    }
    return QString::fromLatin1(line);
}

}  // namespace zl
