// The check and the conversion of a coordinate text never fail otherwise than
// as they promise: the check gives "0" or the text trimmed of spaces and is
// stable; the conversion gives a 16-bit value or the overflow error.
#include "FuzzSupport.h"

#include "core/RuntimeError.h"
#include "core/CoordinateRules.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

void checkConversion(const QString& text)
{
    try {
        (void)CoordinateValue(text);
    } catch (const platform::RuntimeError& error) {
        FUZZ_CHECK(error.kind() == platform::RuntimeError::Kind::Overflow);
        FUZZ_CHECK(!error.message().isEmpty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto* bytes = reinterpret_cast<const char*>(data);
    const auto length = static_cast<qsizetype>(size);
    for (const QString& text :
         {QString::fromLatin1(bytes, length), QString::fromUtf8(bytes, length)}) {
        const QString checked = CheckCoordinateText(text);
        FUZZ_CHECK(checked == QLatin1String("0") || checked == trimmedOfSpaces(text));
        FUZZ_CHECK(!checked.isEmpty());
        FUZZ_CHECK(CheckCoordinateText(checked) == checked);
        checkConversion(text);
        checkConversion(checked);
    }
    return 0;
}
