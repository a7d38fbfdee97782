#include "core/EnvelopeLayout.h"
#include "core/RuntimeError.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace zl {

// Lets gtest print a placed line as its text, position and size when an expectation on PlacedLines
// fails.
void PrintTo(const PlacedLine& line, std::ostream* out)
{
    *out << '"' << line.text.toStdString() << "\" at " << line.x << ", " << line.y << " in "
         << line.points << " pt";
}

}  // namespace zl

using namespace zl;

namespace {

// The factory values of "11 x 23": sender X, sender Y, recipient X, recipient Y.
constexpr Coordinates kFactory11x23{90, 55, 295, 145};

// Widths in millimetres by size and text; a text not listed measures 1 mm a
// character at 10 points, in proportion to the size.
using Widths = std::map<std::pair<float, QString>, float>;

// The lambda holds its own copy of the table, so the measure stays usable apart from the case it
// was built from. Worked fallback: "ab" measures 1.6 mm at 8 points and 2 mm at 10.
TextMeasure measureBy(const Widths& widths)
{
    return [widths](const QString& text, float points) {
        const auto found = widths.find({points, text});
        if (found != widths.end()) {
            return found->second;
        }
        return static_cast<float>(text.size()) * points / 10;
    };
}

struct LayoutCase {
    const char* name;
    Coordinates coordinates;
    QString sender;
    QString recipient;
    Widths widths;
    PlacedLines expected;
};

const QString kWide = u"Una riga molto più larga del foglio"_s;

// Cases with an empty width table use the fallback. In the last case "ab" is 1.6 mm wide at 8
// points, so it starts at -10 - 0.8. "c" gives W = 0.8 and is centred on -0.8 by its 10-point
// half-width 0.5, standing at -5 - 4 x 1 = -9. In the page-top case W is 0.8, so the lines start
// at 100 - 0.8 - 0.5, and the block top is 10 - 16 = -6.
const LayoutCase kCases[] = {
    {"the worked example: W is the widest recipient line in 8 points",
     kFactory11x23,
     u"Mario\r\nDitta Bianchi\r\nRoma"_s,
     u"Ing. Giovanni Verdi\r\nVia Garibaldi 12\r\n20100 Milano\r\nItalia"_s,
     {{{8, u"Mario"_s}, 20},
      {{8, u"Ditta Bianchi"_s}, 40},
      {{8, u"Roma"_s}, 16},
      {{8, u"Ing. Giovanni Verdi"_s}, 50},
      {{8, u"Via Garibaldi 12"_s}, 30},
      {{8, u"20100 Milano"_s}, 36},
      {{8, u"Italia"_s}, 14},
      {{10, u"Ing. Giovanni Verdi"_s}, 62.5f},
      {{10, u"Via Garibaldi 12"_s}, 60},
      {{10, u"20100 Milano"_s}, 45},
      {{10, u"Italia"_s}, 17.5f}},
     {
         // Hanging from 55, 3 mm apart, each centred on 90.
         {u"Mario"_s, 80, 55, 8},
         {u"Ditta Bianchi"_s, 70, 58, 8},
         {u"Roma"_s, 82, 61, 8},
         // W = 50: each centred on 245, standing on 145, so from 145 - 4 x 4.
         {u"Ing. Giovanni Verdi"_s, 213.75f, 129, 10},
         {u"Via Garibaldi 12"_s, 215, 133, 10},
         {u"20100 Milano"_s, 222.5f, 137, 10},
         {u"Italia"_s, 236.25f, 141, 10},
     }},
    {"both boxes empty", kFactory11x23, QString(), u"   "_s, {}, {}},
    {"an empty recipient leaves the sender alone",
     kFactory11x23,
     u"Mario"_s,
     QString(),
     {{{8, u"Mario"_s}, 20}},
     {{u"Mario"_s, 80, 55, 8}}},
    {"an empty sender: the recipient is still measured in 8 points",
     kFactory11x23,
     QString(),
     u"Anna Neri"_s,
     {{{8, u"Anna Neri"_s}, 16}, {{10, u"Anna Neri"_s}, 20}},
     // Centred on 295 - 16 by its 10-point width; one line stands 4 mm above 145.
     {{u"Anna Neri"_s, 295 - 16 - 10, 141, 10}}},
    {"empty middle lines keep their place and count in the recipient block",
     kFactory11x23,
     u"Mario\r\n\r\nRoma"_s,
     u"Anna\r\n   \r\nMilano"_s,
     {{{8, u"Mario"_s}, 20},
      {{8, u"Roma"_s}, 16},
      {{8, u"Anna"_s}, 12},
      {{8, u"Milano"_s}, 18},
      {{10, u"Anna"_s}, 15},
      {{10, u"Milano"_s}, 22}},
     // Three recipient lines stand 12 mm above 145; W is 18, the empty
     // line's width 0 never wins.
     {{u"Mario"_s, 80, 55, 8},
      {QString(), 90, 58, 8},
      {u"Roma"_s, 82, 61, 8},
      {u"Anna"_s, 295 - 18 - 7.5f, 133, 10},
      {QString(), 295 - 18, 137, 10},
      {u"Milano"_s, 295 - 18 - 11, 141, 10}}},
    {"one recipient line is centred on recipient X less its own 8-point width",
     {0, 0, 150, 100},
     QString(),
     u"Anna"_s,
     {{{8, u"Anna"_s}, 12.5f}, {{10, u"Anna"_s}, 15.5f}},
     {{u"Anna"_s, 150 - 12.5f - 7.75f, 96, 10}}},
    {"lines wider than the page stay whole and centred",
     kFactory11x23,
     kWide,
     kWide,
     {{{8, kWide}, 400}, {{10, kWide}, 500}},
     {{kWide, 90 - 200, 55, 8}, {kWide, 295 - 400 - 250, 141, 10}}},
    {"the recipient block may rise above the page",
     {0, 0, 100, 10},
     QString(),
     u"1\r\n2\r\n3\r\n4"_s,
     {},
     {{u"1"_s, 99.2f - 0.5f, -6, 10},
      {u"2"_s, 99.2f - 0.5f, -2, 10},
      {u"3"_s, 99.2f - 0.5f, 2, 10},
      {u"4"_s, 99.2f - 0.5f, 6, 10}}},
    {"negative and zero coordinates",
     {-10, 0, 0, -5},
     u"ab"_s,
     u"c"_s,
     {},
     {{u"ab"_s, -10 - 0.8f, 0, 8}, {u"c"_s, -0.8f - 0.5f, -9, 10}}},
};

TEST(EnvelopeLayoutTest, PlacesBothBlocksByTheirRules)
{
    // Each case starts from an empty address list, since LayOutEnvelope fills the one it is given.
    for (const LayoutCase& layoutCase : kCases) {
        SCOPED_TRACE(layoutCase.name);
        AddressLines lines;
        EXPECT_EQ(LayOutEnvelope(layoutCase.coordinates, layoutCase.sender, layoutCase.recipient,
                                 measureBy(layoutCase.widths), lines),
                  layoutCase.expected);
    }
}

TEST(EnvelopeLayoutTest, RefillsTheAddressLinesAndLeavesTheRecipientsInThem)
{
    // The earlier entry is dropped. Afterwards the list holds only the recipient's lines, the
    // empty middle one as an empty string, and none of the sender's.
    AddressLines lines{u"left from before"_s};
    LayOutEnvelope(kFactory11x23, u"Mario\r\nRoma"_s, u"Anna\r\n\r\nMilano"_s, measureBy({}),
                   lines);
    EXPECT_EQ(lines, (AddressLines{u"Anna"_s, QString(), u"Milano"_s}));
}

TEST(EnvelopeLayoutTest, ASecondLayoutOfTheSameInputIsTheSame)
{
    const Widths widths{{{8, u"Anna Neri"_s}, 16}, {{10, u"Anna Neri"_s}, 20}};
    AddressLines lines;
    const PlacedLines first =
        LayOutEnvelope(kFactory11x23, u"Mario"_s, u"Anna Neri"_s, measureBy(widths), lines);
    // The second call gets the list the first one filled, so a list left from an earlier layout
    // must not change where the lines go.
    EXPECT_EQ(LayOutEnvelope(kFactory11x23, u"Mario"_s, u"Anna Neri"_s, measureBy(widths), lines),
              first);
}

struct BlockTopCase {
    qint16 recipientY;
    qsizetype lineCount;
    qint32 top;  // unused when it overflows
    bool overflows;
};

TEST(RecipientBlockTopTest, IsWorkedOutInSigned32Bits)
{
    constexpr qsizetype kMaxFittingProduct = std::numeric_limits<qint32>::max() / 4;  // 536870911
    // Each case is recipient Y - 4 x line count. 32767 - 2147483644 and -4 - 2147483644 =
    // -2147483648 still fit, while -5 - 2147483644 is one below the qint32 range. A product or a
    // count beyond qint32 must throw even when recipient Y is 0.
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
        // An overflowing case must throw an Overflow error instead of returning a value, so its
        // top field is never compared.
        if (blockCase.overflows) {
            try {
                RecipientBlockTop(blockCase.recipientY, blockCase.lineCount);
                ADD_FAILURE() << blockCase.recipientY << " - 4 x " << blockCase.lineCount;
            } catch (const RuntimeError& error) {
                EXPECT_EQ(error.kind(), RuntimeError::Kind::Overflow);
            }
        } else {
            EXPECT_EQ(RecipientBlockTop(blockCase.recipientY, blockCase.lineCount), blockCase.top)
                << blockCase.recipientY << " - 4 x " << blockCase.lineCount;
        }
    }
}

}  // namespace
