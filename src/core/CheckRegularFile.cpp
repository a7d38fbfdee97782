#include "CheckRegularFile.h"

#include "RuntimeError.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace zl {

namespace {

// What a file of this mode is, as a report names it.
QString DescribeFileKind(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return QStringLiteral("una cartella");
    }
    if (S_ISFIFO(mode)) {
        return QStringLiteral("una pipe con nome (FIFO)");
    }
    if (S_ISSOCK(mode)) {
        return QStringLiteral("un socket");
    }
    if (S_ISCHR(mode)) {
        return QStringLiteral("un dispositivo a caratteri");
    }
    if (S_ISBLK(mode)) {
        return QStringLiteral("un dispositivo a blocchi");
    }
    return QStringLiteral("un file speciale");
}

}  // namespace

void CheckRegularFile(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    struct stat target {};
    if (::stat(encoded.constData(), &target) != 0 || S_ISREG(target.st_mode)) {
        return;
    }
    QString kind = DescribeFileKind(target.st_mode);
    // A link is named with where it leads, which is what the user has to
    // look at.
    struct stat link {};
    if (::lstat(encoded.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        kind = QStringLiteral("un collegamento a «%1», %2")
                   .arg(QFileInfo(path).canonicalFilePath(), kind);
    }
    throw RuntimeError(
        RuntimeError::Kind::File,
        QStringLiteral("Impossibile usare il file «%1»: è %2, non un file ordinario.")
            .arg(path, kind));
}

}  // namespace zl
