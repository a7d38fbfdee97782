/*
 * Finds the settings folder from XDG_CONFIG_HOME or, failing that, HOME, makes it with any missing
 * folder above it, and returns it ending in "/". MakeFolder walks the path one part at a time with
 * stat and mkdir, so that every failure goes through ThrowNoFolder with the system's text for its
 * errno.
 */
#include "SystemDirectory.h"

#include "RuntimeError.h"
#include "SystemErrorText.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>

#include <sys/stat.h>

namespace zl {

namespace {

[[noreturn]] void ThrowNoFolder(const QString& folder, const QString& reason)
{
    throw RuntimeError(RuntimeError::Kind::File,
                       QStringLiteral("Impossibile usare la cartella delle impostazioni «%1»: %2.")
                           .arg(folder, reason));
}

// Makes each missing folder of the path in turn, so that a failure names
// the system's reason. New folders are the user's alone, as the XDG rules ask.
void MakeFolder(const QString& folder)
{
    QString path;
    // Empty parts are skipped, so doubled slashes add nothing; the folder is absolute, so "/a/b"
    // is walked as "/a", then "/a/b".
    const QStringList parts = folder.split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        path += u'/' + part;
        const QByteArray encoded = QFile::encodeName(path);
        struct stat status {};
        // An existing entry must be a folder; a regular file in the way is reported as ENOTDIR.
        if (::stat(encoded.constData(), &status) == 0) {
            if (!S_ISDIR(status.st_mode)) {
                ThrowNoFolder(folder, SystemErrorText(ENOTDIR));
            }
            continue;
        }
        // Only a missing entry is made; any other stat failure, such as a denied search
        // permission, is reported as it is.
        if (errno != ENOENT) {
            ThrowNoFolder(folder, SystemErrorText(errno));
        }
        // EEXIST is let through, since the folder may appear between stat and mkdir.
        if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST) {
            ThrowNoFolder(folder, SystemErrorText(errno));
        }
    }
}

}  // namespace

QString SystemDirectory()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty() || QDir::isRelativePath(home)) {
            // The folder is named in its "~" form here, as there is no home to expand it with.
            ThrowNoFolder(QStringLiteral("~/.config/") + QLatin1String(kSettingsFolderName),
                          QStringLiteral("né XDG_CONFIG_HOME né HOME indicano una cartella"));
        }
        base = home + QStringLiteral("/.config");
    }
    // cleanPath folds a trailing slash or "." parts of the variable: XDG_CONFIG_HOME "/x/" gives
    // "/x/zelvo-e-lettere".
    const QString folder = QDir::cleanPath(base + u'/' + QLatin1String(kSettingsFolderName));
    MakeFolder(folder);
    return folder + u'/';
}

}  // namespace zl
