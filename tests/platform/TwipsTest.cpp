/*
 * Table-driven check of TwipsToPixels: each case converts a twips count at a given dpi and expects
 * the rounded pixel count. caseName names each instance after its inputs.
 */
#include "platform/Twips.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

struct TwipsCase {
    int twips;
    qreal dpi;
    int pixels;
};

// Shown as the conversion it checks, e.g. "9945 twips at 96 dpi = 663 px".
void PrintTo(const TwipsCase& c, std::ostream* out)
{
    *out << c.twips << " twips at " << c.dpi << " dpi = " << c.pixels << " px";
}

class TwipsToPixels : public ::testing::TestWithParam<TwipsCase> {};

TEST_P(TwipsToPixels, ScalesByScreenResolutionAndRounds)
{
    const TwipsCase& c = GetParam();
    EXPECT_EQ(zl::platform::TwipsToPixels(c.twips, c.dpi), c.pixels);
}

// Each case named after what it converts, e.g. "Twips9945At96Dpi".
std::string caseName(const ::testing::TestParamInfo<TwipsCase>& info)
{
    // The dpi enters the name as a whole number, e.g. 96 gives "Twips9945At96Dpi".
    return "Twips" + std::to_string(info.param.twips) + "At" +
           std::to_string(static_cast<int>(info.param.dpi)) + "Dpi";
}

// A twip is 1/1440 inch, so pixels are twips × dpi / 1440, rounded. At 96 dpi, 7 twips give 0.47 →
// 0 and 8 give 0.53 → 1, while 9945 give 663 exactly. At 120 dpi, 5040 twips give 420.
INSTANTIATE_TEST_SUITE_P(Table, TwipsToPixels,
                         ::testing::Values(TwipsCase{0, 96, 0}, TwipsCase{15, 96, 1},
                                           TwipsCase{7, 96, 0}, TwipsCase{8, 96, 1},
                                           TwipsCase{1440, 96, 96}, TwipsCase{9945, 96, 663},
                                           TwipsCase{255, 96, 17}, TwipsCase{1440, 144, 144},
                                           TwipsCase{5040, 120, 420}),
                         caseName);
