#include "SystemDirectory.h"

#include "TrimSpaces.h"
#include "platform/RuntimeError.h"

#include <QByteArray>
#include <QFile>

#include <limits>

namespace {

// The buffer of the call: a path of up to 254 characters and its zero.
constexpr unsigned kBufferSize = 255;

qint16 toSigned16(unsigned answer)
{
    if (answer > static_cast<unsigned>(std::numeric_limits<qint16>::max())) {
        throw platform::RuntimeError(
            platform::RuntimeError::Kind::Overflow,
            QStringLiteral("Overflow: la risposta %1 della cartella di sistema non sta in 16 bit.")
                .arg(answer));
    }
    return static_cast<qint16>(answer);
}

}  // namespace

QString SystemDirectory(const platform::SystemDirectoryCall& call)
{
    QByteArray buffer(kBufferSize, '\0');
    // Every error from here on is trapped: the lookup then gives the empty
    // text, and its callers fall back on the bare file name.
    try {
        const qint16 answer = toSigned16(call(buffer.data(), kBufferSize));
        // An answer that leaves no room for the zero is the size the call
        // would need: nothing usable was written. Taken as an error, so the
        // file goes to the current folder rather than to "/".
        if (answer >= static_cast<qint16>(kBufferSize)) {
            throw platform::RuntimeError(
                platform::RuntimeError::Kind::Other,
                QStringLiteral("La cartella di sistema non sta in %1 caratteri.").arg(kBufferSize));
        }
        // The answer counts bytes, so the path is cut out before it is decoded
        // from the file-name encoding (a character may take several bytes).
        QString path = trimSpaces(QFile::decodeName(buffer.first(answer)));
        if (!path.endsWith(u'/')) {
            path.append(u'/');
        }
        return path;
    } catch (...) {
        return {};
    }
}

QString SystemDirectory()
{
    return SystemDirectory(platform::getSystemDirectory);
}
