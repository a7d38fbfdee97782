// Any settings file either loads line by line into the twelve boxes or, with
// more than twelve lines, fails with the control-array error and nothing
// else; loading never changes the file, and saving writes the boxes back as
// CR LF lines, byte for byte.
#include "FuzzSupport.h"

#include "core/RuntimeError.h"
#include "settings/SettingsFile.h"
#include "settings/TestCoordinateBoxes.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString directory = folder.path() + QLatin1Char('/');
    const QString path = directory + QLatin1String(kSettingsFileName);
    const DirectoryLookup lookup = [&] { return directory; };

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    writeAll(path, bytes);

    // The lines as the file holds them: the piece after a final CR LF is no line.
    QList<QByteArray> lines;
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype end = bytes.indexOf("\r\n", start);
        lines.append(bytes.mid(start, (end < 0 ? bytes.size() : end) - start));
        start = end < 0 ? bytes.size() : end + 2;
    }

    TestCoordinateBoxes boxes;
    bool tooManyLines = false;
    try {
        LoadSettings(boxes, lookup);
    } catch (const platform::RuntimeError& error) {
        FUZZ_CHECK(error.kind() == platform::RuntimeError::Kind::ControlArrayIndex);
        tooManyLines = true;
    }
    FUZZ_CHECK(tooManyLines == (lines.size() > kCoordinateCount));
    FUZZ_CHECK(readAll(path) == bytes);
    const QStringList texts = boxes.texts();
    for (qsizetype i = 0; i < kCoordinateCount; ++i) {
        const QString expected =
            i < lines.size() ? trimmedOfSpaces(QString::fromLatin1(lines.at(i))) : QString();
        FUZZ_CHECK(texts.at(i) == expected);
    }

    SaveSettings(boxes, lookup);
    QByteArray saved;
    for (const QString& text : texts) {
        saved += text.toLatin1() + "\r\n";
    }
    FUZZ_CHECK(readAll(path) == saved);
    return 0;
}
