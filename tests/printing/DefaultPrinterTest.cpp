#include "printing/DefaultPrinter.h"

#include "support/LandedJobs.h"
#include "support/StallingProxy.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace Qt::StringLiterals;
using zl::printing::DefaultPrinter;

namespace {

// The longest a print may wait on the print system, and longer than any
// print may take.
constexpr qint64 kBoundMs = 10000;
constexpr int kJobEndMs = 15000;

// Runs against the test rig's private print system: CUPS_SERVER reaches a
// scheduler whose raw default queue "Busta" saves every job into
// ZL_TEST_CUPS_JOBS, next to a queue "Rifiuta" that rejects jobs;
// ZL_TEST_CUPS_EMPTY_SERVER reaches one with no queue at all. Each job reads
// CUPS_SERVER afresh on its own thread.
class DefaultPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(LandedJobsFolder().isEmpty()) << "run by ctest, which starts the print system";
        m_server = qgetenv("CUPS_SERVER");
        // The user's own choice of printer stays out; each test picks its own.
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");

        // Only its own document is looked for: other tests print at the same time.
        m_bytes = "%PDF-1.4\n% " + QUuid::createUuid().toByteArray() + "\n%%EOF\n";
    }

    void TearDown() override
    {
        qunsetenv("PRINTER");
        qputenv("CUPS_SERVER", m_server);
    }

    // Whether a saved job holds exactly this test's document, within the time.
    bool landed(int milliseconds) const { return WaitForJobOfBytes(m_bytes, milliseconds); }

    // Prints this test's document and waits for the job's end: the message
    // that finished() carried, empty for a job the print system took.
    QString printAndWait() const
    {
        DefaultPrinter printer;
        QSignalSpy finished(&printer, &DefaultPrinter::finished);
        EXPECT_TRUE(printer.print(m_bytes, u"Busta"_s));
        if (!finished.wait(kJobEndMs)) {
            ADD_FAILURE() << "the job did not end";
            return {};
        }
        EXPECT_EQ(finished.count(), 1);
        EXPECT_FALSE(printer.isBusy());
        return finished.at(0).at(0).toString();
    }

    // The message of the print error that printing this test's document reports.
    QString printError() const
    {
        QString message = printAndWait();
        EXPECT_FALSE(message.isEmpty()) << "printing did not fail";
        return message;
    }

    QByteArray m_bytes;
    QByteArray m_server;
};

TEST_F(DefaultPrinterTest, SendsTheDocumentUnchangedToTheDefaultQueue)
{
    EXPECT_EQ(printAndWait(), QString());
    EXPECT_TRUE(landed(10000));
}

TEST_F(DefaultPrinterTest, ReportsThatThereIsNoDefaultPrinter)
{
    qputenv("CUPS_SERVER", qgetenv("ZL_TEST_CUPS_EMPTY_SERVER"));
    EXPECT_TRUE(printError().startsWith(u"Nessuna stampante predefinita"_s));
}

TEST_F(DefaultPrinterTest, ReportsARefusedJobWithThePrintSystemsReason)
{
    // The user's default, as PRINTER chooses it, is the queue that rejects jobs.
    qputenv("PRINTER", "Rifiuta");
    const QString message = printError();
    EXPECT_TRUE(message.startsWith(u"La stampante \"Rifiuta\" non ha accettato la busta: "_s))
        << message.toStdString();
    EXPECT_TRUE(message.contains(u"not accepting jobs"_s)) << message.toStdString();
    EXPECT_FALSE(landed(300));
}

TEST_F(DefaultPrinterTest, ReportsAPrintSystemThatDoesNotAnswer)
{
    // Nothing listens on this port.
    qputenv("CUPS_SERVER", "127.0.0.1:1");
    EXPECT_TRUE(printError().startsWith(u"Il sistema di stampa non risponde: "_s));
}

TEST_F(DefaultPrinterTest, TakesOneJobAtATime)
{
    DefaultPrinter printer;
    QSignalSpy finished(&printer, &DefaultPrinter::finished);
    ASSERT_TRUE(printer.print(m_bytes, u"Busta"_s));
    EXPECT_TRUE(printer.isBusy());
    EXPECT_FALSE(printer.print("%PDF-1.4\n% a second document\n%%EOF\n", u"Busta"_s));

    ASSERT_TRUE(finished.wait(kJobEndMs));
    EXPECT_FALSE(printer.isBusy());
    EXPECT_EQ(finished.at(0).at(0).toString(), QString());
    EXPECT_TRUE(landed(10000));
    // Free again once the job has ended.
    EXPECT_TRUE(printer.print(m_bytes, u"Busta"_s));
    EXPECT_TRUE(finished.wait(kJobEndMs));
}

// A print system that stops answering at some step of the job.
struct Stall {
    const char* step;
    int repliesPassed;  // the replies it gives before it stops
};

void PrintTo(const Stall& stall, std::ostream* out)
{
    *out << stall.step;
}

class DefaultPrinterStallTest : public DefaultPrinterTest,
                                public ::testing::WithParamInterface<Stall> {};

TEST_P(DefaultPrinterStallTest, APrintSystemThatStopsAnsweringIsReportedWithinTheBound)
{
    const StallingProxy proxy(qEnvironmentVariable("CUPS_SERVER"), GetParam().repliesPassed);
    ASSERT_TRUE(proxy.isListening());
    qputenv("CUPS_SERVER", proxy.address().toUtf8());

    QElapsedTimer clock;
    clock.start();
    const QString message = printError();
    EXPECT_LE(clock.elapsed(), kBoundMs + 1500);
    EXPECT_TRUE(message.startsWith(u"Il sistema di stampa non risponde: "_s))
        << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, DefaultPrinterStallTest,
                         ::testing::Values(Stall{"FindingTheDefaultPrinter", 0},
                                           Stall{"CreatingTheJob", 1},
                                           Stall{"FinishingTheDocument", 2}),
                         [](const ::testing::TestParamInfo<Stall>& stall) {
                             return std::string(stall.param.step);
                         });

}  // namespace
