// Splitting an address keeps every line between CR LF pairs, trimmed of
// spaces, and drops only an empty last piece.
#include "FuzzSupport.h"

#include "core/SplitLines.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    zl::AddressLines lines{QStringLiteral("a line left from before")};
    zl::SplitLines(text, lines);

    for (const QString& line : lines) {
        FUZZ_CHECK(!line.contains(QStringLiteral("\r\n")));
        FUZZ_CHECK(!line.startsWith(QLatin1Char(' ')));
        FUZZ_CHECK(!line.endsWith(QLatin1Char(' ')));
    }
    const QStringList pieces = text.split(QStringLiteral("\r\n"));
    const bool lastDropped = trimmedOfSpaces(pieces.last()).isEmpty();
    FUZZ_CHECK(lines.size() == pieces.size() - (lastDropped ? 1 : 0));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        FUZZ_CHECK(lines.at(i) == trimmedOfSpaces(pieces.at(i)));
    }
    return 0;
}
