#pragma once

#include "CoordinateRules.h"
#include "SplitLines.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

namespace zl {

// One line of an address as it stands on the page: its text, the left end of
// the text and the top of its line in millimetres from the sheet's top-left
// corner (X to the right, Y downward), and its size in points.
struct PlacedLine {
    QString text;
    float x = 0;
    float y = 0;
    float points = 0;

    bool operator==(const PlacedLine&) const = default;
};

using PlacedLines = std::vector<PlacedLine>;

// The width in millimetres that a text takes when printed in Arial at the
// given size; 0 for the empty text.
using TextMeasure = std::function<float(const QString& text, float points)>;

// The envelope's layout on a landscape A4 sheet: the sender's lines in
// 8 points, 3 mm apart, hanging from sender Y and each centred on sender X;
// then the recipient's lines in 10 points, 4 mm apart, standing on recipient Y
// and each centred on recipient X less the widest recipient line measured in
// 8 points. The address texts have CR LF between lines; addressLines is
// refilled for each block and holds the recipient's lines afterwards. Widths
// and X positions are single precision, as the printer takes them.
//
// Throws RuntimeError (Kind::Overflow) when the recipient block's top leaves
// the signed 32-bit range; nothing is laid out then.
PlacedLines LayOutEnvelope(const Coordinates& coordinates, const QString& senderText,
                           const QString& recipientText, const TextMeasure& measure,
                           AddressLines& addressLines);

// The top of the recipient block's first line: recipientY - 4 * lineCount in
// signed 32-bit arithmetic; a result, or a product, outside that range throws
// RuntimeError (Kind::Overflow).
qint32 RecipientBlockTop(qint16 recipientY, qsizetype lineCount);

}  // namespace zl
