#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Things other than a regular file that a settings path may lead to, made on
// the real file system by anyone, root or not.
namespace zl::test {

enum class SpecialFile {
    Fifo,
    LinkToFifo,     // to a FIFO named "fifo" beside the path
    LinkToDevNull,  // a character device anyone can link to
    Socket,
    Folder,
};

struct SpecialFileCase {
    const char* name;
    SpecialFile file;
    const char* kind;  // how a report names what the path leads to
};

// The FIFO, the link to one and the link to a device, which a program may
// meet where its settings file should be.
inline const SpecialFileCase kFifoAndDeviceCases[] = {
    {"a FIFO", SpecialFile::Fifo, "una pipe con nome (FIFO)"},
    {"a link to a FIFO", SpecialFile::LinkToFifo, "una pipe con nome (FIFO)"},
    {"a link to /dev/null", SpecialFile::LinkToDevNull, "un dispositivo a caratteri"},
};

// The FIFO a link of the cases leads to: beside the link.
inline QString FifoBeside(const QString& path)
{
    return QFileInfo(path).dir().filePath(QStringLiteral("fifo"));
}

// Where the special file at path leads, as the system resolves it; empty for
// one that is no link.
inline QString LinkTarget(SpecialFile file, const QString& path)
{
    switch (file) {
        case SpecialFile::LinkToFifo:
            return QFileInfo(FifoBeside(path)).canonicalFilePath();
        case SpecialFile::LinkToDevNull:
            return QStringLiteral("/dev/null");
        default:
            return {};
    }
}

// Makes the special file at path, in a folder that exists.
inline void MakeSpecialFile(SpecialFile file, const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    const QString fifoBeside = FifoBeside(path);
    switch (file) {
        case SpecialFile::Fifo:
            ASSERT_EQ(::mkfifo(encoded.constData(), 0600), 0) << std::strerror(errno);
            break;
        case SpecialFile::LinkToFifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(fifoBeside).constData(), 0600), 0)
                << std::strerror(errno);
            ASSERT_TRUE(QFile::link(fifoBeside, path));
            break;
        case SpecialFile::LinkToDevNull:
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path));
            break;
        case SpecialFile::Socket: {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            ASSERT_LT(static_cast<std::size_t>(encoded.size()), sizeof address.sun_path);
            std::memcpy(address.sun_path, encoded.constData(), encoded.size());
            // The socket file stays when the socket that made it is closed.
            const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            ASSERT_GE(socket, 0);
            const int bound =
                ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            ::close(socket);
            ASSERT_EQ(bound, 0) << std::strerror(errno);
            break;
        }
        case SpecialFile::Folder:
            ASSERT_TRUE(QDir().mkdir(path));
            break;
    }
}

}  // namespace zl::test
