#include "PrintEnvelope.h"

#include "platform/PrinterPage.h"
#include "platform/RuntimeError.h"

#include <QtNumeric>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

using platform::PrinterPage;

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

// Each line is centred on the block's X by its width in the font in force.
void printCentred(PrinterPage& page, const AddressLines& lines, float blockX, qint32 blockTop,
                  qint32 pitch)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const float width = page.textWidth(lines.at(i));
        page.setCurrentX(blockX - width / 2);
        page.setCurrentY(lineTop(blockTop, pitch, i));
        page.printLine(lines.at(i));
    }
}

platform::RuntimeError overflow(qint16 recipientY, qsizetype lineCount)
{
    return platform::RuntimeError(
        platform::RuntimeError::Kind::Overflow,
        QStringLiteral("Overflow: la posizione del destinatario (%1 mm meno 4 mm per %2 righe) "
                       "supera i limiti di un intero a 32 bit.")
            .arg(recipientY)
            .arg(lineCount));
}

}  // namespace

qint32 recipientBlockTop(qint16 recipientY, qsizetype lineCount)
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

void PrintEnvelope(const CoordinateSource& selectedCoordinates, const QString& senderText,
                   const QString& recipientText, AddressLines& addressLines, PrinterPage& page)
{
    // First, before the page is touched: a coordinate that does not fit stops
    // the job with no printer setting changed.
    const Coordinates coordinates = selectedCoordinates();

    page.setUnit(PrinterPage::Unit::Millimetre);
    page.setOrientation(PrinterPage::Orientation::Landscape);
    page.setPaper(PrinterPage::Paper::A4);
    page.setFontName(QStringLiteral("Arial"));

    SplitLines(senderText, addressLines);
    // Set even for an empty sender: the recipient is measured in this size.
    page.setFontSize(kSenderPoints);
    printCentred(page, addressLines, static_cast<float>(coordinates[SenderX]), coordinates[SenderY],
                 kSenderPitch);

    SplitLines(recipientText, addressLines);
    // The widest recipient line in the sender's size still in force, as the
    // envelope formats' positions were laid out with it.
    float widest = 0;
    for (const QString& line : std::as_const(addressLines)) {
        widest = std::max(widest, page.textWidth(line));
    }
    const float blockX = static_cast<float>(coordinates[RecipientX]) - widest;
    const qint32 blockTop = recipientBlockTop(coordinates[RecipientY], addressLines.size());
    page.setFontSize(kRecipientPoints);
    printCentred(page, addressLines, blockX, blockTop, kRecipientPitch);

    page.endDocument();
}
