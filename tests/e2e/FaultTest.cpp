/*
 * End-to-end journeys for failures: a broken settings file or path, a settings folder that cannot
 * be made, an out-of-range coordinate, a missing or refusing print system or printer, a missing
 * print module, a close during a stalled print, and read-only settings. Each journey starts the
 * real program under its own X server, waits for the error report among the windows with the
 * program's title, checks the program's error output for the expected words, and dismisses the
 * report. A fault at start must end the program with a nonzero exit code and no main window. A
 * fault at print must leave the program running with its main window and send no job to the print
 * system, which expectPrintReported checks.
 */
#include "EndToEndTest.h"
#include "Places.h"
#include "PrintedEnvelope.h"
#include "support/PathIdentity.h"
#include "support/SilentListener.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

using namespace places;

namespace {

// Long enough for a job that was going to land to have landed.
constexpr int kNothingLandsMs = 2000;
// The longest a print may wait on the print system.
constexpr qint64 kBoundMs = 10000;

}  // namespace

class FaultTest : public EndToEndTest {
protected:
    // Types an address and clicks print; the print must be refused with a
    // report, after which the program carries on with the address as typed.
    void expectPrintReported(const QString& main, const QString& expectedInReport)
    {
        // A fresh word marks this print, so WaitForPrintedEnvelope can tell its envelope from any
        // other job.
        const QString word = UniqueWord();
        typeInto(main, kSenderBox, word + QStringLiteral(" Rossi"));
        click(main, kPrintButton);
        const QString report = waitForReport();
        ASSERT_FALSE(report.isEmpty())
            << "no report; the program said: " << m_program->errors().toStdString();
        screenshot(QStringLiteral("report"));
        // The expected text is looked for in the program's error output, not in the report window.
        EXPECT_TRUE(m_program->errors().contains(expectedInReport))
            << m_program->errors().toStdString();
        dismissReport(report);

        // Waits kNothingLandsMs for an envelope carrying the word; one arriving means the refused
        // print went out after all.
        EXPECT_FALSE(WaitForPrintedEnvelope(word, kNothingLandsMs).has_value()) << "a job landed";
        EXPECT_TRUE(m_program->isRunning());
        EXPECT_FALSE(mainWindow().isEmpty()) << "the main window stays";
    }
};

TEST_F(FaultTest, ThirteenLineSettingsFileEndsTheStartWithAReportAndNoMainWindow)
{
    // One more CR LF after the factory bytes adds an empty line, giving the thirteen-line file the
    // test is named for.
    const QByteArray thirteen = kFactorySettings + "\r\n";
    writeSettings(thirteen);
    startProgram();
    const QString report = waitForReport();
    ASSERT_FALSE(report.isEmpty()) << m_program->errors().toStdString();
    screenshot(QStringLiteral("report"));
    EXPECT_TRUE(mainWindow().isEmpty());
    // The report must name the settings file by its path.
    EXPECT_TRUE(m_program->errors().contains(settingsPath())) << m_program->errors().toStdString();

    dismissReport(report);
    ASSERT_TRUE(m_program->waitForExit());
    EXPECT_NE(m_program->exitCode(), 0);
    // A refused file is not rewritten.
    EXPECT_EQ(settingsBytes(), thirteen) << "the file is left as it was";
}

TEST_F(FaultTest, ASettingsPathThatIsAFifoEndsTheStartWithAReportAndIsLeftAsItWas)
{
    // The program runs as root here: a link to a device is left to the
    // window tests, which can keep a save that went wrong away from /dev.
    const QString folder = QFileInfo(settingsPath()).path();
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const zl::test::SpecialFileCase& special :
         {zl::test::kFifoAndDeviceCases[0], zl::test::kFifoAndDeviceCases[1]}) {
        SCOPED_TRACE(special.name);
        // Both the settings path and the path FifoBeside gives for it are removed, so nothing left
        // by the previous case stands in the way.
        QFile::remove(settingsPath());
        QFile::remove(zl::test::FifoBeside(settingsPath()));
        ASSERT_NO_FATAL_FAILURE(zl::test::MakeSpecialFile(special.file, settingsPath()));
        // The identity is taken before the start; equal after the exit, it shows the program
        // neither replaced nor removed the path.
        const PathIdentity before = PathIdentity::Of(settingsPath());

        startProgram();
        const QString report = waitForReport();
        ASSERT_FALSE(report.isEmpty()) << m_program->errors().toStdString();
        screenshot(QStringLiteral("report-") + (special.file == zl::test::SpecialFile::Fifo
                                                    ? QStringLiteral("fifo")
                                                    : QStringLiteral("link")));
        EXPECT_TRUE(mainWindow().isEmpty());
        const QString errors = m_program->errors();
        // The path must appear between « and » in the error output.
        EXPECT_TRUE(errors.contains(u'«' + settingsPath() + u'»')) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QString::fromUtf8(special.kind))) << errors.toStdString();

        dismissReport(report);
        ASSERT_TRUE(m_program->waitForExit());
        EXPECT_NE(m_program->exitCode(), 0);
        EXPECT_EQ(PathIdentity::Of(settingsPath()), before);
        // This run is ended before the next case, so only one program uses the display at a time.
        m_program.reset();
    }
}

// One way to make the settings folder impossible, with the text the report must contain.
struct FolderCase {
    const char* name;
    bool configHomeIsAFile;  // else neither XDG_CONFIG_HOME nor HOME is set
    QString reported;        // what the report must name
};

TEST_F(FaultTest, ASettingsFolderThatCannotBeMadeEndsTheStartAndNothingIsWrittenElsewhere)
{
    QTemporaryDir place;
    ASSERT_TRUE(place.isValid());
    // A plain file named not-a-folder stands where the folder's parent should be, so the folder
    // beneath it cannot be made.
    const QString file = place.filePath(QStringLiteral("not-a-folder"));
    QFile blocker(file);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const FolderCase cases[] = {
        {"a file where the folder should be", true, file + QStringLiteral("/zelvo-e-lettere")},
        {"no home", false, QStringLiteral("HOME")},
    };
    for (const FolderCase& folderCase : cases) {
        SCOPED_TRACE(folderCase.name);
        // A fresh, empty working folder for each case shows whether the program wrote anything
        // relative to it.
        QTemporaryDir current;
        ASSERT_TRUE(current.isValid());
        ProgramRun::Environment environment = defaultEnvironment();
        environment.workingDirectory = current.path();
        if (folderCase.configHomeIsAFile) {
            environment.configHome = file;
        } else {
            environment.configHome.clear();
            // Together with the cleared configHome, this leaves the program no base for its
            // folder, so the report must name HOME.
            environment.unset = {QStringLiteral("HOME")};
        }
        startProgram(environment);

        const QString report = waitForReport();
        ASSERT_FALSE(report.isEmpty()) << m_program->errors().toStdString();
        screenshot(QStringLiteral("report"));
        EXPECT_TRUE(m_program->errors().contains(folderCase.reported))
            << m_program->errors().toStdString();
        EXPECT_TRUE(mainWindow().isEmpty());
        dismissReport(report);
        ASSERT_TRUE(m_program->waitForExit());
        EXPECT_NE(m_program->exitCode(), 0);

        // Three places are checked: the working folder, a file at the filesystem root, and the
        // folder that holds the blocking file.
        EXPECT_TRUE(QDir(current.path()).isEmpty()) << "nothing in the current folder";
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/ndrc.dll"))) << "nothing at the root";
        EXPECT_EQ(QDir(place.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                  QStringList{QStringLiteral("not-a-folder")});
    }
}

TEST_F(FaultTest, OutOfRangeCoordinateIsReportedAndNothingPrints)
{
    // Each occurrence of 90 followed by CR LF becomes 40000, a coordinate out of range at print
    // time, and the report must quote it.
    writeSettings(QByteArray(kFactorySettings).replace("90\r\n", "40000\r\n"));
    const QString main = startAndWaitForMainWindow();
    ASSERT_FALSE(main.isEmpty());
    expectPrintReported(main, QStringLiteral("40000"));
}

TEST_F(FaultTest, NoDefaultPrinterIsReported)
{
    ProgramRun::Environment environment = defaultEnvironment();
    // The print system comes from ZL_TEST_CUPS_EMPTY_SERVER instead of CUPS_SERVER. The report
    // must carry the program's name followed by a colon.
    environment.cupsServer = qEnvironmentVariable("ZL_TEST_CUPS_EMPTY_SERVER");
    const QString main = startAndWaitForMainWindow(environment);
    ASSERT_FALSE(main.isEmpty());
    expectPrintReported(main, QStringLiteral("Zelvo e Lettere: "));
}

struct MissingPlace {
    const char* name;
    std::function<void(ProgramRun::Environment&)> arrange;
    QString reported;
};

TEST_F(FaultTest, APrintSystemOrPrinterThatIsNotThereIsReportedByName)
{
    const MissingPlace cases[] = {
        {"no print system at the address",
         [](ProgramRun::Environment& environment) {
             // Port 1 on the local host, where the test expects no print system to answer; the
             // report must quote the address.
             environment.cupsServer = QStringLiteral("127.0.0.1:1");
         },
         QStringLiteral("Il sistema di stampa non risponde: a «127.0.0.1:1» non risponde alcun "
                        "sistema di stampa.")},
        {"LPDEST names a printer that is not there",
         [](ProgramRun::Environment& environment) {
             // LPDEST names a printer the print system does not have, so the report must name both
             // the printer and the variable.
             environment.extraVariables = {QStringLiteral("LPDEST=Sparita")};
         },
         QStringLiteral("La stampante «Sparita» scelta come predefinita dalla variabile "
                        "d'ambiente LPDEST non esiste")},
    };
    for (const MissingPlace& missing : cases) {
        SCOPED_TRACE(missing.name);
        ProgramRun::Environment environment = defaultEnvironment();
        missing.arrange(environment);
        const QString main = startAndWaitForMainWindow(environment);
        ASSERT_FALSE(main.isEmpty());
        expectPrintReported(main, missing.reported);
        // The program is ended and its window waited away, so the next case's main window is not
        // confused with this one.
        m_program.reset();
        ASSERT_TRUE(m_desktop.waitUntilGone(main));
    }
}

TEST_F(FaultTest, QueueThatRejectsJobsIsReported)
{
    ProgramRun::Environment environment = defaultEnvironment();
    // PRINTER picks the queue Rifiuta, and the report must name it.
    environment.extraVariables = {QStringLiteral("PRINTER=Rifiuta")};
    const QString main = startAndWaitForMainWindow(environment);
    ASSERT_FALSE(main.isEmpty());
    expectPrintReported(main, QStringLiteral("Rifiuta"));
}

TEST_F(FaultTest, ProgramWithoutItsPrintModuleReportsItAndGoesOn)
{
    // A copy of the program away from the build tree, with no module beside it.
    const QString folder = m_home.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ProgramRun::Environment environment = defaultEnvironment();
    // The copy runs from a folder of its own, with no module beside it, and the report must say so
    // with "modulo di stampa".
    environment.program = folder + QStringLiteral("/zelvo-e-lettere");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZL_PROGRAM_PATH), environment.program));
    const QString main = startAndWaitForMainWindow(environment);
    ASSERT_FALSE(main.isEmpty());
    expectPrintReported(main, QStringLiteral("modulo di stampa"));
}

TEST_F(FaultTest, CloseDuringAPrintWaitsForTheJobToEndWithinTheBound)
{
    const SilentListener silent;
    ASSERT_TRUE(silent.isListening());
    ProgramRun::Environment environment = defaultEnvironment();
    // The print system address is the SilentListener's, so the print cannot complete and must end
    // within kBoundMs.
    environment.cupsServer = silent.address();
    const QString main = startAndWaitForMainWindow(environment);
    ASSERT_FALSE(main.isEmpty());
    typeInto(main, kSenderBox, UniqueWord());

    QElapsedTimer clock;
    clock.start();
    click(main, kPrintButton);
    // Close is clicked right after print, while the job still waits on the listener.
    click(main, kCloseButton);
    // The window goes at once, before the job's end; the program stays for the
    // job, which ends within the bound, and says how it ended where it still
    // can.
    const QString notAnswering = QStringLiteral("Il sistema di stampa non risponde");
    EXPECT_TRUE(m_desktop.waitUntilGone(main));
    // The message must not be there yet. Had the window stayed for the job's end, the message
    // would have come before the window went.
    EXPECT_FALSE(m_program->errors().contains(notAnswering)) << "the window stayed for the job";
    EXPECT_TRUE(m_program->isRunning()) << "the job was not waited for";
    // The wait allows the bound plus five seconds; the elapsed check below allows the bound plus
    // three seconds from the print click.
    ASSERT_TRUE(m_program->waitForExit(int(kBoundMs) + 5000));
    EXPECT_LE(clock.elapsed(), kBoundMs + 3000);
    EXPECT_FALSE(m_program->crashed());
    EXPECT_EQ(m_program->exitCode(), 0);
    // After the exit, the error output holds the message that the window was no longer there to
    // show.
    EXPECT_TRUE(m_program->errors().contains(notAnswering)) << m_program->errors().toStdString();
}

struct ReadOnlyCase {
    const char* name;
    bool folder;  // the folder read-only, else the file alone
};

TEST_F(FaultTest, ReadOnlySettingsOnTornaAreReportedAndTheTypedValueIsUsedWithTheOldFileKept)
{
    // Root writes anywhere: the program runs without the capabilities that
    // let it ignore file permissions, so the read-only bits hold.
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    ASSERT_FALSE(setpriv.isEmpty());
    ProgramRun::Environment environment = defaultEnvironment();
    // setpriv removes the capabilities that let root override mode bits from the bounding set, so
    // the read-only bits hold for the program.
    environment.wrapper = {setpriv, QStringLiteral("--bounding-set"),
                           QStringLiteral("-dac_override,-dac_read_search,-fowner")};
    const QString folder = QFileInfo(settingsPath()).path();
    // Read and execute for owner and group, and write for no one.
    const QFile::Permissions readOnly =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
    const ReadOnlyCase cases[] = {{"read-only folder", true}, {"read-only file", false}};
    for (const ReadOnlyCase& readOnlyCase : cases) {
        SCOPED_TRACE(readOnlyCase.name);
        // The folder's write bit, left off by the previous case, is restored so writeSettings can
        // rewrite the file.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeSettings(kFactorySettings);
        // The folder case sets the folder to 0550. The file case also clears the execute bits and
        // sets the file to 0440.
        ASSERT_TRUE(QFile::setPermissions(
            readOnlyCase.folder ? folder : settingsPath(),
            readOnly &
                ~(readOnlyCase.folder ? QFile::Permissions() : QFile::ExeOwner | QFile::ExeGroup)));

        QString main = startAndWaitForMainWindow(environment);
        ASSERT_FALSE(main.isEmpty());
        click(main, kSetupButton);
        const auto setup = m_desktop.waitForWindow(QStringLiteral("^Setup$"));
        ASSERT_TRUE(setup.has_value());
        // 99 goes into the first coordinate box, and clicking kTorna then tries to save it.
        typeInto(*setup, coordinateBox(0), QStringLiteral("99"));
        click(*setup, kTorna);

        const QString report = waitForReport();
        ASSERT_FALSE(report.isEmpty()) << m_program->errors().toStdString();
        screenshot(QStringLiteral("report"));
        EXPECT_TRUE(m_program->errors().contains(QStringLiteral("ndrc.dll")))
            << m_program->errors().toStdString();
        dismissReport(report);

        // Back at the main window, the old file whole, the typed value in use.
        EXPECT_TRUE(m_program->isRunning());
        main = waitForMainWindow();
        ASSERT_FALSE(main.isEmpty()) << "the main window is back";
        EXPECT_TRUE(m_desktop.windows(QStringLiteral("^Setup$")).isEmpty()) << "the setup is left";
        // The old file must be unchanged, byte for byte.
        EXPECT_EQ(settingsBytes(), kFactorySettings);
        screenshot(QStringLiteral("back"));

        m_desktop.focus(main);
        const QString word = UniqueWord();
        typeInto(main, kSenderBox, word);
        click(main, kPrintButton);
        const auto envelope = WaitForPrintedEnvelope(word);
        ASSERT_TRUE(envelope.has_value()) << m_program->errors().toStdString();
        ASSERT_NE(envelope->line(word), nullptr);
        // The word's line must have its centre() within 0.2 of 99, so the typed value is in use
        // although it was not saved.
        EXPECT_NEAR(envelope->line(word)->centre(), 99, 0.2) << "printed at the typed sender X";
        m_program.reset();
    }
    // Write bits go back on the file and the folder, so the temporary home can be removed.
    QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
