#pragma once

#include <QString>

#include <array>

namespace zl {

// The three envelope formats, in their fixed order. A format's value is the
// index of its option button in the setup window and of its first value in
// the coordinate table.
enum class EnvelopeFormat : int {
    Format11x23 = 0,
    Format11_4x16_2 = 4,
    Format12_1x17_9 = 8,
};

// The place of a value among its format's four.
enum CoordinateOffset : int { SenderX = 0, SenderY = 1, RecipientX = 2, RecipientY = 3 };

inline constexpr int kValuesPerFormat = 4;
inline constexpr int kCoordinateCount = 12;

inline constexpr std::array<EnvelopeFormat, 3> kEnvelopeFormats = {
    EnvelopeFormat::Format11x23, EnvelopeFormat::Format11_4x16_2, EnvelopeFormat::Format12_1x17_9};

constexpr int FirstIndex(EnvelopeFormat format)
{
    return static_cast<int>(format);
}

// The option button's text: the format's two sizes, decimal comma, no unit.
QString FormatCaption(EnvelopeFormat format);

// The coordinate texts written into a new settings file, in table order.
inline constexpr std::array<const char*, kCoordinateCount> kFactoryValues = {
    "90",  "55", "295", "145",  // 11 x 23
    "160", "50", "295", "145",  // 11,4 x 16,2
    "145", "50", "290", "150",  // 12,1 x 17,9
};

}  // namespace zl
