/*
 * Checks that TextFileReader refuses a FIFO or a device at its path with a File error naming the
 * path and the kind of file. The reader must not block on opening it and must not change what the
 * path points to.
 */
#include "core/RuntimeError.h"
#include "core/TextFileReader.h"
#include "support/FifoRelease.h"
#include "support/PathIdentity.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zl;
using zl::test::kFifoAndDeviceCases;

namespace {

TEST(TextFileReaderTest, RefusesAFifoOrADeviceWithoutWaitingOnIt)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    int index = 0;
    // Each case gets its own numbered folder, so the special files cannot collide.
    for (const auto& [name, file, kind] : kFifoAndDeviceCases) {
        SCOPED_TRACE(name);
        const QString folder = root.filePath(QString::number(index++));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/ndrc.dll");
        ASSERT_NO_FATAL_FAILURE(MakeSpecialFile(file, path));
        const PathIdentity before = PathIdentity::Of(path);

        // The FifoRelease is kept for the whole attempt; released() afterwards shows whether the
        // reader waited on the FIFO.
        const FifoRelease release(path);
        try {
            TextFileReader reader(path);
            ADD_FAILURE() << "opened";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.kind(), RuntimeError::Kind::File);
            EXPECT_TRUE(error.message().contains(path)) << error.what();
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(kind))) << error.what();
        }
        EXPECT_FALSE(release.released()) << "the reader waited on the FIFO";
        // Equal identities before and after show that the special file was neither replaced nor
        // removed.
        EXPECT_EQ(PathIdentity::Of(path), before);
    }
}

}  // namespace
