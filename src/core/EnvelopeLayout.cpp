#include "EnvelopeLayout.h"

#include "RuntimeError.h"

#include <QtNumeric>

#include <algorithm>
#include <limits>
#include <utility>

namespace zl {

namespace {

constexpr float kSenderPoints = 8;
constexpr float kRecipientPoints = 10;
constexpr qint32 kSenderPitch = 3;
constexpr qint32 kRecipientPitch = 4;

// Lines stand one pitch apart from the block's top. The sum stays inside the
// block's own span (recipient) or far beyond any address a box can hold
// (sender), so it is worked out wide and handed over as single precision.
float lineTop(qint32 blockTop, qint32 pitch, qsizetype index)
{
    return static_cast<float>(static_cast<qint64>(blockTop) + pitch * static_cast<qint64>(index));
}

// Each line is centred on the block's X by its width in the block's size.
void placeCentred(PlacedLines& placed, const AddressLines& lines, const TextMeasure& measure,
                  float points, float blockX, qint32 blockTop, qint32 pitch)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const float width = measure(lines.at(i), points);
        placed.push_back({lines.at(i), blockX - width / 2, lineTop(blockTop, pitch, i), points});
    }
}

RuntimeError overflow(qint16 recipientY, qsizetype lineCount)
{
    return RuntimeError(
        RuntimeError::Kind::Overflow,
        QStringLiteral("Overflow: la posizione del destinatario (%1 mm meno 4 mm per %2 righe) "
                       "supera i limiti di un intero a 32 bit.")
            .arg(recipientY)
            .arg(lineCount));
}

}  // namespace

qint32 RecipientBlockTop(qint16 recipientY, qsizetype lineCount)
{
    if (lineCount > std::numeric_limits<qint32>::max()) {
        throw overflow(recipientY, lineCount);
    }
    qint32 height = 0;
    qint32 top = 0;
    if (qMulOverflow(static_cast<qint32>(lineCount), kRecipientPitch, &height) ||
        qSubOverflow(static_cast<qint32>(recipientY), height, &top)) {
        throw overflow(recipientY, lineCount);
    }
    return top;
}

PlacedLines LayOutEnvelope(const Coordinates& coordinates, const QString& senderText,
                           const QString& recipientText, const TextMeasure& measure,
                           AddressLines& addressLines)
{
    PlacedLines placed;

    SplitLines(senderText, addressLines);
    placeCentred(placed, addressLines, measure, kSenderPoints,
                 static_cast<float>(coordinates[SenderX]), coordinates[SenderY], kSenderPitch);

    SplitLines(recipientText, addressLines);
    // The widest recipient line in the sender's size, as the envelope
    // formats' positions were laid out with it.
    float widest = 0;
    for (const QString& line : std::as_const(addressLines)) {
        widest = std::max(widest, measure(line, kSenderPoints));
    }
    const float blockX = static_cast<float>(coordinates[RecipientX]) - widest;
    const qint32 blockTop = RecipientBlockTop(coordinates[RecipientY], addressLines.size());
    placeCentred(placed, addressLines, measure, kRecipientPoints, blockX, blockTop,
                 kRecipientPitch);
    return placed;
}

}  // namespace zl
