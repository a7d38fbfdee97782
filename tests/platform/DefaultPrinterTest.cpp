#include "core/RuntimeError.h"
#include "platform/DefaultPrinter.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <cups/cups.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs against the test rig's private print system: CUPS_SERVER reaches a
// scheduler whose raw default queue "Busta" saves every job into
// ZL_TEST_CUPS_JOBS, next to a queue "Rifiuta" that rejects jobs;
// ZL_TEST_CUPS_EMPTY_SERVER reaches one with no queue at all.
class DefaultPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(jobsFolder().isEmpty()) << "run by ctest, which starts the print system";
        // The user's own choice of printer stays out; each test picks its own.
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        cupsSetServer(nullptr);

        ASSERT_TRUE(m_folder.isValid());
        // Only its own document is looked for: other tests print at the same time.
        m_bytes = "%PDF-1.4\n% " + QUuid::createUuid().toByteArray() + "\n%%EOF\n";
        QFile document(documentPath());
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        document.write(m_bytes);
    }

    void TearDown() override
    {
        qunsetenv("PRINTER");
        cupsSetServer(nullptr);
    }

    static QString jobsFolder() { return qEnvironmentVariable("ZL_TEST_CUPS_JOBS"); }
    QString documentPath() const { return m_folder.filePath(u"busta.pdf"_s); }

    // Whether a saved job holds exactly this test's document, within the time.
    bool landed(int milliseconds) const
    {
        const QDeadlineTimer deadline(milliseconds);
        do {
            const QDir jobs(jobsFolder());
            for (const QString& name : jobs.entryList({u"job-*"_s}, QDir::Files)) {
                QFile job(jobs.filePath(name));
                if (job.open(QIODevice::ReadOnly) && job.readAll() == m_bytes) {
                    return true;
                }
            }
            QThread::msleep(20);
        } while (!deadline.hasExpired());
        return false;
    }

    // The message of the print error that printing this test's document throws.
    QString printError() const
    {
        try {
            zl::platform::PrintOnDefaultPrinter(m_bytes, u"Busta"_s);
        } catch (const zl::RuntimeError& error) {
            EXPECT_EQ(error.kind(), zl::RuntimeError::Kind::Print);
            return error.message();
        }
        ADD_FAILURE() << "printing did not fail";
        return {};
    }

    QTemporaryDir m_folder;
    QByteArray m_bytes;
};

TEST_F(DefaultPrinterTest, SendsTheDocumentUnchangedToTheDefaultQueue)
{
    zl::platform::PrintOnDefaultPrinter(m_bytes, u"Busta"_s);
    EXPECT_TRUE(landed(10000));
}

TEST_F(DefaultPrinterTest, ReportsThatThereIsNoDefaultPrinter)
{
    cupsSetServer(qgetenv("ZL_TEST_CUPS_EMPTY_SERVER").constData());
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
    cupsSetServer("127.0.0.1:1");
    EXPECT_TRUE(printError().startsWith(u"Il sistema di stampa non risponde: "_s));
}

}  // namespace
