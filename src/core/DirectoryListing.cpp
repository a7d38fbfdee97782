#include "DirectoryListing.h"

#include "RuntimeError.h"
#include "SystemErrorText.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <dirent.h>
#include <sys/stat.h>

namespace zl {

namespace {

[[noreturn]] void ThrowNotSearchable(const QString& path, int error)
{
    throw RuntimeError(
        RuntimeError::Kind::File,
        QStringLiteral("Impossibile cercare il file «%1»: %2.").arg(path, SystemErrorText(error)));
}

// On a file system that ignores letter case the path may name a file stored
// in other letters; the directory entry of the same file gives them.
QString StoredName(const QString& path, const struct stat& file)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    DIR* directory = ::opendir(QFile::encodeName(info.path()).constData());
    if (directory == nullptr) {
        ThrowNotSearchable(path, errno);
    }
    QString found;
    while (const dirent* entry = ::readdir(directory)) {
        const QString entryName = QFile::decodeName(entry->d_name);
        if (entryName.compare(name, Qt::CaseInsensitive) != 0) {
            continue;
        }
        if (entryName == name) {
            found = entryName;
            break;
        }
        struct stat other {};
        const QByteArray otherPath = QFile::encodeName(info.path() + u'/' + entryName);
        if (::stat(otherPath.constData(), &other) == 0 && other.st_dev == file.st_dev &&
            other.st_ino == file.st_ino) {
            found = entryName;
        }
    }
    ::closedir(directory);
    return found.isEmpty() ? name : found;
}

}  // namespace

QString ListedFileName(const QString& path)
{
    if (path.isEmpty()) {
        return {};
    }
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0) {
        if (errno == ENOENT) {
            return {};
        }
        ThrowNotSearchable(path, errno);
    }
    if (!S_ISREG(file.st_mode)) {
        return {};
    }
    const QString name = StoredName(path, file);
    // Hidden files are left out of the listing, as directories are.
    return name.startsWith(u'.') ? QString() : name;
}

}  // namespace zl
