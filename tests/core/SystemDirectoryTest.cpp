/*
 * Checks SystemDirectory, which returns the program's settings folder with a trailing slash and
 * makes the folder when it is absent. The tests point XDG_CONFIG_HOME and HOME into a temporary
 * root through ScopedEnvironment objects, which set a variable for their scope. They cover the
 * fallback to .config under HOME, a fresh lookup on every call, and the RuntimeError of kind File
 * raised when the folder cannot be made or HOME cannot be used. The error tests also check,
 * through entries(), that nothing was created elsewhere in the root.
 */
#include "core/RuntimeError.h"
#include "core/SystemDirectory.h"
#include "support/PermissionChecks.h"
#include "support/ScopedEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace zl;

namespace {

// Fixture holding a temporary root that every test builds its paths in.
class SystemDirectoryTest : public testing::Test {
protected:
    // An invalid root stops the test before anything could be made outside it.
    void SetUp() override { ASSERT_TRUE(m_root.isValid()); }

    // The folder's failure, or an empty text when it was found.
    static QString failure()
    {
        // The returned path is discarded; only whether the call throws matters here.
        try {
            SystemDirectory();
        } catch (const RuntimeError& error) {
            // An error of another kind is recorded as a failure, but its message is still returned
            // so the caller's checks run.
            EXPECT_EQ(error.kind(), RuntimeError::Kind::File);
            return error.message();
        }
        // An empty text means nothing was thrown; the callers' contains checks then fail.
        return {};
    }

    // The entries of the test's root, so that nothing is made elsewhere.
    QStringList entries() const
    {
        // Hidden entries are included, so a stray .config folder in the root would also show.
        return QDir(m_root.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_root;
};

TEST_F(SystemDirectoryTest, MakesTheFolderUnderXdgConfigHome)
{
    const QString base = m_root.filePath(QStringLiteral("config"));
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", QFile::encodeName(base));

    const QString expected = base + QStringLiteral("/zelvo-e-lettere");
    EXPECT_EQ(SystemDirectory(), expected + u'/');
    EXPECT_TRUE(QFileInfo(expected).isDir());
    // The User flags appear because QFile::permissions reports the current user's access beside
    // the owner's. No group or other bit may be set, which makes the folder mode 0700.
    EXPECT_EQ(QFile::permissions(expected), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadUser | QFile::WriteUser | QFile::ExeUser)
        << "a new folder is the user's alone";
    // A folder that is already there is answered the same.
    EXPECT_EQ(SystemDirectory(), expected + u'/');
}

TEST_F(SystemDirectoryTest, UsesDotConfigInHomeWhenXdgConfigHomeIsUnsetEmptyOrRelative)
{
    const ScopedEnvironment home("HOME", QFile::encodeName(m_root.path()));
    const QString expected = m_root.filePath(QStringLiteral(".config/zelvo-e-lettere"));
    // XDG_CONFIG_HOME unset (an empty optional), empty, and relative must all fall back to
    // HOME/.config.
    for (const std::optional<QByteArray>& xdg :
         {std::optional<QByteArray>(), std::optional<QByteArray>(""),
          std::optional<QByteArray>("relative/config")}) {
        // Labels each round's failures with the value under test.
        SCOPED_TRACE(xdg.value_or("unset").constData());
        const ScopedEnvironment variable("XDG_CONFIG_HOME", xdg);
        EXPECT_EQ(SystemDirectory(), expected + u'/');
        EXPECT_TRUE(QFileInfo(expected).isDir());
    }
}

TEST_F(SystemDirectoryTest, AsksAnewEachTime)
{
    const QString first = m_root.filePath(QStringLiteral("a"));
    const QString second = m_root.filePath(QStringLiteral("b"));
    {
        const ScopedEnvironment xdg("XDG_CONFIG_HOME", QFile::encodeName(first));
        EXPECT_EQ(SystemDirectory(), first + QStringLiteral("/zelvo-e-lettere/"));
    }
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", QFile::encodeName(second));
    // A different answer under the second value shows the result is not kept between calls.
    EXPECT_EQ(SystemDirectory(), second + QStringLiteral("/zelvo-e-lettere/"));
}

TEST_F(SystemDirectoryTest, AFolderThatCannotBeMadeIsAnErrorNamingItAndTheReason)
{
    // A plain file at the XDG_CONFIG_HOME path makes the folder beneath it impossible to create;
    // the system reports this as ENOTDIR.
    QFile file(m_root.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", QFile::encodeName(file.fileName()));

    const QString message = failure();
    EXPECT_TRUE(message.contains(file.fileName() + QStringLiteral("/zelvo-e-lettere")))
        << message.toStdString();
    // The message must carry the system's own text for the error, in the local encoding strerror
    // uses.
    EXPECT_TRUE(message.contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))))
        << message.toStdString();
    EXPECT_EQ(entries(), QStringList{QStringLiteral("file")}) << "nothing made elsewhere";
}

TEST_F(SystemDirectoryTest, NoHomeIsAnErrorAndNothingIsMade)
{
    const QString current = QDir::currentPath();
    // The working folder is moved into the root, so anything made relative to it would show in
    // entries().
    ASSERT_TRUE(QDir::setCurrent(m_root.path()));
    // With XDG_CONFIG_HOME unset, the lookup must go through HOME.
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", std::nullopt);
    // HOME unset, empty and relative all count as no home. The message must name both the folder
    // that was wanted and the variable.
    for (const std::optional<QByteArray>& home :
         {std::optional<QByteArray>(), std::optional<QByteArray>(""),
          std::optional<QByteArray>("relative")}) {
        SCOPED_TRACE(home.value_or("unset").constData());
        const ScopedEnvironment variable("HOME", home);
        const QString message = failure();
        EXPECT_TRUE(message.contains(QStringLiteral(".config/zelvo-e-lettere")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("HOME"))) << message.toStdString();
    }
    // The old working folder is restored before the final check and before the root is removed.
    QDir::setCurrent(current);
    EXPECT_TRUE(entries().isEmpty()) << entries().join(u' ').toStdString();
}

TEST_F(SystemDirectoryTest, AFolderInAReadOnlyPlaceIsAnErrorWithTheSystemsReason)
{
    const QString readOnly = m_root.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    // With owner read and execute only, the folder can be entered but nothing can be created in
    // it.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", QFile::encodeName(readOnly));
    QString message;
    bool checked = false;
    {
        // failure() is called only while a PermissionChecks object is alive and reports active;
        // otherwise the test is skipped below.
        const PermissionChecks checks;
        if (checks.active()) {
            message = failure();
            checked = true;
        }
    }
    // The write bit is given back before any skip or check, so QTemporaryDir can remove the root.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!checked) {
        GTEST_SKIP() << "permission bits cannot be made to hold for this process";
    }
    EXPECT_TRUE(message.contains(QString::fromLocal8Bit(std::strerror(EACCES))))
        << message.toStdString();
    // A refused creation must leave nothing at the target.
    EXPECT_FALSE(QFileInfo::exists(readOnly + QStringLiteral("/zelvo-e-lettere")));
}

}  // namespace
