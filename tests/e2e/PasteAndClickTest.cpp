#include "EndToEndTest.h"
#include "Places.h"
#include "PrintedEnvelope.h"
#include "support/LandedJobs.h"

#include <QThread>

using namespace places;

namespace {

constexpr Coordinates kFactoryPlaces{90, 55, 295, 145};
// A no-break space is as wide as a space: 569/2048 of an em in Liberation
// Sans, which has Arial's metrics; here in the sender's 8 points.
constexpr double kNoBreakSpaceMm = 569.0 / 2048 * 8 * pdf::kMillimetresPerPoint;
// Long enough for a second job, had there been one, to have landed.
constexpr int kNoSecondJobMs = 1500;
// Well beyond Qt's double-click interval (400 ms unless the desktop says
// otherwise).
constexpr unsigned long kBeyondDoubleClickMs = 1000;

struct LineEndCase {
    const char* name;
    QString lineEnd;
};

}  // namespace

class PasteAndClickTest : public EndToEndTest {
protected:
    // Puts the text on the clipboard from another program, then pastes it
    // over whatever the box holds.
    void pasteInto(const QString& window, TwipRect box, const QString& text)
    {
        ASSERT_TRUE(m_desktop.setClipboard(text)) << "xclip did not take the clipboard";
        m_desktop.focus(window);
        click(window, box);
        m_desktop.key(QStringLiteral("ctrl+a"));
        m_desktop.key(QStringLiteral("ctrl+v"));
        ASSERT_TRUE(m_desktop.waitUntilClipboardTaken()) << "the program did not paste";
    }
};

TEST_F(PasteAndClickTest, AddressesPastedFromAnotherProgramPrintLineByLine)
{
    const QString main = startAndWaitForMainWindow();
    ASSERT_FALSE(main.isEmpty());
    const LineEndCase cases[] = {
        {"LF", QStringLiteral("\n")},
        {"CRLF", QStringLiteral("\r\n")},
        {"CR", QStringLiteral("\r")},
    };
    for (const LineEndCase& lineEndCase : cases) {
        SCOPED_TRACE(lineEndCase.name);
        const QString word = UniqueWord();
        const QStringList sender{word + QStringLiteral(" Bianchi"),
                                 QStringLiteral("Corso Italia 100")};
        // The no-break space counts in the line's width: the printed text
        // stands half a space to the left of the sender X.
        const QString endsInNoBreakSpace = QStringLiteral("20122 Milano MI\u00a0");
        const QStringList recipient{QStringLiteral("Anna Verdi"), QStringLiteral("Via Roma 1"),
                                    QStringLiteral("00100 Roma RM")};
        pasteInto(main, kSenderBox,
                  (sender + QStringList{endsInNoBreakSpace}).join(lineEndCase.lineEnd));
        pasteInto(main, kRecipientBox, recipient.join(lineEndCase.lineEnd));
        screenshot(QStringLiteral("pasted-%1").arg(QLatin1String(lineEndCase.name)));

        click(main, kPrintButton);
        const auto envelope = WaitForPrintedEnvelope(word);
        ASSERT_TRUE(envelope.has_value()) << m_program->errors().toStdString();
        ExpectPlacedAt(*envelope, sender, recipient, kFactoryPlaces);
        // pdftotext leaves the no-break space out of the printed word.
        const PrintedLine* last = envelope->line(QStringLiteral("20122 Milano MI"));
        ASSERT_NE(last, nullptr);
        EXPECT_NEAR(last->top, kFactoryPlaces.senderY + 6, 0.2);
        EXPECT_NEAR(last->centre(), kFactoryPlaces.senderX - kNoBreakSpaceMm / 2, 0.1);
    }
}

TEST_F(PasteAndClickTest, ADoubleClickOnThePrintPicturePrintsOneEnvelope)
{
    const QString main = startAndWaitForMainWindow();
    ASSERT_FALSE(main.isEmpty());
    const QString word = UniqueWord();
    typeInto(main, kSenderBox, word);

    m_desktop.doubleClick(at(main, kPrintButton));
    const auto first = WaitForPrintedEnvelope(word);
    ASSERT_TRUE(first.has_value()) << m_program->errors().toStdString();
    EXPECT_FALSE(WaitForJobCarrying(word, kNoSecondJobMs, {first->file}).has_value())
        << "a second envelope was printed";
}

TEST_F(PasteAndClickTest, TwoClicksFurtherApartThanADoubleClickPrintTwoEnvelopes)
{
    const QString main = startAndWaitForMainWindow();
    ASSERT_FALSE(main.isEmpty());
    const QString word = UniqueWord();
    typeInto(main, kSenderBox, word);

    click(main, kPrintButton);
    const auto first = WaitForPrintedEnvelope(word);
    ASSERT_TRUE(first.has_value()) << m_program->errors().toStdString();
    QThread::msleep(kBeyondDoubleClickMs);
    click(main, kPrintButton);
    EXPECT_TRUE(WaitForJobCarrying(word, 15000, {first->file}).has_value())
        << "no second envelope; the program said: " << m_program->errors().toStdString();
}
