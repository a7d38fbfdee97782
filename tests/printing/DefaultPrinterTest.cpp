#include "printing/DefaultPrinter.h"

#include "support/LandedJobs.h"
#include "support/MisbehavingServer.h"
#include "support/QStringPrinter.h"
#include "support/ScopedEnvironment.h"
#include "support/StallingProxy.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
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
// CUPS_SERVER, the user's choice of printer and HOME afresh on its own thread.
class DefaultPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(LandedJobsFolder().isEmpty()) << "run by ctest, which starts the print system";
        ASSERT_TRUE(m_home.isValid());
        // Only its own document is looked for: other tests print at the same time.
        m_bytes = "%PDF-1.4\n% " + QUuid::createUuid().toByteArray() + "\n%%EOF\n";
    }

public:
    // Writes the user's own lpoptions file.
    void writeUserOptions(const QByteArray& lines) const
    {
        ASSERT_TRUE(QDir(m_home.path()).mkpath(u".cups"_s));
        QFile file(userOptionsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines);
    }
    QString userOptionsPath() const { return m_home.filePath(u".cups/lpoptions"_s); }

protected:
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

    // A home of the test's own, so that the user's options file is the
    // test's; the user's own choice of printer stays out, and whatever a test
    // sets goes back as it was.
    QTemporaryDir m_home;
    const ScopedEnvironment m_homeVariable{"HOME", QFile::encodeName(m_home.path())};
    const ScopedEnvironment m_printer{"PRINTER", std::nullopt};
    const ScopedEnvironment m_lpdest{"LPDEST", std::nullopt};
    const ScopedEnvironment m_server{"CUPS_SERVER", qgetenv("CUPS_SERVER")};
    QByteArray m_bytes;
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
    EXPECT_TRUE(message.startsWith(u"La stampante «Rifiuta» non ha accettato la busta: "_s))
        << message.toStdString();
    EXPECT_TRUE(message.contains(u"not accepting jobs"_s)) << message.toStdString();
    EXPECT_FALSE(landed(300));
}

struct NoPrintSystem {
    const char* name;
    std::function<QString(const QTemporaryDir& home)> server;  // as CUPS_SERVER names it
};

TEST_F(DefaultPrinterTest, ReportsThatNoPrintSystemAnswersAtTheAddress)
{
    const NoPrintSystem cases[] = {
        {"a port that nothing listens on", [](const QTemporaryDir&) { return u"127.0.0.1:1"_s; }},
        {"a local socket that is not there",
         [](const QTemporaryDir& home) { return home.filePath(u"cups.sock"_s); }},
    };
    for (const NoPrintSystem& noPrintSystem : cases) {
        SCOPED_TRACE(noPrintSystem.name);
        const QString server = noPrintSystem.server(m_home);
        qputenv("CUPS_SERVER", QFile::encodeName(server));
        const QString message = printError();
        EXPECT_TRUE(message.startsWith(u"Il sistema di stampa non risponde: "_s))
            << message.toStdString();
        EXPECT_TRUE(message.contains(u"a «%1» non risponde alcun sistema di stampa."_s.arg(server)))
            << message.toStdString();
    }
}

struct MissingChoice {
    const char* name;
    const char* printer;  // as the report names it
    std::function<void(const DefaultPrinterTest&)> choose;
    std::function<QString(const DefaultPrinterTest&)> madeIn;
};

TEST_F(DefaultPrinterTest, AChosenDefaultPrinterThatDoesNotExistIsNamedWithWhereItWasChosen)
{
    const MissingChoice cases[] = {
        {"LPDEST", "Sparita", [](const DefaultPrinterTest&) { qputenv("LPDEST", "Sparita"); },
         [](const DefaultPrinterTest&) { return u"dalla variabile d'ambiente LPDEST"_s; }},
        {"LPDEST before PRINTER", "Sparita",
         [](const DefaultPrinterTest&) {
             qputenv("LPDEST", "Sparita");
             qputenv("PRINTER", "Busta");
         },
         [](const DefaultPrinterTest&) { return u"dalla variabile d'ambiente LPDEST"_s; }},
        {"PRINTER", "Sparita", [](const DefaultPrinterTest&) { qputenv("PRINTER", "Sparita"); },
         [](const DefaultPrinterTest&) { return u"dalla variabile d'ambiente PRINTER"_s; }},
        {"the user's options file, an instance of the printer", "Sparita/busta",
         [](const DefaultPrinterTest& test) {
             test.writeUserOptions("# chosen long ago\nDefault Sparita/busta copies=2\n");
         },
         [](const DefaultPrinterTest& test) {
             return u"nel file «%1»"_s.arg(test.userOptionsPath());
         }},
    };
    for (const MissingChoice& choice : cases) {
        SCOPED_TRACE(choice.name);
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
        QFile::remove(userOptionsPath());
        choice.choose(*this);
        const QString message = printError();
        EXPECT_TRUE(
            message.startsWith(u"La stampante «%1» scelta come predefinita %2 non esiste"_s.arg(
                QLatin1String(choice.printer), choice.madeIn(*this))))
            << message.toStdString();
    }
    EXPECT_FALSE(landed(300));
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
    EXPECT_TRUE(message.contains(u"«%1»"_s.arg(proxy.address()))) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, DefaultPrinterStallTest,
                         ::testing::Values(Stall{"FindingTheDefaultPrinter", 0},
                                           Stall{"SendingTheJob", 1}),
                         [](const ::testing::TestParamInfo<Stall>& stall) {
                             return std::string(stall.param.step);
                         });

// A print system that answers, but never to the end.
struct Misbehaviour {
    const char* name;
    MisbehavingServer::Behaviour behaviour;
    QString reported;  // what the report says after the print system's name
    qint64 withinMs;
};

void PrintTo(const Misbehaviour& misbehaviour, std::ostream* out)
{
    *out << misbehaviour.name;
}

class DefaultPrinterMisbehaviourTest : public DefaultPrinterTest,
                                       public ::testing::WithParamInterface<Misbehaviour> {};

TEST_P(DefaultPrinterMisbehaviourTest, IsReportedWithinTheBoundNamingThePrintSystem)
{
    const MisbehavingServer server(GetParam().behaviour);
    ASSERT_TRUE(server.isListening());
    qputenv("CUPS_SERVER", server.address().toUtf8());

    QElapsedTimer clock;
    clock.start();
    const QString message = printError();
    EXPECT_LE(clock.elapsed(), GetParam().withinMs);
    EXPECT_TRUE(message.startsWith(u"Il sistema di stampa non risponde"_s))
        << message.toStdString();
    EXPECT_TRUE(message.contains(u"«%1» %2"_s.arg(server.address(), GetParam().reported)))
        << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    StandIns, DefaultPrinterMisbehaviourTest,
    ::testing::Values(Misbehaviour{"Trickle", MisbehavingServer::Behaviour::Trickle,
                                   u"non ha dato risposta in tempo."_s, kBoundMs + 1500},
                      Misbehaviour{"EndlessHeaderLines", MisbehavingServer::Behaviour::FloodHeaders,
                                   u"non ha dato risposta in tempo."_s, kBoundMs + 1500},
                      // An answer is read up to a limit far beyond any real one: the flood
                      // is stopped there, long before the bound.
                      Misbehaviour{"EndlessContent", MisbehavingServer::Behaviour::FloodBody,
                                   u"ha mandato una risposta troppo lunga."_s, kBoundMs / 2}),
    [](const ::testing::TestParamInfo<Misbehaviour>& misbehaviour) {
        return std::string(misbehaviour.param.name);
    });

}  // namespace
