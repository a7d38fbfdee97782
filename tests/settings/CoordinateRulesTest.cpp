#include "TestCoordinateBoxes.h"
#include "platform/RuntimeError.h"
#include "settings/CoordinateRules.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using platform::RuntimeError;

namespace {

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
    const CheckCase cases[] = {
        {"0", "0"},          {"999", "999"}, {"007", "007"},                 // no normalising
        {"  12  ", "12"},    {"", "0"},      {"   ", "0"},     {"7a", "0"},  // only a whole number
                                                                             // passes
        {"abc", "0"},        {"1 2", "0"},   {"\t12", "0"},  // a tab is not trimmed, so the text is
                                                             // no number
        {"12\xC2\xA0", "0"},                                 // nor is a no-break space
        {"\xD9\xA3", "0"},   // an Arabic-Indic digit is no decimal digit here
        {"99999", "99999"},  // out of range, but a number: its check is at print time
        {"-5", "-5"},        {"+5", "+5"},   {"12.5", "12.5"}, {"1e2", "1e2"}, {"1E-2", "1E-2"},
        {"12.", "0"},  // a full stop needs digits after it
        {".5", "0"},   // and before it
        {"1e", "0"},   // an exponent needs digits
        {"1,5", "0"},  // the decimal comma is no part of a number
        {"0x10", "0"},       {"inf", "0"},   {"- 5", "0"},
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

class TestFormatOptions : public FormatOptions {
public:
    explicit TestFormatOptions(std::set<int> selected) : m_selected(std::move(selected)) {}
    bool isSelected(int index) const override { return m_selected.contains(index); }

private:
    std::set<int> m_selected;
};

QStringList factoryTexts()
{
    QStringList texts;
    for (const char* value : kFactoryValues) {
        texts.append(QLatin1String(value));
    }
    return texts;
}

struct SelectionCase {
    std::set<int> selected;
    Coordinates expected;
    std::set<int> read;
};

TEST(SelectedCoordinatesTest, ConvertsTheBoxesOfEverySelectedFormatInScanOrder)
{
    const SelectionCase cases[] = {
        {{0}, {90, 55, 295, 145}, {0, 1, 2, 3}},
        {{4}, {160, 50, 295, 145}, {4, 5, 6, 7}},
        {{8}, {145, 50, 290, 150}, {8, 9, 10, 11}},
        {{}, {0, 0, 0, 0}, {}},
        // Not expected from the window, but the scan does not stop: the last wins.
        {{0, 8}, {145, 50, 290, 150}, {0, 1, 2, 3, 8, 9, 10, 11}},
    };
    for (const auto& [selected, expected, read] : cases) {
        SCOPED_TRACE(testing::PrintToString(selected));
        const TestCoordinateBoxes boxes(factoryTexts());
        EXPECT_EQ(SelectedCoordinates(TestFormatOptions(selected), boxes), expected);
        EXPECT_EQ(boxes.read(), read);
    }
}

TEST(SelectedCoordinatesTest, OnlyTheSelectedFormatsTextsCanFail)
{
    QStringList texts = factoryTexts();
    texts[0] = QStringLiteral("99999");
    texts[9] = QStringLiteral("abc");
    const TestCoordinateBoxes boxes(texts);

    EXPECT_EQ(SelectedCoordinates(TestFormatOptions({4}), boxes), (Coordinates{160, 50, 295, 145}));
    EXPECT_EQ(SelectedCoordinates(TestFormatOptions({8}), boxes), (Coordinates{145, 0, 290, 150}));
    try {
        SelectedCoordinates(TestFormatOptions({0}), boxes);
        FAIL() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.kind(), RuntimeError::Kind::Overflow);
        EXPECT_TRUE(error.message().contains(QStringLiteral("99999")));
    }
}

}  // namespace
