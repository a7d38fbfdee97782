/*
 * Checks SplitLines against a table of inputs and the lines each must produce, then checks that it
 * refills the list it is handed. The table sets the rules. Only a CR LF pair breaks a line. Each
 * line loses leading and trailing spaces but keeps tabs, inner spaces and other whitespace. A
 * single trailing break, or a break followed only by spaces, adds no line. Blank or space-only
 * lines elsewhere come back as empty strings.
 */
#include "core/SplitLines.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zl;

namespace {

// One row of the table: a label streamed into the failure message, the null-terminated UTF-16
// input, and the expected lines.
struct SplitCase {
    const char* name = nullptr;
    const char16_t* text = nullptr;
    QStringList lines;
};

// The rows agree with dropping the piece after the last break when it trims to empty. For example,
// "Mario\r\n\r\n" splits into "Mario", "" and "", and the last is dropped, giving {"Mario", ""}.
const SplitCase kCases[] = {
    {"empty text", u"", {}},
    {"spaces only", u"   ", {}},
    {"one line, trimmed of spaces", u"  Mario Rossi  ", {u"Mario Rossi"_s}},
    {"spaces inside stay", u"Via  Roma   1", {u"Via  Roma   1"_s}},
    {"two lines", u"Mario Rossi\r\nVia Roma 1", {u"Mario Rossi"_s, u"Via Roma 1"_s}},
    {"spaces on both sides of a break go", u"Mario  \r\n  Roma", {u"Mario"_s, u"Roma"_s}},
    {"one break after the last line adds nothing", u"Mario\r\n", {u"Mario"_s}},
    {"a break then spaces adds nothing", u"Mario\r\n   ", {u"Mario"_s}},
    {"two breaks after the last line add an empty line", u"Mario\r\n\r\n", {u"Mario"_s, QString()}},
    {"a leading break is an empty first line", u"\r\nMario", {QString(), u"Mario"_s}},
    {"a blank middle line is kept", u"Mario\r\n\r\nRoma", {u"Mario"_s, QString(), u"Roma"_s}},
    {"a middle line of spaces is an empty line",
     u"Mario\r\n   \r\nRoma",
     {u"Mario"_s, QString(), u"Roma"_s}},
    {"a single break", u"\r\n", {QString()}},
    {"two breaks", u"\r\n\r\n", {QString(), QString()}},
    {"equal lines stay separate", u"A\r\nA", {u"A"_s, u"A"_s}},
    {"a lone LF does not break", u"Mario\nRoma", {u"Mario\nRoma"_s}},
    {"a lone CR does not break", u"Mario\rRoma", {u"Mario\rRoma"_s}},
    {"LF CR does not break", u"Mario\n\rRoma", {u"Mario\n\rRoma"_s}},
    {"a CR before a break stays with its line", u"Mario\r\r\nRoma", {u"Mario\r"_s, u"Roma"_s}},
    {"LF then CR LF breaks once, the LF stays", u"Mario\n\r\nRoma", {u"Mario\n"_s, u"Roma"_s}},
    {"tabs at the ends stay, with the spaces inside them", u" \t Mario \t ", {u"\t Mario \t"_s}},
    {"a no-break space is not trimmed", u"\u00a0Mario\u00a0", {u"\u00a0Mario\u00a0"_s}},
};

TEST(SplitLinesTest, CutsAtCrLfAndTrimsSpacesOnly)
{
    // Each case starts from a fresh list, so lines left from an earlier case cannot hide a
    // failure.
    for (const SplitCase& splitCase : kCases) {
        AddressLines lines;
        // fromUtf16 with only a pointer reads up to the terminating zero.
        SplitLines(QString::fromUtf16(splitCase.text), lines);
        EXPECT_EQ(lines, splitCase.lines) << splitCase.name;
    }
}

TEST(SplitLinesTest, RefillsTheListInPlace)
{
    // Three old lines are put in first, so both a shorter result and an empty one must replace the
    // content rather than add to it.
    AddressLines lines{u"sender one"_s, u"sender two"_s, u"sender three"_s};
    SplitLines(u"Anna\r\nMilano"_s, lines);
    EXPECT_EQ(lines, (QStringList{u"Anna"_s, u"Milano"_s}));
    // A null QString must leave the list empty.
    SplitLines(QString(), lines);
    EXPECT_TRUE(lines.isEmpty());
}

}  // namespace
