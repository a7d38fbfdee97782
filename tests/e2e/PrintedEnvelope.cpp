/*
 * Reads a landed print job back into lines of text placed on the sheet, and checks those lines
 * against an envelope format's coordinates. WaitForPrintedEnvelope waits for a job carrying a
 * given word, and ReadEnvelope turns that job's PDF page from points into millimetres. It groups
 * the page's words into lines by their shared top. ExpectPlacedAt then looks each expected line up
 * by its exact text and compares its top and centre with the layout.
 */
#include "PrintedEnvelope.h"

#include "support/LandedJobs.h"
#include "support/PdfReadback.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Words are joined into one line when their tops lie within 0.05 mm; a line's extent grows to
// cover every word it takes in. The lines are finally ordered from top to bottom.
PrintedEnvelope ReadEnvelope(const QString& file, const pdf::Page& page)
{
    PrintedEnvelope envelope{
        file, page.width * pdf::kMillimetresPerPoint, page.height * pdf::kMillimetresPerPoint, {}};
    // Words of one printed line share their top; taken from left to right.
    std::vector<pdf::Word> words = page.words;
    // Sorting by left edge first makes the joined text read left to right; for example, "Roma" at
    // x 30 and "Via" at x 10 give "Via Roma".
    std::sort(words.begin(), words.end(),
              [](const pdf::Word& a, const pdf::Word& b) { return a.xMin < b.xMin; });
    for (const pdf::Word& word : words) {
        const double top = word.yMin * pdf::kMillimetresPerPoint;
        auto line =
            std::find_if(envelope.lines.begin(), envelope.lines.end(),
                         [&](const PrintedLine& l) { return std::abs(l.top - top) < 0.05; });
        const double left = word.xMin * pdf::kMillimetresPerPoint;
        const double right = word.xMax * pdf::kMillimetresPerPoint;
        if (line == envelope.lines.end()) {
            envelope.lines.push_back({word.text, left, right, top});
        } else {
            line->text += QLatin1Char(' ') + word.text;
            line->left = std::min(line->left, left);
            line->right = std::max(line->right, right);
        }
    }
    std::sort(envelope.lines.begin(), envelope.lines.end(),
              [](const PrintedLine& a, const PrintedLine& b) { return a.top < b.top; });
    return envelope;
}

}  // namespace

const PrintedLine* PrintedEnvelope::line(const QString& text) const
{
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const PrintedLine& l) { return l.text == text; });
    // Returns the first line whose whole text matches exactly, or null if none does.
    return found == lines.end() ? nullptr : &*found;
}

void ExpectPlacedAt(const PrintedEnvelope& envelope, const QStringList& sender,
                    const QStringList& recipient, Coordinates at)
{
    constexpr double kTolerance = 0.2;  // millimetres
    // The sheet must measure about 297 x 210 mm, give or take half a millimetre.
    EXPECT_NEAR(envelope.widthMm, 297, 0.5);
    EXPECT_NEAR(envelope.heightMm, 210, 0.5);
    for (qsizetype i = 0; i < sender.size(); ++i) {
        const PrintedLine* line = envelope.line(sender.at(i));
        ASSERT_NE(line, nullptr) << sender.at(i).toStdString();
        // Sender line i must stand at senderY + 3i: with senderY 55, the lines stand at 55, 58 and
        // 61.
        EXPECT_NEAR(line->top, at.senderY + 3.0 * double(i), kTolerance)
            << sender.at(i).toStdString();
        EXPECT_NEAR(line->centre(), at.senderX, kTolerance) << sender.at(i).toStdString();
    }
    double widest = 0;
    for (const QString& text : recipient) {
        const PrintedLine* line = envelope.line(text);
        ASSERT_NE(line, nullptr) << text.toStdString();
        widest = std::max(widest, line->width() * 8 / 10);
    }
    // The block's top is the recipient Y less 4 mm per line: 3 lines with Y 145 give 133, so the
    // lines stand at 133, 137 and 141.
    const double blockTop = at.recipientY - 4.0 * double(recipient.size());
    for (qsizetype i = 0; i < recipient.size(); ++i) {
        // Every recipient line was already asserted to be found above, so this lookup is not
        // checked again.
        const PrintedLine* line = envelope.line(recipient.at(i));
        EXPECT_NEAR(line->top, blockTop + 4.0 * double(i), kTolerance)
            << recipient.at(i).toStdString();
        EXPECT_NEAR(line->centre(), at.recipientX - widest, kTolerance)
            << recipient.at(i).toStdString();
    }
}

QString UniqueWord()
{
    // "Z" is followed by a random 32-bit number written as 8 zero-padded hex digits, for example
    // Z00a1b2c3.
    return QStringLiteral("Z%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                     QLatin1Char('0'));
}

std::optional<PrintedEnvelope> WaitForPrintedEnvelope(const QString& word, int timeoutMs)
{
    const std::optional<LandedPage> landed = WaitForJobCarrying(word, timeoutMs);
    if (!landed) {
        return std::nullopt;
    }
    return ReadEnvelope(landed->path, landed->page);
}
