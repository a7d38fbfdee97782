#pragma once

#include "SplitLines.h"
#include "settings/CoordinateRules.h"

#include <QString>
#include <QtGlobal>

#include <functional>

namespace platform {
class PrinterPage;
}

// Gives the selected format's four coordinates at the moment the job asks for
// them: SelectedCoordinates over the setup window in the program, fixed values
// in tests. May throw platform::RuntimeError (Kind::Overflow).
using CoordinateSource = std::function<Coordinates()>;

// The envelope print job: one landscape A4 page with the sender's lines in
// 8 points, 3 mm apart, hanging from sender Y and each centred on sender X, and
// the recipient's lines in 10 points, 4 mm apart, standing on recipient Y and
// each centred on recipient X less the widest recipient line measured in
// 8 points. The address texts have CR LF between lines; addressLines is
// refilled for each block and holds the recipient's lines afterwards.
//
// The coordinates are taken before the page is touched, so a coordinate
// that does not fit stops the job with nothing printed. Any failure throws
// platform::RuntimeError and leaves the document unended, so nothing is sent.
void PrintEnvelope(const CoordinateSource& selectedCoordinates, const QString& senderText,
                   const QString& recipientText, AddressLines& addressLines,
                   platform::PrinterPage& page);

// The top of the recipient block's first line: recipientY - 4 * lineCount in
// signed 32-bit arithmetic; a result, or a product, outside that range throws
// platform::RuntimeError (Kind::Overflow).
qint32 recipientBlockTop(qint16 recipientY, qsizetype lineCount);
