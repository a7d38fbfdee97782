#include "windows/Form1.h"

#include "platform/MultiLineTextBox.h"
#include "platform/PictureBox.h"
#include "platform/TextBox.h"
#include "printing/PdfPage.h"
#include "support/LandedJobs.h"
#include "support/MessageBoxWatcher.h"
#include "support/MisbehavingServer.h"
#include "support/PdfReadback.h"
#include "support/QStringPrinter.h"
#include "support/ScopedEnvironment.h"
#include "support/SilentListener.h"
#include "windows/Form2.h"
#include "windows/SuiteMainWindow.h"

#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace zl;

namespace {

constexpr double kTolerance = 0.1;  // millimetres
// The longest a print may wait on the print system, and a margin for the rest.
constexpr qint64 kBoundMs = 10000;
constexpr int kPrintEndMs = 15000;

// The print button of the real main window, through the test rig's private
// print system: CUPS_SERVER reaches a scheduler whose raw default queue saves
// every job into ZL_TEST_CUPS_JOBS, as does its queue "Letter", whose driver
// and default paper are those of a Letter printer. The settings are the
// factory values, in a folder of the suite's own, with "11 x 23" selected:
// sender 90, 55 and recipient 295, 145. The job reads CUPS_SERVER on a thread
// of its own.
class Form1PrintTest : public ::testing::Test {
protected:
    // What the suite's prints run in, made in this order and undone in the
    // other: a home of its own, whose options file is the user's; the user's
    // own choice of printer left out (a test may pick another); CUPS_SERVER
    // as ctest set it; then the one main window.
    struct Suite {
        QByteArray server = qgetenv("CUPS_SERVER");
        QTemporaryDir home;
        ScopedEnvironment homeVariable{"HOME", QFile::encodeName(home.path())};
        ScopedEnvironment printer{"PRINTER", std::nullopt};
        ScopedEnvironment lpdest{"LPDEST", std::nullopt};
        ScopedEnvironment serverVariable{"CUPS_SERVER", server};
        SuiteMainWindow main;
    };

    static void SetUpTestSuite() { s_suite = std::make_unique<Suite>(); }
    static void TearDownTestSuite() { s_suite.reset(); }

    void SetUp() override
    {
        ASSERT_FALSE(LandedJobsFolder().isEmpty()) << "run by ctest, which starts the print system";
        // Whatever the last test chose, the raw default queue again.
        qunsetenv("PRINTER");
        qputenv("CUPS_SERVER", s_suite->server);
        QFile::remove(userOptionsPath());
        form().showNormal();

        // A word no other test prints tells this test's job apart.
        m_token = u"Z"_s + QUuid::createUuid().toString(QUuid::Id128).left(12).toUpper();
        m_sender = {m_token + u" Bianchi"_s, u"Via Appia 12"_s, u"00184 Roma"_s};
        // The empty line counts in the recipient block.
        m_recipient = {u"Ing. Anna Verdi"_s, u"Corso Buenos Aires 7"_s, QString(),
                       u"20124 Milano MI"_s};
        form().Text1()(0)->setText(m_sender.join(u"\r\n"_s));
        form().Text1()(1)->setText(m_recipient.join(u"\r\n"_s));
    }

    void TearDown() override
    {
        EXPECT_EQ(m_unexpectedReports.count(), 0)
            << m_unexpectedReports.texts().join(u'\n').toStdString();
    }

    static QString userOptionsPath() { return s_suite->home.filePath(u".cups/lpoptions"_s); }

    static Form1& form() { return s_suite->main.form(); }

    static void clickPrint() { QTest::mouseClick(form().Image2()(Form1::Print), Qt::LeftButton); }

    // Clicks print and waits for that print to end: the envelope handed to the
    // print system, or the failure reported and the report closed.
    static bool clickPrintAndWait()
    {
        QSignalSpy ended(&form(), &Form1::printEnded);
        clickPrint();
        return !ended.isEmpty() || ended.wait(kPrintEndMs);
    }

    void expectAddressesAsTyped() const
    {
        EXPECT_EQ(form().Text1()(0)->text(), m_sender.join(u"\r\n"_s));
        EXPECT_EQ(form().Text1()(1)->text(), m_recipient.join(u"\r\n"_s));
    }

    // The words of the landed job that carries this test's token, or nothing
    // when none lands within the time. Its sheet is the program's own page.
    std::vector<pdf::Word> landedWords(int milliseconds) const
    {
        const std::optional<LandedPage> job = WaitForJobCarrying(m_token, milliseconds);
        if (!job) {
            return {};
        }
        EXPECT_NEAR(job->page.width, 842, 0.5);
        EXPECT_NEAR(job->page.height, 595, 0.5);
        return job->page.words;
    }

    static std::unique_ptr<Suite> s_suite;
    // A report that no test waits for is closed, and fails the test, rather
    // than holding it for ever.
    MessageBoxWatcher m_unexpectedReports;
    QString m_token;
    QStringList m_sender;
    QStringList m_recipient;
};

std::unique_ptr<Form1PrintTest::Suite> Form1PrintTest::s_suite;

struct Place {
    double x;
    double y;
};

// Where each word of the two addresses belongs, worked out from the envelope's
// rules with the widths that the Qt page measures.
std::map<QString, Place> ExpectedPlaces(const QStringList& sender, const QStringList& recipient)
{
    const zl::printing::PdfPage page;
    float points = 8;
    const auto width = [&](const QString& text) { return page.textWidth(text, points); };
    std::map<QString, Place> places;
    const auto placeWords = [&](const QString& line, float lineX, double lineY) {
        qsizetype start = 0;
        for (const QString& word : line.split(u' ', Qt::SkipEmptyParts)) {
            start = line.indexOf(word, start);
            // Its first letter's left end, kerned against the space before it.
            places[word] = {lineX + width(line.left(start + 1)) - width(word.left(1)), lineY};
            start += word.size();
        }
    };

    for (qsizetype i = 0; i < sender.size(); ++i) {
        placeWords(sender[i], 90 - width(sender[i]) / 2, 55 + 3.0 * double(i));
    }
    float widest = 0;  // in 8 points
    for (const QString& line : recipient) {
        widest = std::max(widest, width(line));
    }
    points = 10;
    const double top = 145 - 4.0 * double(recipient.size());
    for (qsizetype i = 0; i < recipient.size(); ++i) {
        placeWords(recipient[i], 295 - widest - width(recipient[i]) / 2, top + 4.0 * double(i));
    }
    return places;
}

TEST_F(Form1PrintTest, PrintButtonSendsTheEnvelopeToTheDefaultPrinterAsLaidOut)
{
    MessageBoxWatcher watcher;
    ASSERT_TRUE(clickPrintAndWait());
    EXPECT_EQ(watcher.count(), 0) << watcher.texts().join(u'\n').toStdString();

    const std::vector<pdf::Word> words = landedWords(10000);
    ASSERT_FALSE(words.empty()) << "no job landed";
    const std::map<QString, Place> places = ExpectedPlaces(m_sender, m_recipient);
    EXPECT_EQ(words.size(), places.size());
    for (const pdf::Word& word : words) {
        const auto found = places.find(word.text);
        ASSERT_NE(found, places.end()) << word.text.toStdString();
        EXPECT_NEAR(word.xMin * pdf::kMillimetresPerPoint, found->second.x, kTolerance)
            << word.text.toStdString();
        EXPECT_NEAR(word.yMin * pdf::kMillimetresPerPoint, found->second.y, kTolerance)
            << word.text.toStdString();
    }
    expectAddressesAsTyped();
}

// The ways a sheet may have turned on its way to the paper: not at all, or a
// quarter turn either way onto a portrait sheet.
enum class Turn { None, Left, Right };

// A word's box as it was on the program's landscape page (width by height
// points), from its box on a landed sheet that has turned as given.
pdf::Word TurnedBack(const pdf::Word& word, Turn turn, double width, double height)
{
    switch (turn) {
        case Turn::None:
            return word;
        case Turn::Left:  // the page's left edge at the sheet's foot
            return {word.text, width - word.yMax, word.xMin, width - word.yMin, word.xMax};
        case Turn::Right:  // the page's left edge at the sheet's head
            return {word.text, word.yMin, height - word.xMax, word.yMax, height - word.xMin};
    }
    return word;
}

// The farthest that any edge of any word of the landed sheet, turned back,
// stands from the same word's edge on the reference page; infinite when a word
// is missing.
double FarthestMove(const std::vector<pdf::Word>& landed, Turn turn,
                    const std::map<QString, pdf::Word>& reference, double width, double height)
{
    double farthest = 0;
    for (const pdf::Word& word : landed) {
        const auto found = reference.find(word.text);
        if (found == reference.end()) {
            return std::numeric_limits<double>::infinity();
        }
        const pdf::Word back = TurnedBack(word, turn, width, height);
        for (const double move : {back.xMin - found->second.xMin, back.yMin - found->second.yMin,
                                  back.xMax - found->second.xMax, back.yMax - found->second.yMax}) {
            farthest = std::max(farthest, std::abs(move));
        }
    }
    return farthest;
}

// A landed sheet is A4 and holds every word where the raw queue put it, the
// sheet turned back if it came portrait.
void ExpectWhereTheRawQueuePutIt(const pdf::Page& sheet, const pdf::Page& raw)
{
    EXPECT_NEAR(std::max(sheet.width, sheet.height), 842, 0.5) << "not an A4 sheet";
    EXPECT_NEAR(std::min(sheet.width, sheet.height), 595, 0.5) << "not an A4 sheet";

    std::map<QString, pdf::Word> reference;
    for (const pdf::Word& word : raw.words) {
        reference.emplace(word.text, word);
    }
    EXPECT_EQ(sheet.words.size(), reference.size());
    const std::vector<Turn> turns = sheet.width > sheet.height
                                        ? std::vector<Turn>{Turn::None}
                                        : std::vector<Turn>{Turn::Left, Turn::Right};
    double nearest = std::numeric_limits<double>::infinity();
    for (const Turn turn : turns) {
        nearest =
            std::min(nearest, FarthestMove(sheet.words, turn, reference, raw.width, raw.height));
    }
    EXPECT_LE(nearest * pdf::kMillimetresPerPoint, kTolerance)
        << "a word moved by " << nearest * pdf::kMillimetresPerPoint << " mm";
}

TEST_F(Form1PrintTest, APrinterWhosePaperIsLetterPrintsTheEnvelopeOnA4Unscaled)
{
    // The raw queue lands the program's own page.
    ASSERT_TRUE(clickPrintAndWait());
    const std::optional<LandedPage> raw = WaitForJobCarrying(m_token, 10000);
    ASSERT_TRUE(raw.has_value()) << "no job landed on the raw queue";

    // The same envelope through the driver of a printer whose paper is Letter.
    qputenv("PRINTER", "Letter");
    MessageBoxWatcher watcher;
    ASSERT_TRUE(clickPrintAndWait());
    EXPECT_EQ(watcher.count(), 0) << watcher.texts().join(u'\n').toStdString();
    const std::optional<LandedPage> letter = WaitForJobCarrying(m_token, 20000, {raw->path});
    ASSERT_TRUE(letter.has_value()) << "no job landed on the Letter queue";

    ExpectWhereTheRawQueuePutIt(letter->page, raw->page);
}

TEST_F(Form1PrintTest, APrinterSetToTwoUpAndMirroredGetsTheEnvelopeAsTheRawQueueDoes)
{
    // The raw queue lands the program's own page; the Letter queue, of the
    // same driver as the two-up one, the sheet that the driver makes of it.
    ASSERT_TRUE(clickPrintAndWait());
    const std::optional<LandedPage> raw = WaitForJobCarrying(m_token, 10000);
    ASSERT_TRUE(raw.has_value()) << "no job landed on the raw queue";
    qputenv("PRINTER", "Letter");
    ASSERT_TRUE(clickPrintAndWait());
    const std::optional<LandedPage> letter = WaitForJobCarrying(m_token, 20000, {raw->path});
    ASSERT_TRUE(letter.has_value()) << "no job landed on the Letter queue";

    // A queue whose own defaults put two pages on a sheet and mirror them,
    // and the user's options on top: two-up, turned upside down, another
    // paper, a turned page.
    ASSERT_TRUE(QDir(s_suite->home.path()).mkpath(u".cups"_s));
    QFile options(userOptionsPath());
    ASSERT_TRUE(options.open(QIODevice::WriteOnly));
    options.write("Dest Due number-up=2 orientation-requested=6 PageSize=Letter landscape\n");
    options.close();
    qputenv("PRINTER", "Due");
    MessageBoxWatcher watcher;
    ASSERT_TRUE(clickPrintAndWait());
    EXPECT_EQ(watcher.count(), 0) << watcher.texts().join(u'\n').toStdString();
    const std::optional<LandedPage> due =
        WaitForJobCarrying(m_token, 20000, {raw->path, letter->path});
    ASSERT_TRUE(due.has_value()) << "no job landed on the two-up queue";

    ExpectWhereTheRawQueuePutIt(due->page, raw->page);
    // Turned, if at all, the way the driver turns a plain job: a sheet
    // upside down would put the addresses on the envelope's other edges.
    std::map<QString, pdf::Word> plain;
    for (const pdf::Word& word : letter->page.words) {
        plain.emplace(word.text, word);
    }
    EXPECT_LE(
        FarthestMove(due->page.words, Turn::None, plain, letter->page.width, letter->page.height) *
            pdf::kMillimetresPerPoint,
        kTolerance);
}

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++m_count;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int m_count = 0;
};

// A print system that never gives a whole answer: one that says nothing, and
// one that says it a byte at a time.
struct NeverAnswering {
    const char* name;
    std::optional<MisbehavingServer::Behaviour> behaviour;  // none: silent
};

void PrintTo(const NeverAnswering& neverAnswering, std::ostream* out)
{
    *out << neverAnswering.name;
}

class Form1NeverAnsweringTest : public Form1PrintTest,
                                public ::testing::WithParamInterface<NeverAnswering> {};

TEST_P(Form1NeverAnsweringTest, IsReportedInTimeAndTheWindowGoesOnMeanwhile)
{
    std::optional<SilentListener> silent;
    std::optional<MisbehavingServer> misbehaving;
    QString address;
    if (GetParam().behaviour) {
        address = misbehaving.emplace(*GetParam().behaviour).address();
        ASSERT_TRUE(misbehaving->isListening());
    } else {
        address = silent.emplace().address();
        ASSERT_TRUE(silent->isListening());
    }
    qputenv("CUPS_SERVER", address.toUtf8());

    MessageBoxWatcher watcher;
    QSignalSpy ended(&form(), &Form1::printEnded);
    QElapsedTimer clock;
    clock.start();
    clickPrint();

    // The click is over with the print under way, the cursor busy.
    EXPECT_TRUE(ended.isEmpty());
    EXPECT_TRUE(form().isPrinting());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);

    // Meanwhile another click on print does nothing, the window paints and
    // its other buttons work.
    clickPrint();
    const PaintCounter paints(form());
    form().update();
    EXPECT_TRUE(QTest::qWaitFor([&paints] { return paints.count() > 0; }, 5000));
    QTest::mouseClick(form().Image2()(Form1::Setup), Qt::LeftButton);
    ASSERT_NE(form().setupWindow(), nullptr);
    EXPECT_TRUE(form().setupWindow()->isVisible());
    form().setupWindow()->Command1_Click();
    EXPECT_TRUE(form().isVisible());
    EXPECT_TRUE(form().isPrinting());

    ASSERT_TRUE(ended.wait(kPrintEndMs)) << "the print did not end";
    EXPECT_LE(clock.elapsed(), kBoundMs + 1500);
    ASSERT_EQ(watcher.count(), 1) << watcher.texts().join(u'\n').toStdString();
    EXPECT_TRUE(watcher.texts()[0].startsWith(u"Il sistema di stampa non risponde"_s))
        << watcher.texts()[0].toStdString();
    EXPECT_TRUE(watcher.texts()[0].contains(u"«%1»"_s.arg(address)))
        << watcher.texts()[0].toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The second click was not kept for later.
    EXPECT_FALSE(form().isPrinting());
    EXPECT_EQ(ended.count(), 1);
    expectAddressesAsTyped();

    // The program goes on: with the print system back, the next print works.
    qputenv("CUPS_SERVER", s_suite->server);
    ASSERT_TRUE(clickPrintAndWait());
    EXPECT_FALSE(landedWords(10000).empty());
}

INSTANTIATE_TEST_SUITE_P(StandIns, Form1NeverAnsweringTest,
                         ::testing::Values(NeverAnswering{"Silent", std::nullopt},
                                           NeverAnswering{"Trickle",
                                                          MisbehavingServer::Behaviour::Trickle}),
                         [](const ::testing::TestParamInfo<NeverAnswering>& neverAnswering) {
                             return std::string(neverAnswering.param.name);
                         });

TEST_F(Form1PrintTest, AnEndlessAnswerIsCutShortAndReportedAndTheNextPrintWorks)
{
    const MisbehavingServer flood(MisbehavingServer::Behaviour::FloodBody);
    ASSERT_TRUE(flood.isListening());
    qputenv("CUPS_SERVER", flood.address().toUtf8());

    MessageBoxWatcher watcher;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(clickPrintAndWait());
    // Read up to a limit, not to the bound.
    EXPECT_LE(clock.elapsed(), kBoundMs / 2);
    ASSERT_EQ(watcher.count(), 1) << watcher.texts().join(u'\n').toStdString();
    EXPECT_TRUE(watcher.texts()[0].startsWith(
        u"Il sistema di stampa non risponde come dovrebbe: «%1» ha mandato una risposta troppo "
        u"lunga."_s.arg(flood.address())))
        << watcher.texts()[0].toStdString();
    EXPECT_FALSE(form().isPrinting());
    expectAddressesAsTyped();

    const PaintCounter paints(form());
    form().update();
    EXPECT_TRUE(QTest::qWaitFor([&paints] { return paints.count() > 0; }, 5000));
    qputenv("CUPS_SERVER", s_suite->server);
    ASSERT_TRUE(clickPrintAndWait());
    EXPECT_FALSE(landedWords(10000).empty());
}

struct Failure {
    const char* name;
    std::function<void()> arrange;
    QString reported;  // the start of the report's text
};

TEST_F(Form1PrintTest, AFailedPrintIsReportedSendsNothingAndKeepsTheAddresses)
{
    // The sender X of "11 x 23", set as a user sets it: in the setup window.
    const auto setSenderX = [](const QString& text) {
        form().Image2_Click(Form1::Setup);
        Form2* setup = form().setupWindow();
        setup->Text1()(0)->setText(text);
        setup->Command1_Click();
    };
    const Failure failures[] = {
        {"no default printer", [] { qputenv("CUPS_SERVER", qgetenv("ZL_TEST_CUPS_EMPTY_SERVER")); },
         u"Nessuna stampante predefinita"_s},
        {"a queue that rejects jobs", [] { qputenv("PRINTER", "Rifiuta"); },
         u"La stampante «Rifiuta» non ha accettato la busta: "_s},
        {"a coordinate out of range", [&setSenderX] { setSenderX(u"40000"_s); }, u"Overflow"_s},
    };
    for (const Failure& failure : failures) {
        failure.arrange();
        MessageBoxWatcher watcher;
        ASSERT_TRUE(clickPrintAndWait()) << failure.name;
        ASSERT_EQ(watcher.count(), 1) << failure.name;
        EXPECT_EQ(watcher.titles()[0], u"Zelvo e Lettere"_s) << failure.name;
        EXPECT_TRUE(watcher.texts()[0].startsWith(failure.reported))
            << failure.name << ": " << watcher.texts()[0].toStdString();
        EXPECT_TRUE(form().isVisible()) << failure.name;
        expectAddressesAsTyped();

        qputenv("CUPS_SERVER", s_suite->server);
        qunsetenv("PRINTER");
        if (form().settings().texts[0] != u"90"_s) {
            setSenderX(u"90"_s);
        }
    }
    EXPECT_TRUE(landedWords(500).empty()) << "a failed print sent a page";

    // The program goes on: the next print, with the print system back, works.
    ASSERT_TRUE(clickPrintAndWait());
    EXPECT_FALSE(landedWords(10000).empty());
}

}  // namespace
