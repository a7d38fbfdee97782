/*
 * Tests how the settings file ndrc.dll in a given folder is loaded, saved and reset to its factory
 * bytes. LoadSettings writes the factory file when the file is missing and then reads it;
 * otherwise it reads the file line by line into the twelve boxes and does not rewrite it.
 * SaveSettings writes the trimmed boxes back. Each test runs in a temporary folder. The tests
 * check File and ControlArrayIndex errors naming the path and the reason, that a failed save
 * leaves the previous file whole with nothing beside it, and how FIFOs, devices, sockets, folders
 * and links at the path are handled.
 */
#include "core/EnvelopeSettings.h"
#include "core/RuntimeError.h"
#include "core/SettingsFile.h"
#include "support/FactorySettings.h"
#include "support/FifoRelease.h"
#include "support/FileSizeLimit.h"
#include "support/PathIdentity.h"
#include "support/PermissionChecks.h"
#include "support/SpecialFiles.h"
#include "support/UnprivilegedFileAccess.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

#include <sys/stat.h>

using namespace zl;
using zl::test::FactoryTexts;
using zl::test::kFactoryBytes;
using zl::test::kFifoAndDeviceCases;
using zl::test::SettingsWithTexts;
using zl::test::SpecialFile;
using zl::test::SpecialFileCase;
using zl::test::TextsOf;

namespace {

// The system's words for an error number, as the messages carry them; the
// test's own, so that an empty text from the program's shows.
QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

class SettingsFileTest : public testing::Test {
protected:
    // Every test works inside m_root, so a temporary folder that could not be made stops the test
    // before anything is written.
    void SetUp() override { ASSERT_TRUE(m_root.isValid()); }

    // The functions under test get the folder with its trailing slash. Their messages are expected
    // to name settingsPath, the folder plus the file name.
    QString folder() const { return m_root.path() + u'/'; }
    QString settingsPath() const { return folder() + QStringLiteral("ndrc.dll"); }

    // An ASSERT in a helper returns only from the helper, so a failed write is recorded but the
    // calling test goes on.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // When the file cannot be opened, the failure is recorded and an empty array is returned, so
    // the comparison that follows fails instead of stopping the test.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        return file.readAll();
    }
    // The only entries of the folder, so that no half-written file is left.
    QStringList entries() const
    {
        // Hidden is included so that a dot-named leftover file would also be seen.
        return QDir(m_root.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_root;
};

TEST_F(SettingsFileTest, AMissingFileGetsTheFactoryValuesWhichAreThenRead)
{
    ASSERT_EQ(kFactoryBytes.size(), 56);
    EnvelopeSettings settings;

    // The file is missing, so the load writes the factory bytes first and then reads them back
    // into the boxes.
    LoadSettings(folder(), settings);

    EXPECT_EQ(read(settingsPath()), kFactoryBytes);
    EXPECT_EQ(TextsOf(settings), FactoryTexts());
    EXPECT_EQ(settings, FactorySettings());
    EXPECT_EQ(entries(), QStringList{QStringLiteral("ndrc.dll")});
}

TEST_F(SettingsFileTest, FactorySettingsReplaceWhateverTheFileHeld)
{
    write(settingsPath(), QByteArray(500, 'x'));
    WriteFactorySettings(settingsPath());
    EXPECT_EQ(read(settingsPath()), kFactoryBytes);
}

struct ReadCase {
    const char* name;
    QByteArray bytes;
    QStringList expected;  // what the twelve boxes hold afterwards
};

// Pads the expected texts to twelve with "old", the value every box holds before a load, so a
// short file is seen to leave the remaining boxes as they were.
QStringList WithOld(QStringList texts)
{
    while (texts.size() < 12) {
        texts.append(QStringLiteral("old"));
    }
    return texts;
}

TEST_F(SettingsFileTest, APresentFileIsReadLineByLineAndNotRewritten)
{
    // A line ends at CR LF or at a lone LF, while a lone CR stays part of its line. Only spaces
    // are trimmed, so tabs remain. Each byte becomes one Latin-1 character, and a last line
    // without a line end is still read.
    const ReadCase cases[] = {
        {"empty", QByteArray(), WithOld({})},
        {"five lines", "1\r\n2\r\n3\r\n4\r\n5\r\n",
         WithOld({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                  QStringLiteral("4"), QStringLiteral("5")})},
        {"twelve lines, the last without CR LF", kFactoryBytes.chopped(2), FactoryTexts()},
        {"spaces go, tabs stay", "  90  \r\n\t55\r\n295\t\r\n \t 145 \t \r\n   \r\n",
         WithOld({QStringLiteral("90"), QStringLiteral("\t55"), QStringLiteral("295\t"),
                  QStringLiteral("\t 145 \t"), QString()})},
        {"a lone CR stays in its line", "1\r2\r\n3\r\r\n\r4\r\n5\r",
         WithOld({QStringLiteral("1\r2"), QStringLiteral("3\r"), QStringLiteral("\r4"),
                  QStringLiteral("5\r")})},
        {"a lone LF ends a line, as a file edited on Linux has it",
         "90\n55\n295\n145\n160\n50\n295\n145\n145\n50\n290\n150\n", FactoryTexts()},
        {"LF and CR LF mixed, spaces trimmed, the last line without an end", " 1 \n2\r\n\n3\r\n4",
         WithOld({QStringLiteral("1"), QStringLiteral("2"), QString(), QStringLiteral("3"),
                  QStringLiteral("4")})},
        {"any text, whole", "\r\n1234\r\nabc def\r\n\xE8\xFF\r\n",
         WithOld(
             {QString(), QStringLiteral("1234"), QStringLiteral("abc def"), QStringLiteral("èÿ")})},
    };
    for (const auto& [name, bytes, expected] : cases) {
        SCOPED_TRACE(name);
        write(settingsPath(), bytes);
        EnvelopeSettings settings = SettingsWithTexts(WithOld({}));

        LoadSettings(folder(), settings);

        EXPECT_EQ(TextsOf(settings), expected);
        // A file that is present is never rewritten by the load, whatever it held.
        EXPECT_EQ(read(settingsPath()), bytes);
    }
}

TEST_F(SettingsFileTest, AThirteenthLineFindsNoBox)
{
    // kFactoryBytes already ends in a line end, so each extra, even a bare CR LF or LF, makes a
    // thirteenth line.
    for (const QByteArray& extra :
         {QByteArrayLiteral("\r\n"), QByteArrayLiteral("7"), QByteArrayLiteral("\n")}) {
        SCOPED_TRACE(extra.constData());
        write(settingsPath(), kFactoryBytes + extra);
        EnvelopeSettings settings;
        try {
            LoadSettings(folder(), settings);
            FAIL() << "no error";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.kind(), RuntimeError::Kind::ControlArrayIndex);
            EXPECT_TRUE(error.message().contains(settingsPath())) << error.what();
            EXPECT_TRUE(error.message().contains(QStringLiteral("13"))) << error.what();
        }
        // The twelve lines before the thirteenth are already in the boxes when the error is
        // thrown, so the boxes hold the factory texts afterwards.
        EXPECT_EQ(TextsOf(settings), FactoryTexts());
    }
}

TEST_F(SettingsFileTest, AFileInOtherLettersCountsAsMissing)
{
    // Only the exact lower-case name counts. A file whose name differs only in case is ignored and
    // left unchanged, and the factory file is written beside it.
    const QString otherLetters = folder() + QStringLiteral("NDRC.DLL");
    write(otherLetters, "1\r\n");
    EnvelopeSettings settings;

    LoadSettings(folder(), settings);

    EXPECT_EQ(TextsOf(settings), FactoryTexts());
    EXPECT_EQ(read(settingsPath()), kFactoryBytes);
    EXPECT_EQ(read(otherLetters), QByteArray("1\r\n"));
}

TEST_F(SettingsFileTest, EveryByteReadIsWrittenBackUnchanged)
{
    // Every byte value but LF over twelve lines, none with a space at an end
    // or a CR before a line end, so that reading keeps every one of them.
    QByteArray bytes;
    // Twelve lines of 22 values would cover 0 to 263. The cap at 256 leaves the last line with 242
    // to 255, and LF, value 10, falls in the first line and is left out.
    for (int line = 0; line < 12; ++line) {
        for (int byte = line * 22; byte < std::min(line * 22 + 22, 256); ++byte) {
            if (byte != '\n') {
                bytes.append(static_cast<char>(byte));
            }
        }
        bytes.append("\r\n");
    }
    write(settingsPath(), bytes);
    EnvelopeSettings settings;

    // A load followed by a save must give back the same bytes, so reading and writing must map
    // each byte to one character and back.
    LoadSettings(folder(), settings);
    SaveSettings(settings, folder());

    EXPECT_EQ(read(settingsPath()), bytes);
}

TEST_F(SettingsFileTest, SaveWritesTheTrimmedBoxesInIndexOrder)
{
    // The boxes are written in index order, each followed by CR LF, including the last.
    SaveSettings(SettingsWithTexts(FactoryTexts()), folder());
    EXPECT_EQ(read(settingsPath()), kFactoryBytes);

    // Spaces at the ends go, while leading zeros and a leading tab stay. An empty box becomes an
    // empty line, and a character with no Latin-1 byte is written as a question mark.
    QStringList texts = FactoryTexts();
    texts[0] = QStringLiteral("  12 ");
    texts[1] = QStringLiteral("007");
    texts[2] = QString();
    texts[3] = QStringLiteral("\t5");
    texts[11] = QStringLiteral("€");  // no Latin-1 byte for it
    SaveSettings(SettingsWithTexts(texts), folder());
    EXPECT_EQ(read(settingsPath()),
              "12\r\n007\r\n\r\n\t5\r\n160\r\n50\r\n295\r\n145\r\n145\r\n50\r\n290\r\n?\r\n");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("ndrc.dll")});
}

struct FailureCase {
    const char* name;
    QString folder;  // the settings folder
    QString reason;
};

TEST_F(SettingsFileTest, FailuresNameTheFileAndTheReason)
{
    // "plain" is a file, so a folder path through it fails with ENOTDIR. d/ndrc.dll is made as a
    // folder, so the settings path exists but is no file, and the message calls it "una cartella".
    write(folder() + QStringLiteral("plain"), "x");
    ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("d/ndrc.dll")));
    const FailureCase cases[] = {
        {"folder missing", folder() + QStringLiteral("missing/"), Reason(ENOENT)},
        {"folder is a file", folder() + QStringLiteral("plain/"), Reason(ENOTDIR)},
        {"file is a folder", folder() + QStringLiteral("d/"), QStringLiteral("una cartella")},
    };
    // answer is the folder passed in. A load and a save must report each failure alike, naming the
    // full file path and the reason.
    for (const auto& [name, answer, why] : cases) {
        SCOPED_TRACE(name);
        const QString path = answer + QStringLiteral("ndrc.dll");
        for (const bool saving : {false, true}) {
            SCOPED_TRACE(saving ? "save" : "load");
            EnvelopeSettings settings = SettingsWithTexts(FactoryTexts());
            try {
                saving ? SaveSettings(settings, answer) : LoadSettings(answer, settings);
                ADD_FAILURE() << "no error";
            } catch (const RuntimeError& error) {
                EXPECT_EQ(error.kind(), RuntimeError::Kind::File);
                EXPECT_TRUE(error.message().contains(path)) << error.what();
                EXPECT_TRUE(error.message().contains(why)) << error.what();
            }
        }
    }
}

TEST_F(SettingsFileTest, AnUnreadableFileStopsTheLoad)
{
    write(settingsPath(), kFactoryBytes);
    // Only the owner's write bit is left, so opening the file for reading must fail with EACCES.
    // The test is skipped when PermissionChecks says the bits do not hold for this process.
    ASSERT_TRUE(QFile::setPermissions(settingsPath(), QFileDevice::WriteOwner));
    const PermissionChecks checks;
    if (!checks.active()) {
        GTEST_SKIP() << "permission bits cannot be made to hold for this process";
    }
    EnvelopeSettings settings;
    try {
        LoadSettings(folder(), settings);
        FAIL() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.kind(), RuntimeError::Kind::File);
        EXPECT_TRUE(error.message().contains(settingsPath())) << error.what();
        EXPECT_TRUE(error.message().contains(Reason(EACCES))) << error.what();
    }
}

// A save that fails, at the start or half-way, leaves the previous file whole.
class FailedSaveTest : public SettingsFileTest {
protected:
    // Every test of this fixture starts with a three-line file, so a save that replaced it can be
    // told from one that left it alone.
    void SetUp() override
    {
        SettingsFileTest::SetUp();
        write(settingsPath(), m_previous);
    }
    // The old bytes must remain and no other entry may be left, so a failed save must neither cut
    // the file short nor leave a partly written file beside it.
    void expectPreviousFileWhole()
    {
        EXPECT_EQ(read(settingsPath()), m_previous);
        EXPECT_EQ(entries(), QStringList{QStringLiteral("ndrc.dll")});
    }
    // save must throw a File error naming the settings path and the system's words for error.
    void expectFileError(const std::function<void()>& save, int error)
    {
        try {
            save();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& thrown) {
            EXPECT_EQ(thrown.kind(), RuntimeError::Kind::File);
            EXPECT_TRUE(thrown.message().contains(settingsPath())) << thrown.what();
            EXPECT_TRUE(thrown.message().contains(Reason(error))) << thrown.what();
        }
    }

    // 9 bytes, fewer than the 56 of the factory file that both saves below would write.
    const QByteArray m_previous = QByteArrayLiteral("1\r\n2\r\n3\r\n");
    const EnvelopeSettings m_settings = SettingsWithTexts(FactoryTexts());
};

TEST_F(FailedSaveTest, IntoAReadOnlyFolder)
{
    // Read and search but no write for the owner, so the folder can still be listed but no file
    // can be made or replaced in it.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadUser | QFileDevice::ExeUser;
    const QFileDevice::Permissions old = QFile::permissions(m_root.path());
    ASSERT_TRUE(QFile::setPermissions(m_root.path(), readOnly));
    bool checked = false;
    {
        const PermissionChecks checks;
        if (checks.active()) {
            expectFileError([this] { SaveSettings(m_settings, folder()); }, EACCES);
            expectFileError([this] { WriteFactorySettings(settingsPath()); }, EACCES);
            checked = true;
        }
    }
    // The old permissions are put back before any skip or check, because the temporary folder
    // cannot be emptied at the end while it cannot be written.
    QFile::setPermissions(m_root.path(), old);
    if (!checked) {
        GTEST_SKIP() << "permission bits cannot be made to hold for this process";
    }
    expectPreviousFileWhole();
}

TEST_F(FailedSaveTest, WhenTheDiskFillsHalfWay)
{
    {
        // Room for the old file's size, not for the new one's.
        const FileSizeLimit limit(static_cast<rlim_t>(m_previous.size()));
        // The new file needs 56 bytes against a limit of 9, so writing stops part-way with EFBIG.
        // The limit object belongs to this block and is gone before the previous file is checked.
        expectFileError([this] { SaveSettings(m_settings, folder()); }, EFBIG);
        expectFileError([this] { WriteFactorySettings(settingsPath()); }, EFBIG);
    }
    expectPreviousFileWhole();
}

// A settings path that leads to something other than a regular file: at the
// start and on "Torna" alike, it is reported and left as it was.
class SpecialFileTest : public SettingsFileTest {
protected:
    void SetUp() override
    {
        SettingsFileTest::SetUp();
        // Open to others, so that the load and the save can run as nobody.
        ASSERT_TRUE(QFile::setPermissions(m_root.path(),
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ExeOther));
    }

    // A folder of the case's own, which others may write too: run as nobody,
    // a save could still put a file in the place of what the path leads to
    // there, and the test would see it.
    QString caseFolder(int index) const
    {
        const QString path = folder() + QString::number(index);
        EXPECT_TRUE(QDir().mkdir(path));
        // chmod sets 0777 as given, unlike the mkdir call, whose mode the process umask can
        // narrow.
        EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), 0777), 0);
        return path + u'/';
    }
    static QStringList entriesOf(const QString& path)
    {
        // System is included so that FIFOs, sockets and device files are listed too.
        return QDir(path).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                    QDir::NoDotAndDotDot);
    }
    // The message of the file error that action throws; empty when it throws
    // none.
    static QString fileError(const std::function<void()>& action)
    {
        // Errors of another kind are recorded as a mismatch, and their message is still returned.
        // Exceptions of other types pass through.
        try {
            action();
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.kind(), RuntimeError::Kind::File);
            return error.message();
        }
        ADD_FAILURE() << "no error";
        return {};
    }
};

TEST_F(SpecialFileTest, IsReportedNamingItAndNeitherReadNorReplaced)
{
    // The shared FIFO and device cases plus a socket and a folder. Each case's kind is the word
    // the message must use for it.
    std::vector<SpecialFileCase> cases(std::begin(kFifoAndDeviceCases),
                                       std::end(kFifoAndDeviceCases));
    cases.push_back({"a socket", SpecialFile::Socket, "un socket"});
    cases.push_back({"a folder", SpecialFile::Folder, "una cartella"});
    for (int index = 0; index < static_cast<int>(cases.size()); ++index) {
        const SpecialFileCase& special = cases[static_cast<std::size_t>(index)];
        SCOPED_TRACE(special.name);
        const QString answer = caseFolder(index);
        const QString path = answer + QStringLiteral("ndrc.dll");
        ASSERT_NO_FATAL_FAILURE(MakeSpecialFile(special.file, path));
        // The path's identity, the folder's entries and any link target are taken before the load
        // and the save. This shows afterwards that the path leads to the same object and that
        // nothing was added beside it.
        const PathIdentity before = PathIdentity::Of(path);
        const QStringList entries = entriesOf(answer);
        const QString target = LinkTarget(special.file, path);

        for (const bool saving : {false, true}) {
            SCOPED_TRACE(saving ? "save" : "load");
            EnvelopeSettings settings = SettingsWithTexts(WithOld({}));
            // The check below treats a released FifoRelease as a wait on the FIFO, so the load and
            // the save must finish without one.
            const FifoRelease release(path);
            const QString message = fileError([&] {
                // UnprivilegedFileAccess is made inside the action, so only the load or save runs
                // under it, not the checks that follow.
                const UnprivilegedFileAccess nobody;
                saving ? SaveSettings(settings, answer) : LoadSettings(answer, settings);
            });
            EXPECT_FALSE(release.released()) << "waited on the FIFO";

            EXPECT_TRUE(message.contains(u'«' + path + u'»')) << qPrintable(message);
            EXPECT_TRUE(message.contains(QString::fromUtf8(special.kind))) << qPrintable(message);
            // When LinkTarget gives a non-empty text, the message must quote that target as well
            // as the path.
            if (!target.isEmpty()) {
                EXPECT_TRUE(message.contains(u'«' + target + u'»')) << qPrintable(message);
            }
            EXPECT_EQ(TextsOf(settings), WithOld({})) << "nothing was read";
            EXPECT_EQ(PathIdentity::Of(path), before);
            EXPECT_EQ(entriesOf(answer), entries) << "nothing was left beside it";
        }
    }
}

TEST_F(SpecialFileTest, ALinkIsFollowedToItsFileOrToWhereTheFileIsMissing)
{
    const QString path = settingsPath();
    const QString target = folder() + QStringLiteral("target");
    // The settings path becomes a symbolic link to target, which does not exist yet.
    ASSERT_TRUE(QFile::link(target, path));
    const PathIdentity link = PathIdentity::Of(path);

    // Dangling: the factory file goes where the link leads.
    EnvelopeSettings settings;
    LoadSettings(folder(), settings);
    EXPECT_EQ(read(target), kFactoryBytes);
    EXPECT_EQ(TextsOf(settings), FactoryTexts());

    // To a file: read through the link, and saved through it.
    write(target, "1\r\n2\r\n");
    LoadSettings(folder(), settings);
    EXPECT_EQ(settings.texts[1], QStringLiteral("2"));
    EXPECT_EQ(read(target), "1\r\n2\r\n");
    SaveSettings(SettingsWithTexts(FactoryTexts()), folder());
    EXPECT_EQ(read(target), kFactoryBytes);

    // The link itself, its target text and its own inode, must survive the load and the save, so
    // the writes go to the file it leads to and never replace the link.
    EXPECT_EQ(PathIdentity::Of(path).linkTarget, link.linkTarget);
    EXPECT_EQ(PathIdentity::Of(path).entryInode, link.entryInode) << "the link stays";
}

}  // namespace
