#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

// What a path is on the file system, as far as a change to it shows: the
// entry itself (the same FIFO, the same link to the same place) and what it
// leads to (the same FIFO or device, not a new file put in its place).
struct PathIdentity {
    mode_t entryMode = 0;
    ino_t entryInode = 0;
    QByteArray linkTarget;
    mode_t targetMode = 0;
    ino_t targetInode = 0;
    dev_t targetDevice = 0;  // the device a device file stands for

    static PathIdentity Of(const QString& path)
    {
        const QByteArray encoded = QFile::encodeName(path);
        PathIdentity identity;
        struct stat entry {};
        if (::lstat(encoded.constData(), &entry) == 0) {
            identity.entryMode = entry.st_mode;
            identity.entryInode = entry.st_ino;
        }
        if (S_ISLNK(entry.st_mode)) {
            char target[4096];
            const ssize_t size = ::readlink(encoded.constData(), target, sizeof target);
            identity.linkTarget = QByteArray(target, size > 0 ? size : 0);
        }
        struct stat target {};
        if (::stat(encoded.constData(), &target) == 0) {
            identity.targetMode = target.st_mode;
            identity.targetInode = target.st_ino;
            identity.targetDevice = target.st_rdev;
        }
        return identity;
    }

    bool operator==(const PathIdentity&) const = default;

    friend void PrintTo(const PathIdentity& identity, std::ostream* out)
    {
        *out << "entry mode " << std::oct << identity.entryMode << std::dec << " inode "
             << identity.entryInode << ", link to \"" << identity.linkTarget.constData()
             << "\", target mode " << std::oct << identity.targetMode << std::dec << " inode "
             << identity.targetInode << " device " << identity.targetDevice;
    }
};
