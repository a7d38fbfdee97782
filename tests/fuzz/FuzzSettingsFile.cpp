// Any settings file either loads line by line into the twelve texts or, with
// more than twelve lines, fails with the control-array error and nothing
// else; loading never changes the file, and saving writes the texts back as
// CR LF lines, byte for byte.
#include "FuzzSupport.h"

#include "core/EnvelopeSettings.h"
#include "core/RuntimeError.h"
#include "core/SettingsFile.h"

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
    const QString path = zl::SettingsPath(directory);

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    writeAll(path, bytes);

    // The lines as the file holds them: each ends at an LF, a CR before it
    // belonging to the line end; the piece after a final line end is no line.
    QList<QByteArray> lines;
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype end = bytes.indexOf('\n', start);
        QByteArray line = bytes.mid(start, (end < 0 ? bytes.size() : end) - start);
        if (end >= 0 && line.endsWith('\r')) {
            line.chop(1);
        }
        lines.append(line);
        start = end < 0 ? bytes.size() : end + 1;
    }

    zl::EnvelopeSettings settings;
    bool tooManyLines = false;
    try {
        zl::LoadSettings(directory, settings);
    } catch (const zl::RuntimeError& error) {
        FUZZ_CHECK(error.kind() == zl::RuntimeError::Kind::ControlArrayIndex);
        tooManyLines = true;
    }
    FUZZ_CHECK(tooManyLines == (lines.size() > zl::kCoordinateCount));
    FUZZ_CHECK(readAll(path) == bytes);
    const QStringList texts(settings.texts.begin(), settings.texts.end());
    for (qsizetype i = 0; i < zl::kCoordinateCount; ++i) {
        const QString expected =
            i < lines.size() ? trimmedOfSpaces(QString::fromLatin1(lines.at(i))) : QString();
        FUZZ_CHECK(texts.at(i) == expected);
    }

    zl::SaveSettings(settings, directory);
    QByteArray saved;
    for (const QString& text : texts) {
        saved += text.toLatin1() + "\r\n";
    }
    FUZZ_CHECK(readAll(path) == saved);
    return 0;
}
