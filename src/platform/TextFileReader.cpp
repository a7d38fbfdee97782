/*
 * Reads a text file line by line and decodes each byte as one Latin-1 character. A file that
 * cannot be opened or read throws a RuntimeError of kind File, whose message names the file and
 * gives the system's reason.
 */
#include "TextFileReader.h"

#include "RuntimeError.h"

#include <QByteArray>

namespace platform {

TextFileReader::TextFileReader(const QString& path) : m_file(path)
{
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
    while (m_file.getChar(&byte)) {
        // Only the pair CR LF ends a line. A lone CR or a lone LF stays in the text, and the
        // pair's CR is dropped because the loop breaks before appending it. For example, "a\r\nb"
        // reads as "a" and then "b".
        if (byte == '\r') {
            char next = 0;
            if (m_file.peek(&next, 1) == 1 && next == '\n') {
                m_file.skip(1);
                break;
            }
        }
        line.append(byte);
    }
    if (m_file.error() != QFileDevice::NoError) {
        throw RuntimeError(RuntimeError::Kind::File,
                           QStringLiteral("Impossibile leggere il file «%1»: %2.")
                               .arg(m_file.fileName(), m_file.errorString()));
    }
    return QString::fromLatin1(line);
}

}  // namespace platform
