#include "platform/RuntimeError.h"
#include "settings/SystemDirectory.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace {

// A call that writes path (zero-terminated, as far as it fits) and answers
// answer, after checking that it got the lookup's fresh zeroed buffer.
platform::SystemDirectoryCall answering(const std::string& path, unsigned answer)
{
    return [path, answer](char* buffer, unsigned size) {
        EXPECT_EQ(size, 255u);
        EXPECT_TRUE(std::all_of(buffer, buffer + size, [](char c) { return c == '\0'; }));
        // The terminator is copied only when it fits in the buffer.
        std::memcpy(buffer, path.c_str(), std::min<std::size_t>(path.size() + 1, size));
        return answer;
    };
}

platform::SystemDirectoryCall answering(const std::string& path)
{
    // The default answer is the path's length in bytes, not in characters.
    return answering(path, static_cast<unsigned>(path.size()));
}

struct LookupCase {
    const char* name;
    platform::SystemDirectoryCall call;
    QString expected;
};

TEST(SystemDirectoryTest, GivesTheTrimmedPathEndingInOneSeparator)
{
    // 254 characters is the longest path that is kept; the root-plus-a case shows that adding the
    // separator still works at that length.
    const std::string longest = '/' + std::string(253, 'a');
    const LookupCase cases[] = {
        {"no separator at the end", answering("/home/u/.config/zelvo-e-lettere"),
         QStringLiteral("/home/u/.config/zelvo-e-lettere/")},
        {"separator at the end", answering("/srv/conf/"), QStringLiteral("/srv/conf/")},
        {"the root", answering("/"), QStringLiteral("/")},
        {"254 characters", answering(longest), QString::fromLatin1(longest + '/')},
        {"spaces at both ends", answering("  /a b/c  "), QStringLiteral("/a b/c/")},
        {"spaces before the separator", answering("/a/  "), QStringLiteral("/a/")},
        {"a tab stays", answering("/a\t"), QStringLiteral("/a\t/")},
        {"only the answered characters", answering("/abc/def", 4), QStringLiteral("/abc/")},
        {"answer counts bytes", answering("/home/\xC3\xA8"), QStringLiteral("/home/è/")},
        {"answer 0", answering("/ignored", 0), QStringLiteral("/")},
        {"answer 255", answering("/x", 255), QString()},
        {"answer 32767", answering("/x", 32767), QString()},
        {"answer too large for 16 bits", answering("/x", 32768), QString()},
        {"answer -1 from the call", answering("/x", 0xFFFFFFFFu), QString()},
        {"the call throws", [](char*, unsigned) -> unsigned { throw std::bad_alloc(); }, QString()},
        {"the call throws a run-time error",
         [](char*, unsigned) -> unsigned {
             throw platform::RuntimeError(platform::RuntimeError::Kind::Other, QStringLiteral("x"));
         },
         QString()},
        {"no call at all", platform::SystemDirectoryCall(), QString()},
    };
    // Each case's name goes into the trace, so a failing case is named in the output.
    for (const auto& [name, call, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SystemDirectory(call), expected);
    }
}

TEST(SystemDirectoryTest, AsksTheSystemAnewEachTime)
{
    int calls = 0;
    // The path changes with each call, so a cached result would show up as "/d1/" twice.
    const auto call = [&calls](char* buffer, unsigned) {
        const std::string path = "/d" + std::to_string(++calls);
        std::memcpy(buffer, path.c_str(), path.size() + 1);
        return static_cast<unsigned>(path.size());
    };
    EXPECT_EQ(SystemDirectory(call), QStringLiteral("/d1/"));
    EXPECT_EQ(SystemDirectory(call), QStringLiteral("/d2/"));
}

}  // namespace
