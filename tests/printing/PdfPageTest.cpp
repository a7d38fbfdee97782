/*
 * Renders placed lines to PDF bytes with PdfPage, writes them to a temporary file, and reads the
 * words and fonts back with the pdf readback helpers. Readback positions are in points and placed
 * lines in millimetres, so each position is converted before it is compared with what textWidth
 * predicts. The fixture holds one temporary folder and one PdfPage for each test. ReadFonts reads
 * the same file, so renderAndRead must run first.
 */
#include "support/PdfReadback.h"

#include "printing/PdfPage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;
using zl::PlacedLine;
using zl::PlacedLines;
using zl::printing::PdfPage;

namespace {

// How far a word may stand from where it was placed, in millimetres.
constexpr double kTolerance = 0.1;

double Millimetres(double points)
{
    // Readback boxes come in points; the placed lines and textWidth use millimetres.
    return points * pdf::kMillimetresPerPoint;
}

// A landscape A4 sheet, 297 x 210 mm.
void expectLandscapeA4(const pdf::Page& page)
{
    // Half a point absorbs the rounding of the page box.
    EXPECT_NEAR(page.width, 842, 0.5);
    EXPECT_NEAR(page.height, 595, 0.5);
}

class PdfPageTest : public ::testing::Test {
protected:
    // Without the folder every write of the document would fail, so the test stops here.
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    // The document rendered from the lines, read back from a file as a
    // printed sheet would be.
    std::vector<pdf::Page> renderAndRead(const PlacedLines& lines)
    {
        // Only a buffer starting with the PDF header is worth writing out and reading back.
        const QByteArray document = m_page.render(lines);
        EXPECT_TRUE(document.startsWith("%PDF-"));
        QFile file(documentPath());
        // Truncate makes a later render in the same test replace the earlier file rather than
        // leave its tail behind.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(document);
        file.close();
        return pdf::ReadWords(documentPath());
    }

    QString documentPath() const { return m_folder.filePath(u"busta.pdf"_s); }

    QTemporaryDir m_folder;
    const PdfPage m_page;
};

TEST_F(PdfPageTest, WordsStandWhereTheyArePlaced)
{
    // Every word differs, so each can be found again in the document.
    const PlacedLines lines = {
        {u"Ditta Rossi & Figli Associati"_s, 20, 15, 8},
        {u"Via <Roma>, 1"_s, 150.5f, 100.25f, 8},
        {u"20100 Milano (MI)"_s, 200.75f, 170, 10},
        {u"Àlbero più dell'àncora"_s, 3.5f, 196, 10},
    };
    struct Expected {
        double x;
        double y;
        double width;
    };
    std::map<QString, Expected> expected;
    for (const PlacedLine& line : lines) {
        // A word begins where the text before it ends, kerned against its
        // first letter.
        qsizetype start = 0;
        for (const QString& word : line.text.split(u' ')) {
            // Measuring the text up to and including the word's first letter, then taking that
            // letter away, keeps the kerning between the space and the letter. For "Via <Roma>, 1"
            // the second word starts at 4, so this is the width of "Via <" less that of "<".
            const float before = m_page.textWidth(line.text.left(start + 1), line.points) -
                                 m_page.textWidth(word.left(1), line.points);
            expected[word] = {line.x + before, line.y, m_page.textWidth(word, line.points)};
            // The one added character is the single space that split removed; this holds because
            // no line has two spaces together.
            start += word.size() + 1;
        }
    }

    const std::vector<pdf::Page> pages = renderAndRead(lines);
    ASSERT_EQ(pages.size(), 1U);
    expectLandscapeA4(pages[0]);
    // Equal counts work only because every word is distinct: the map would merge repeats.
    ASSERT_EQ(pages[0].words.size(), expected.size());
    for (const pdf::Word& word : pages[0].words) {
        const auto found = expected.find(word.text);
        ASSERT_NE(found, expected.end()) << word.text.toStdString();
        const Expected& place = found->second;
        EXPECT_NEAR(Millimetres(word.xMin), place.x, kTolerance) << word.text.toStdString();
        // The placed y is compared with the smaller y of the word's box as read back.
        EXPECT_NEAR(Millimetres(word.yMin), place.y, kTolerance) << word.text.toStdString();
        EXPECT_NEAR(Millimetres(word.xMax - word.xMin), place.width, kTolerance)
            << word.text.toStdString();
    }
}

// One line of text must produce exactly one font in the document, and its name must contain
// LiberationSans.
TEST_F(PdfPageTest, EmbedsLiberationSansForArial)
{
    renderAndRead({{u"Mario Rossi"_s, 20, 20, 10}});

    const QStringList fonts = pdf::ReadFonts(documentPath());
    ASSERT_EQ(fonts.size(), 1) << fonts.join(u'\n').toStdString();
    EXPECT_TRUE(fonts[0].contains(u"LiberationSans"_s)) << fonts[0].toStdString();
    // Columns from the right: emb, sub, uni, object number, generation.
    const QStringList columns = fonts[0].split(u' ', Qt::SkipEmptyParts);
    ASSERT_GE(columns.size(), 5);
    // The embedded column is counted from the right so that spaces in the earlier name and type
    // columns cannot shift it.
    EXPECT_EQ(columns[columns.size() - 5], u"yes"_s) << "embedded: " << fonts[0].toStdString();
}

TEST_F(PdfPageTest, NoLinesMakeOneBlankLandscapeSheet)
{
    // An empty list still gives one page, sized like any other.
    const std::vector<pdf::Page> pages = renderAndRead({});
    ASSERT_EQ(pages.size(), 1U);
    expectLandscapeA4(pages[0]);
    EXPECT_TRUE(pages[0].words.empty());
}

TEST_F(PdfPageTest, LinesBeyondTheSheetStayOnItsOnePage)
{
    // Lines start left of, above, and near the far corner of the sheet; the test only requires
    // that there is still one page and that the fully inside word is kept.
    const std::vector<pdf::Page> pages = renderAndRead({{u"Sinistra"_s, -110, 55, 8},
                                                        {u"Sopra"_s, 100, -6, 10},
                                                        {u"Dentro"_s, 100, 100, 10},
                                                        {u"Destra"_s, 290, 205, 10}});
    ASSERT_EQ(pages.size(), 1U);
    const auto hasWord = [&](const QString& text) {
        return std::any_of(pages[0].words.begin(), pages[0].words.end(),
                           [&](const pdf::Word& word) { return word.text == text; });
    };
    EXPECT_TRUE(hasWord(u"Dentro"_s));
}

TEST_F(PdfPageTest, MeasuresInTheExactSizeAndNothingForAnEmptyText)
{
    // An empty text measures exactly zero.
    EXPECT_EQ(m_page.textWidth(QString(), 8), 0);
    const float in8 = m_page.textWidth(u"Mario Rossi"_s, 8);
    EXPECT_GT(in8, 10);
    EXPECT_LT(in8, 25);
    // Width scales linearly with size: the 10-point width is the 8-point width times 10/8.
    EXPECT_NEAR(m_page.textWidth(u"Mario Rossi"_s, 10), in8 * 10 / 8, 0.001);
}

}  // namespace
