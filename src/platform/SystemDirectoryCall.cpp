#include "SystemDirectoryCall.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstring>

namespace platform {

namespace {

// The folder the settings live in. A relative or empty XDG_CONFIG_HOME is
// ignored, as the XDG base directory rules ask.
QString configurationFolder()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.config");
    }
    return QDir::cleanPath(base + QStringLiteral("/zelvo-e-lettere"));
}

}  // namespace

unsigned getSystemDirectory(char* buffer, unsigned size)
{
    const QString folder = configurationFolder();
    if (!QDir().mkpath(folder)) {
        return 0;
    }
    const QByteArray path = QFile::encodeName(folder);
    const auto length = static_cast<unsigned>(path.size());
    // As the Windows call does, a buffer too small for the path and its zero
    // receives nothing, and the answer is the size it would need.
    if (buffer == nullptr || length + 1 > size) {
        return length + 1;
    }
    std::memcpy(buffer, path.constData(), length + 1);
    return length;
}

}  // namespace platform
