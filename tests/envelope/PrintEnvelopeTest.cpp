#include "RecordingPage.h"

#include "envelope/PrintEnvelope.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

using namespace Qt::StringLiterals;
using Line = RecordingPage::PrintedLine;

// Google Test finds this by argument lookup beside PrintedLine and uses it to show printed lines
// in failure messages.
void PrintTo(const Line& line, std::ostream* out)
{
    *out << '"' << line.text.toStdString() << "\" at " << line.x << ", " << line.y << " in "
         << line.points << " pt";
}

namespace {

// The factory values of "11 x 23": sender X, sender Y, recipient X, recipient Y.
constexpr Coordinates kFactory11x23{90, 55, 295, 145};

class PrintEnvelopeTest : public ::testing::Test {
protected:
    void print(const QString& sender, const QString& recipient,
               const Coordinates& coordinates = kFactory11x23)
    {
        // PrintEnvelope calls the source for its coordinates; here it returns the fixed values,
        // which the lambda captured by copy.
        PrintEnvelope([coordinates] { return coordinates; }, sender, recipient, m_lines, m_page);
    }

    // The lines printed in one size, in order.
    std::vector<Line> printedIn(float points) const
    {
        std::vector<Line> lines;
        for (const Line& line : m_page.printed()) {
            // Exact comparison works because the job sets only the sizes 8 and 10.
            if (line.points == points) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    RecordingPage m_page;
    // After a job it holds the recipient's lines; a job stopped before printing leaves it as it
    // was.
    AddressLines m_lines;
};

TEST_F(PrintEnvelopeTest, PlacesTheWorkedExample)
{
    // Widths in millimetres by font size: the sender's middle line is 40 mm
    // wide in 8 points; the recipient's widest is 50 mm in 8 points, and its
    // second is 60 mm in 10.
    for (const auto& [text, width] : {std::pair{u"Mario"_s, 20.f},
                                      {u"Ditta Bianchi"_s, 40.f},
                                      {u"Roma"_s, 16.f},
                                      {u"Ing. Giovanni Verdi"_s, 50.f},
                                      {u"Via Garibaldi 12"_s, 30.f},
                                      {u"20100 Milano"_s, 36.f},
                                      {u"Italia"_s, 14.f}}) {
        // Any text not set here would measure by the page's default of 1 mm per character at 10
        // points, scaled by the size.
        m_page.setWidth(8, text, width);
    }
    for (const auto& [text, width] : {std::pair{u"Ing. Giovanni Verdi"_s, 62.5f},
                                      {u"Via Garibaldi 12"_s, 60.f},
                                      {u"20100 Milano"_s, 45.f},
                                      {u"Italia"_s, 17.5f}}) {
        m_page.setWidth(10, text, width);
    }

    print(u"Mario\r\nDitta Bianchi\r\nRoma"_s,
          u"Ing. Giovanni Verdi\r\nVia Garibaldi 12\r\n20100 Milano\r\nItalia"_s);

    const std::vector<Line> expected = {
        // Hanging from 55, 3 mm apart, each centred on 90.
        {u"Mario"_s, 80, 55, 8},
        {u"Ditta Bianchi"_s, 70, 58, 8},
        {u"Roma"_s, 82, 61, 8},
        // W = 50: each centred on 245, standing on 145, so from 145 - 4 x 4.
        {u"Ing. Giovanni Verdi"_s, 213.75f, 129, 10},
        {u"Via Garibaldi 12"_s, 215, 133, 10},
        {u"20100 Milano"_s, 222.5f, 137, 10},
        {u"Italia"_s, 236.25f, 141, 10},
    };
    EXPECT_EQ(m_page.printed(), expected);
    EXPECT_EQ(m_page.documentsEnded(), 1);
    EXPECT_EQ(m_lines, (AddressLines{u"Ing. Giovanni Verdi"_s, u"Via Garibaldi 12"_s,
                                     u"20100 Milano"_s, u"Italia"_s}))
        << "the list keeps the recipient's lines";
}

TEST_F(PrintEnvelopeTest, BothBoxesEmptySetUpThePageSetBothSizesAndEndIt)
{
    print(QString(), u"   "_s);
    // Even with nothing to print, both sizes are set and the document is ended; "   " counts as
    // empty because the lines are trimmed of spaces.
    EXPECT_EQ(m_page.calls(), (QStringList{u"unit"_s, u"orientation"_s, u"paper"_s, u"font Arial"_s,
                                           u"size 8"_s, u"size 10"_s, u"end"_s}));
}

TEST_F(PrintEnvelopeTest, EachLineIsMeasuredThenPlacedThenPrinted)
{
    print(u"Mario"_s, u"Anna"_s);
    // The recipient line is measured twice: once in 8 points before the size changes, to find W,
    // and again in 10 points to centre it.
    EXPECT_EQ(
        m_page.calls(),
        (QStringList{u"unit"_s, u"orientation"_s, u"paper"_s, u"font Arial"_s, u"size 8"_s,
                     u"width Mario"_s, u"x"_s, u"y"_s, u"print Mario"_s, u"width Anna"_s,
                     u"size 10"_s, u"width Anna"_s, u"x"_s, u"y"_s, u"print Anna"_s, u"end"_s}));
}

TEST_F(PrintEnvelopeTest, RecipientIsMeasuredInTheSendersSizeEvenWithoutSenderAndOnASecondJob)
{
    m_page.setWidth(8, u"Anna Neri"_s, 16);
    m_page.setWidth(10, u"Anna Neri"_s, 20);
    // The first job leaves the page in 10 points; the second must not measure
    // the recipient in them.
    print(QString(), u"Anna Neri"_s);
    // Every job sets 8 points again before it measures, so the 10 points left by the first job do
    // not change W.
    print(QString(), u"Anna Neri"_s);

    // Centred on 295 - 16 (its 8-point width), by its 10-point width; one line
    // stands 4 mm above 145.
    const Line expected{u"Anna Neri"_s, 295 - 16 - 10, 141, 10};
    EXPECT_EQ(m_page.printed(), (std::vector<Line>{expected, expected}));
}

TEST_F(PrintEnvelopeTest, EmptyRecipientLeavesTheSenderAloneOnThePage)
{
    print(u"Mario"_s, QString());
    ASSERT_EQ(m_page.printed().size(), 1U);
    EXPECT_EQ(m_page.printed()[0].text, u"Mario"_s);
    // The size still turns to 10 points, with nothing printed in it, before the document ends.
    EXPECT_EQ(m_page.calls().mid(m_page.calls().size() - 2), (QStringList{u"size 10"_s, u"end"_s}));
}

TEST_F(PrintEnvelopeTest, EmptyMiddleLinesKeepTheirPlaceAndCountInTheRecipientBlock)
{
    m_page.setWidth(8, u"Anna"_s, 12);
    m_page.setWidth(8, u"Milano"_s, 18);
    m_page.setWidth(10, u"Anna"_s, 15);
    m_page.setWidth(10, u"Milano"_s, 22);

    // The sender's empty middle line is still printed, with width 0, at x 90 and y 58; the
    // recipient's line of spaces is trimmed to empty and printed at 295 - 18 = 277.
    print(u"Mario\r\n\r\nRoma"_s, u"Anna\r\n   \r\nMilano"_s);

    // Three recipient lines: the block stands 12 mm above 145; W is 18, the
    // empty line's width 0 never wins.
    EXPECT_EQ(printedIn(10), (std::vector<Line>{{u"Anna"_s, 295 - 18 - 7.5f, 133, 10},
                                                {QString(), 295 - 18, 137, 10},
                                                {u"Milano"_s, 295 - 18 - 11, 141, 10}}));
    const std::vector<Line> sender = printedIn(8);
    ASSERT_EQ(sender.size(), 3U);
    EXPECT_EQ(sender[1], (Line{QString(), 90, 58, 8}));
    EXPECT_EQ(sender[2].y, 61) << "the line after the empty one moves one pitch down";
}

TEST_F(PrintEnvelopeTest, OneRecipientLineIsCentredOnRecipientXLessItsOwnWidth)
{
    m_page.setWidth(8, u"Anna"_s, 12.5f);
    m_page.setWidth(10, u"Anna"_s, 15.5f);
    print(QString(), u"Anna"_s, {0, 0, 150, 100});
    // Worked: 150 - 12.5 - 15.5 / 2 = 129.75, and y is 100 - 4 = 96.
    EXPECT_EQ(m_page.printed(), (std::vector<Line>{{u"Anna"_s, 150 - 12.5f - 7.75f, 96, 10}}));
}

TEST_F(PrintEnvelopeTest, LinesWiderThanThePageStayWholeAndCentred)
{
    const QString wide = u"Una riga molto più larga del foglio"_s;
    m_page.setWidth(8, wide, 400);
    m_page.setWidth(10, wide, 500);
    print(wide, wide);
    // Nothing is wrapped or clipped: the sender line starts at 90 - 400 / 2 = -110 and the
    // recipient line at 295 - 400 - 500 / 2 = -355.
    EXPECT_EQ(m_page.printed(),
              (std::vector<Line>{{wide, 90 - 200, 55, 8}, {wide, 295 - 400 - 250, 141, 10}}));
    EXPECT_EQ(m_page.documentsEnded(), 1);
}

TEST_F(PrintEnvelopeTest, RecipientBlockMayRiseAboveThePage)
{
    print(QString(), u"1\r\n2\r\n3\r\n4"_s, {0, 0, 100, 10});
    ASSERT_EQ(printedIn(10).size(), 4U);
    // Worked: 10 - 4 x 4 = -6 for the first line, and the fourth stands at -6 + 3 x 4 = 6;
    // negative values reach the page unchanged.
    EXPECT_EQ(printedIn(10).front().y, -6);
    EXPECT_EQ(printedIn(10).back().y, 6);
}

TEST_F(PrintEnvelopeTest, CoordinateOverflowStopsTheJobBeforeThePageIsTouched)
{
    m_lines = {u"kept"_s};
    const CoordinateSource overflowing = []() -> Coordinates {
        throw platform::RuntimeError(platform::RuntimeError::Kind::Overflow, u"Overflow"_s);
    };
    try {
        // The coordinates are read before any page call or change to the lines, so a throwing
        // source leaves both as they were and its error passes out unchanged.
        PrintEnvelope(overflowing, u"Mario"_s, u"Anna"_s, m_lines, m_page);
        FAIL() << "the overflow must stop the job";
    } catch (const platform::RuntimeError& error) {
        EXPECT_EQ(error.kind(), platform::RuntimeError::Kind::Overflow);
    }
    EXPECT_TRUE(m_page.calls().isEmpty()) << m_page.calls().join(u", ").toStdString();
    EXPECT_EQ(m_lines, AddressLines{u"kept"_s});
}

TEST_F(PrintEnvelopeTest, APrinterFailureStopsTheJobWithTheDocumentUnended)
{
    // The page throws when it records "print Anna", after Mario is printed and before the document
    // ends; the error leaves PrintEnvelope and no end call follows.
    m_page.failAt(u"print Anna"_s);
    EXPECT_THROW(print(u"Mario"_s, u"Anna"_s), platform::RuntimeError);
    EXPECT_EQ(m_page.documentsEnded(), 0);
    EXPECT_EQ(m_page.printed().size(), 1U);
}

// One input of recipientBlockTop, a 16-bit recipient Y and a line count, with the top it must give
// or whether it must throw the overflow error.
struct BlockTopCase {
    qint16 recipientY;
    qsizetype lineCount;
    qint32 top;  // unused when it overflows
    bool overflows;
};

TEST(RecipientBlockTopTest, IsWorkedOutInSigned32Bits)
{
    // Four times this is 2147483644, the largest multiple of 4 that a signed 32-bit value holds.
    constexpr qsizetype kMaxFittingProduct = std::numeric_limits<qint32>::max() / 4;  // 536870911
    // -4 - 2147483644 is exactly the lowest signed 32-bit value, so -5 falls one below it; the
    // last count is outside the 32-bit range by itself.
    const BlockTopCase cases[] = {
        {145, 4, 129, false},
        {145, 0, 145, false},
        {-32768, 0, -32768, false},
        {2, 1, -2, false},
        {32767, kMaxFittingProduct, 32767 - 2147483644, false},
        {-4, kMaxFittingProduct, -2147483648, false},
        {-5, kMaxFittingProduct, 0, true},     // the difference leaves the range
        {0, kMaxFittingProduct + 1, 0, true},  // so does the product
        {0, qsizetype(std::numeric_limits<qint32>::max()) + 1, 0, true},  // and the count
    };
    for (const BlockTopCase& blockCase : cases) {
        // Overflowing cases must throw the Overflow kind, and their top field is not read.
        if (blockCase.overflows) {
            try {
                recipientBlockTop(blockCase.recipientY, blockCase.lineCount);
                ADD_FAILURE() << blockCase.recipientY << " - 4 x " << blockCase.lineCount;
            } catch (const platform::RuntimeError& error) {
                EXPECT_EQ(error.kind(), platform::RuntimeError::Kind::Overflow);
            }
        } else {
            EXPECT_EQ(recipientBlockTop(blockCase.recipientY, blockCase.lineCount), blockCase.top)
                << blockCase.recipientY << " - 4 x " << blockCase.lineCount;
        }
    }
}

}  // namespace
