// The check and the conversion of a coordinate text never fail otherwise than
// as they promise: the check gives "0" or the text trimmed of spaces and is
// stable; the conversion gives a 16-bit value or the overflow error, whose
// report quotes the text shortened.
#include "FuzzSupport.h"

#include "core/CoordinateRules.h"
#include "core/QuoteText.h"
#include "core/RuntimeError.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

void checkConversion(const QString& text)
{
    try {
        (void)zl::CoordinateValue(text);
    } catch (const zl::RuntimeError& error) {
        FUZZ_CHECK(error.kind() == zl::RuntimeError::Kind::Overflow);
        // The report quotes the text, shortened: it stays as wide as a box.
        FUZZ_CHECK(error.message().contains(zl::QuoteText(text)));
        FUZZ_CHECK(error.message().size() < 200);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto* bytes = reinterpret_cast<const char*>(data);
    const auto length = static_cast<qsizetype>(size);
    for (const QString& text :
         {QString::fromLatin1(bytes, length), QString::fromUtf8(bytes, length)}) {
        const QString checked = zl::CheckCoordinateText(text);
        FUZZ_CHECK(checked == QLatin1String("0") || checked == trimmedOfSpaces(text));
        FUZZ_CHECK(!checked.isEmpty());
        FUZZ_CHECK(zl::CheckCoordinateText(checked) == checked);
        checkConversion(text);
        checkConversion(checked);
    }
    return 0;
}
