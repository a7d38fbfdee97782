#include "TextFileWriter.h"

#include "CheckRegularFile.h"
#include "RuntimeError.h"

#include <QByteArray>

namespace zl {

TextFileWriter::TextFileWriter(const QString& path) : m_file(path)
{
    // The new file would take the place of the FIFO or device the path
    // leads to, through a link too.
    CheckRegularFile(path);
    // Unbuffered, so that each write meets its own failure with the system's
    // reason. Buffered, the failure would surface in commit(), which misses an
    // error of its last flush and puts a cut-off file in place (QTBUG-75077).
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        fail(QStringLiteral("Impossibile creare il file «%1»: %2."));
    }
}

void TextFileWriter::writeLine(const QString& text)
{
    QByteArray line = text.toLatin1();
    line.append("\r\n");
    // A short write (a full disk) is retried, so that the next write names the cause.
    for (qsizetype done = 0; done < line.size();) {
        const qint64 written = m_file.write(line.constData() + done, line.size() - done);
        if (written <= 0) {
            fail(QStringLiteral("Impossibile scrivere il file «%1»: %2."));
        }
        done += written;
    }
}

void TextFileWriter::commit()
{
    if (!m_file.commit()) {
        fail(QStringLiteral("Impossibile scrivere il file «%1»: %2."));
    }
}

void TextFileWriter::fail(const QString& what)
{
    const QString message = what.arg(m_file.fileName(), m_file.errorString());
    m_file.cancelWriting();
    throw RuntimeError(RuntimeError::Kind::File, message);
}

}  // namespace zl
