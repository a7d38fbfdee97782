/*
 * Calls platform::getSystemDirectory for real and checks that it answers, and creates, a folder
 * named zelvo-e-lettere under XDG_CONFIG_HOME, or under HOME/.config when that variable is empty
 * or relative. ScopedEnvironment sets each variable only for one scope and then puts it back.
 * answer() prefills a 255-byte buffer so that the test can see exactly what the call wrote. The
 * tests also check how SystemDirectory wraps the call.
 */
#include "platform/SystemDirectoryCall.h"
#include "settings/SystemDirectory.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value) : m_name(name)
    {
        // The old value is kept only when the variable was set, so the destructor can tell unset
        // from empty and unset it again.
        if (qEnvironmentVariableIsSet(name)) {
            m_old = qgetenv(name);
        }
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_old) {
            qputenv(m_name, *m_old);
        } else {
            qunsetenv(m_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; every caller passes a
    // literal.
    const char* m_name;
    std::optional<QByteArray> m_old;
};

class SystemDirectoryCallTest : public testing::Test {
protected:
    QString answer()
    {
        // With '#' filling the buffer, a terminator found after the answer was written by the call
        // and was not left over. An answer of 0 means failure and 255 or more means it did not
        // fit; both give an empty string.
        m_buffer.fill('#', 255);
        const unsigned length = platform::getSystemDirectory(m_buffer.data(), 255);
        if (length == 0 || length >= 255) {
            return {};
        }
        EXPECT_EQ(m_buffer.at(length), '\0');
        // The bytes before the terminator are decoded from the local 8-bit encoding.
        return QFile::decodeName(m_buffer.first(length));
    }

    QTemporaryDir m_root;
    QByteArray m_buffer;
};

TEST_F(SystemDirectoryCallTest, CreatesTheFolderUnderXdgConfigHome)
{
    const QString base = m_root.filePath(QStringLiteral("config"));
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", QFile::encodeName(base));

    const QString expected = base + QStringLiteral("/zelvo-e-lettere");
    EXPECT_EQ(answer(), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
    // A folder that is already there is answered the same.
    EXPECT_EQ(answer(), expected);
    // SystemDirectory answers the same folder with one separator added.
    EXPECT_EQ(SystemDirectory(), expected + u'/');
}

TEST_F(SystemDirectoryCallTest, UsesDotConfigInHomeWhenXdgConfigHomeIsUnsetOrRelative)
{
    const ScopedEnvironment home("HOME", QFile::encodeName(m_root.path()));
    const QString expected = m_root.filePath(QStringLiteral(".config/zelvo-e-lettere"));
    for (const char* xdg : {"", "relative/config"}) {
        SCOPED_TRACE(xdg);
        // Each pass sets the variable again and restores it at the end of the pass, so the empty
        // and the relative value are tried separately.
        const ScopedEnvironment variable("XDG_CONFIG_HOME", xdg);
        EXPECT_EQ(answer(), expected);
        EXPECT_TRUE(QFileInfo(expected).isDir());
    }
}

TEST_F(SystemDirectoryCallTest, AnswersZeroWhenTheFolderCannotBeMade)
{
    QFile file(m_root.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A regular file where the base folder should be means the folder cannot be created under it.
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", QFile::encodeName(file.fileName()));

    EXPECT_EQ(platform::getSystemDirectory(m_buffer.fill('\0', 255).data(), 255), 0u);
    // A failed lookup gives the root from SystemDirectory.
    EXPECT_EQ(SystemDirectory(), QStringLiteral("/"));
}

TEST_F(SystemDirectoryCallTest, ABufferTooSmallGetsNothingAndTheSizeNeeded)
{
    const QString base = m_root.filePath(QStringLiteral("c"));
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", QFile::encodeName(base));
    const QByteArray path = QFile::encodeName(base + QStringLiteral("/zelvo-e-lettere"));

    QByteArray small(static_cast<qsizetype>(path.size()), '#');
    // The buffer is exactly the path's length, one byte short of its terminator, so the call must
    // answer length plus one and write nothing.
    EXPECT_EQ(platform::getSystemDirectory(small.data(), static_cast<unsigned>(small.size())),
              static_cast<unsigned>(path.size() + 1));
    EXPECT_EQ(small, QByteArray(path.size(), '#'));

    // A folder too long for the lookup's buffer leaves the file in the current folder.
    const ScopedEnvironment deep("XDG_CONFIG_HOME",
                                 QFile::encodeName(m_root.filePath(QString(250, u'd'))));
    // A 250-character folder name makes the path longer than the 255 bytes SystemDirectory passes,
    // so it answers an empty string.
    EXPECT_EQ(SystemDirectory(), QString());
}

}  // namespace
