/*
 * Gives each of the three envelope formats the caption its option button shows.
 */
#include "EnvelopeFormat.h"

namespace zl {

QString FormatCaption(EnvelopeFormat format)
{
    switch (format) {
        case EnvelopeFormat::Format11x23:
            return QStringLiteral("11 x 23");
        case EnvelopeFormat::Format11_4x16_2:
            return QStringLiteral("11,4 x 16,2");
        case EnvelopeFormat::Format12_1x17_9:
            return QStringLiteral("12,1 x 17,9");
    }
    // A value that is none of the three named formats falls out of the switch and gets the empty
    // text.
    return {};
}

}  // namespace zl
