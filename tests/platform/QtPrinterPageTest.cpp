/*
 * Checks that QtPrinterPage delivers a PDF whose words stand at the placed millimetre positions,
 * that Arial is embedded as LiberationSans, and that an empty document is still one landscape A4
 * page. It also checks that a page never ended delivers nothing. Each test builds a page whose
 * Delivery callback copies the PDF into a temporary folder and configures it as the job does. It
 * then reads words or fonts back through the pdf readback helpers.
 */
#include "PdfReadback.h"

#include "platform/QtPrinterPage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using platform::PrinterPage;

namespace {

// How far a word may stand from where it was placed, in millimetres.
constexpr double kTolerance = 0.1;

double millimetres(double points)
{
    // The readback reports positions in points; the expectations are in millimetres, the unit the
    // page is set to.
    return points * pdf::kMillimetresPerPoint;
}

// A landscape A4 sheet, 297 x 210 mm.
void expectLandscapeA4(const pdf::Page& page)
{
    // Half a point of slack covers rounding of the page size written into the PDF.
    EXPECT_NEAR(page.width, 842, 0.5);
    EXPECT_NEAR(page.height, 595, 0.5);
}

class QtPrinterPageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    // Keeps a copy of each delivered document, since the page's own goes with it.
    platform::QtPrinterPage::Delivery keepDocument()
    {
        return [this](const QString& pdfPath) {
            ++m_deliveries;
            // QFile::copy does not overwrite an existing file, so any earlier copy is removed
            // first.
            QFile::remove(documentPath());
            EXPECT_TRUE(QFile::copy(pdfPath, documentPath()));
        };
    }

    static void setUpAsTheJobDoes(PrinterPage& page)
    {
        // The millimetre unit makes setCurrentX/Y and textWidth work in the same millimetres that
        // the expectations compare against.
        page.setUnit(PrinterPage::Unit::Millimetre);
        page.setOrientation(PrinterPage::Orientation::Landscape);
        page.setPaper(PrinterPage::Paper::A4);
        page.setFontName(u"Arial"_s);
    }

    QString documentPath() const { return m_folder.filePath(u"delivered.pdf"_s); }

    QTemporaryDir m_folder;
    int m_deliveries = 0;
};

TEST_F(QtPrinterPageTest, WordsStandWhereTheyArePlaced)
{
    struct Placed {
        float points;
        float x;
        float y;
        QString text;
    };
    // Every word differs, so each can be found again in the document.
    const Placed lines[] = {
        {8, 20, 15, u"Ditta Rossi & Figli Associati"_s},
        {8, 150.5f, 100.25f, u"Via <Roma>, 1"_s},
        {10, 200.75f, 170, u"20100 Milano (MI)"_s},
        {10, 3.5f, 196, u"Àlbero più dell'àncora"_s},
    };
    struct Expected {
        double x;
        double y;
        double width;
    };
    std::map<QString, Expected> expected;

    platform::QtPrinterPage page(keepDocument());
    setUpAsTheJobDoes(page);
    for (const Placed& line : lines) {
        page.setFontSize(line.points);
        // A word begins where the text before it ends, kerned against its
        // first letter.
        qsizetype start = 0;
        for (const QString& word : line.text.split(u' ')) {
            // Text up to and including the word's first letter, minus that letter alone, gives
            // where the word begins. For "Rossi" in "Ditta Rossi …", start is 6, so left(7) is
            // "Ditta R" and subtracting width("R") leaves the start of R. For the first word, both
            // widths are of "D", so the offset is 0.
            const float before =
                page.textWidth(line.text.left(start + 1)) - page.textWidth(word.left(1));
            expected[word] = {line.x + before, line.y, page.textWidth(word)};
            // Skips the word and the one space that split removed after it.
            start += word.size() + 1;
        }
        page.setCurrentX(line.x);
        page.setCurrentY(line.y);
        page.printLine(line.text);
    }
    // Delivery happens only at endDocument, not as lines are printed.
    EXPECT_EQ(m_deliveries, 0) << "nothing leaves the page before the document ends";
    page.endDocument();
    ASSERT_EQ(m_deliveries, 1);

    const std::vector<pdf::Page> pages = pdf::readWords(documentPath());
    ASSERT_EQ(pages.size(), 1U);
    expectLandscapeA4(pages[0]);
    // Every word is distinct, so equal counts plus each word being found means none is missing or
    // extra.
    ASSERT_EQ(pages[0].words.size(), expected.size());
    for (const pdf::Word& word : pages[0].words) {
        const auto found = expected.find(word.text);
        ASSERT_NE(found, expected.end()) << word.text.toStdString();
        const Expected& place = found->second;
        EXPECT_NEAR(millimetres(word.xMin), place.x, kTolerance) << word.text.toStdString();
        EXPECT_NEAR(millimetres(word.yMin), place.y, kTolerance) << word.text.toStdString();
        EXPECT_NEAR(millimetres(word.xMax - word.xMin), place.width, kTolerance)
            << word.text.toStdString();
    }
}

TEST_F(QtPrinterPageTest, EmbedsLiberationSansForArial)
{
    platform::QtPrinterPage page(keepDocument());
    setUpAsTheJobDoes(page);
    page.setFontSize(10);
    page.printLine(u"Mario Rossi"_s);
    page.endDocument();

    const QStringList fonts = pdf::readFonts(documentPath());
    ASSERT_EQ(fonts.size(), 1) << fonts.join(u'\n').toStdString();
    EXPECT_TRUE(fonts[0].contains(u"LiberationSans"_s)) << fonts[0].toStdString();
    // Columns from the right: emb, sub, uni, object number, generation.
    const QStringList columns = fonts[0].split(u' ', Qt::SkipEmptyParts);
    // Counts from the right because the leftmost columns can themselves contain spaces.
    ASSERT_GE(columns.size(), 5);
    EXPECT_EQ(columns[columns.size() - 5], u"yes"_s) << "embedded: " << fonts[0].toStdString();
}

TEST_F(QtPrinterPageTest, AnEmptyDocumentIsOneBlankLandscapeSheet)
{
    platform::QtPrinterPage page(keepDocument());
    setUpAsTheJobDoes(page);
    page.setFontSize(8);
    // Font changes with no text printed must still leave the page empty.
    page.setFontSize(10);
    page.endDocument();

    ASSERT_EQ(m_deliveries, 1);
    const std::vector<pdf::Page> pages = pdf::readWords(documentPath());
    ASSERT_EQ(pages.size(), 1U);
    expectLandscapeA4(pages[0]);
    EXPECT_TRUE(pages[0].words.empty());
}

TEST_F(QtPrinterPageTest, ADocumentNeverEndedIsNeverDelivered)
{
    {
        platform::QtPrinterPage page(keepDocument());
        setUpAsTheJobDoes(page);
        page.setFontSize(8);
        // The page is destroyed at the end of this scope without endDocument.
        page.printLine(u"Mario"_s);
    }
    EXPECT_EQ(m_deliveries, 0);
}

TEST_F(QtPrinterPageTest, MeasuresInTheExactSizeAndNothingForAnEmptyText)
{
    platform::QtPrinterPage page(keepDocument());
    setUpAsTheJobDoes(page);
    page.setFontSize(8);
    EXPECT_EQ(page.textWidth(QString()), 0);
    const float in8 = page.textWidth(u"Mario Rossi"_s);
    page.setFontSize(10);
    // Width scales linearly with the size: at 10 points it must be 10/8 of the 8-point width.
    EXPECT_NEAR(page.textWidth(u"Mario Rossi"_s), in8 * 10 / 8, 0.001);
}

}  // namespace
