/*
 * Tests the rules that turn the settings texts into coordinates. CheckCoordinateText keeps the
 * space-trimmed text when it is a whole number, with an optional sign, fraction and exponent, and
 * turns anything else into "0". CoordinateValue reads the leading number, rounds it half to even
 * and throws an Overflow RuntimeError that quotes the text once the result leaves the signed
 * 16-bit range. QuoteText shortens long texts for those messages, and SelectedCoordinates converts
 * only the four texts that the chosen envelope format uses.
 */
#include "core/CoordinateRules.h"
#include "core/EnvelopeSettings.h"
#include "core/QuoteText.h"
#include "core/RuntimeError.h"
#include "support/FactorySettings.h"

#include <gtest/gtest.h>

#include <utility>

using namespace zl;

namespace {

// Converts the UTF-8 literals, so the byte escapes in the cases below reach the functions as the
// characters they encode.
QString q(const char* text)
{
    return QString::fromUtf8(text);
}

struct CheckCase {
    const char* text;
    const char* expected;
};

TEST(CheckCoordinateTextTest, KeepsTrimmedNumbersAndTurnsTheRestIntoZero)
{
    // Each case pairs a box text with what the check leaves in it. A number keeps its own
    // spelling, only trimmed. Trimming removes spaces alone, so a tab or other blank at an end
    // makes the text no number.
    const CheckCase cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"007", "007"},  // no normalising
        {"  12  ", "12"},
        {"", "0"},
        {"   ", "0"},
        {"7a", "0"},  // only a whole number
                      // passes
        {"abc", "0"},
        {"1 2", "0"},
        {"\t12", "0"},        // a tab is not trimmed, so the text is
                              // no number
        {"12\xC2\xA0", "0"},  // nor is a no-break space
        {"\xD9\xA3", "0"},    // an Arabic-Indic digit is no decimal digit here
        {"99999", "99999"},   // out of range, but a number: its check is at print time
        {"-5", "-5"},
        {"+5", "+5"},
        {"12.5", "12.5"},
        {"1e2", "1e2"},
        {"1E-2", "1E-2"},
        {"12.", "0"},  // a full stop needs digits after it
        {".5", "0"},   // and before it
        {"1e", "0"},   // an exponent needs digits
        {"1,5", "0"},  // the decimal comma is no part of a number
        {"0x10", "0"},
        {"inf", "0"},
        {"- 5", "0"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CheckCoordinateText(q(text)), q(expected));
    }
}

struct ValueCase {
    const char* text;
    int expected;
};

TEST(CoordinateValueTest, TakesTheLeadingNumberRoundedHalfToEven)
{
    // Worked rounding: 12.5 lies halfway between 12 and 13 and goes to the even 12, 13.5 goes to
    // 14 and -2.5 to -2. Reading stops at the first character that cannot continue a number, so
    // "1e2x" gives 100 and "7e+" gives 7.
    const ValueCase cases[] = {
        {"0", 0},           {"999", 999},
        {"007", 7},         {"", 0},
        {"abc", 0},         {"7a", 7},
        {"  12  ", 12},     {"\t12", 0},  // only spaces lead a number
        {"1 2", 1},         {"12.5", 12},
        {"13.5", 14},       {"-2.5", -2},
        {"0.5", 0},         {"1.5", 2},
        {"2.6", 3},         {"-2.6", -3},
        {"12.4999", 12},    {"1e2", 100},
        {"1.5e1", 15},      {"+7", 7},
        {"25e-1", 2},   // 2.5
        {"1e-999", 0},  // below the smallest double: 0, not an error
        {"1e2x", 100},      {"12.x", 12},
        {"7e", 7},          {"7e+", 7},
        {"1,5", 1},  // a decimal comma ends the number, whatever the locale
        {"32767", 32767},   {"-32768", -32768},
        {"32767.4", 32767}, {"-32768.5", -32768},  // the even neighbour is in range
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CoordinateValue(q(text)), expected);
    }
}

TEST(CoordinateValueTest, OutsideSixteenBitsIsAnOverflowNamingTheText)
{
    // 32767.5 rounds to the even 32768 and -32768.6 to -32769, each one past the qint16 range.
    // "1e5 %2" shows that the message quotes the whole text, not only the number read from it.
    for (const char* text :
         {"32768", "-32769", "32767.5", "-32768.6", "99999", "1e999", "-1e999", "1e5 %2"}) {
        SCOPED_TRACE(text);
        try {
            CoordinateValue(q(text));
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.kind(), RuntimeError::Kind::Overflow);
            EXPECT_TRUE(error.message().contains(q(text))) << error.what();
        }
    }
}

TEST(CoordinateValueTest, AnOverflowQuotesALongTextShortened)
{
    // A 32767-character text is quoted as kQuotedCharacters - 1 digits and an ellipsis, so the
    // report keeps its size however long the box text is.
    const QString text(32767, u'9');
    try {
        CoordinateValue(text);
        FAIL() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.kind(), RuntimeError::Kind::Overflow);
        EXPECT_TRUE(error.message().contains(u'«' + QString(kQuotedCharacters - 1, u'9') + u'…'))
            << error.what();
        EXPECT_LT(error.message().size(), 200) << "the report fits a message box";
    }
}

TEST(QuoteTextTest, QuotesShortTextsWholeAndCutsLongOnesAtACharacter)
{
    const QString fortyOne = QString(39, u'a') + QStringLiteral("\U0001F600");  // 41 units
    // Up to 40 UTF-16 units are quoted whole. A longer text keeps 39 units and an ellipsis. It
    // keeps one unit fewer when the 39th would be the first half of the two-unit emoji, as in the
    // last case, where 38 letters come before it.
    const std::pair<QString, QString> cases[] = {
        {QString(), QStringLiteral("«»")},
        {QStringLiteral("12a"), QStringLiteral("«12a»")},
        {QString(40, u'x'), u'«' + QString(40, u'x') + u'»'},
        {QString(41, u'x'), u'«' + QString(39, u'x') + QStringLiteral("…»")},
        // The emoji's two halves are never parted.
        {u'b' + fortyOne, QStringLiteral("«b") + QString(38, u'a') + QStringLiteral("…»")},
        {QString(38, u'a') + QStringLiteral("\U0001F600") + QStringLiteral("zz"),
         u'«' + QString(38, u'a') + QStringLiteral("…»")},
    };
    for (const auto& [text, quoted] : cases) {
        EXPECT_EQ(QuoteText(text), quoted) << text.toStdString();
    }
}

// Factory texts with the given format selected. The check against FactorySettings below shows that
// the program's own factory values are these texts with Format11x23.
EnvelopeSettings factorySettings(EnvelopeFormat format)
{
    EnvelopeSettings settings = test::SettingsWithTexts(test::FactoryTexts());
    settings.format = format;
    return settings;
}

struct SelectionCase {
    EnvelopeFormat selected;
    Coordinates expected;
};

TEST(SelectedCoordinatesTest, ConvertsTheSelectedFormatsFourTexts)
{
    // Each format reads its own group of four texts: Format11x23 texts 0 to 3, Format11_4x16_2
    // texts 4 to 7 and Format12_1x17_9 texts 8 to 11. The factory texts 90 55 295 145, 160 50 295
    // 145 and 145 50 290 150 give these results.
    const SelectionCase cases[] = {
        {EnvelopeFormat::Format11x23, {90, 55, 295, 145}},
        {EnvelopeFormat::Format11_4x16_2, {160, 50, 295, 145}},
        {EnvelopeFormat::Format12_1x17_9, {145, 50, 290, 150}},
    };
    for (const auto& [selected, expected] : cases) {
        SCOPED_TRACE(FirstIndex(selected));
        EXPECT_EQ(SelectedCoordinates(factorySettings(selected)), expected);
    }
    EXPECT_EQ(FactorySettings(), factorySettings(EnvelopeFormat::Format11x23))
        << "the program's factory values";
}

TEST(SelectedCoordinatesTest, OnlyTheSelectedFormatsTextsCanFail)
{
    // Text 0 belongs to Format11x23 and text 9 to Format12_1x17_9. Both bad texts are ignored
    // while another format is selected, "abc" becomes 0 under its own format, and "99999" throws
    // only once Format11x23 is chosen.
    EnvelopeSettings settings = factorySettings(EnvelopeFormat::Format11_4x16_2);
    settings.texts[0] = QStringLiteral("99999");
    settings.texts[9] = QStringLiteral("abc");

    EXPECT_EQ(SelectedCoordinates(settings), (Coordinates{160, 50, 295, 145}));
    settings.format = EnvelopeFormat::Format12_1x17_9;
    EXPECT_EQ(SelectedCoordinates(settings), (Coordinates{145, 0, 290, 150}));
    settings.format = EnvelopeFormat::Format11x23;
    try {
        SelectedCoordinates(settings);
        FAIL() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.kind(), RuntimeError::Kind::Overflow);
        EXPECT_TRUE(error.message().contains(QStringLiteral("99999")));
    }
}

}  // namespace
