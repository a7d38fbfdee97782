/*
 * End-to-end journeys that start the program on a display, drive its windows by clicking and
 * typing at fixed twip places, and check what it prints. Each print is found by a random word
 * typed into the sender box and read back from the test print system as lines in millimetres, then
 * checked with ExpectPlacedAt. Between steps, the tests check the saved settings bytes, which
 * windows show, the screen pixels and the files mapped into the program. They also check that the
 * program exits cleanly through its close button.
 */
#include "EndToEndTest.h"
#include "Places.h"
#include "PrintedEnvelope.h"

#include <QImage>
#include <QProcess>
#include <QThread>

using namespace places;

class JourneyTest : public EndToEndTest {
protected:
    // Each list becomes one multi-line text, joined with plain line feeds, so {"A", "B"} is typed
    // as "A\nB".
    void typeAddresses(const QString& main, const QStringList& sender, const QStringList& recipient)
    {
        typeInto(main, kSenderBox, sender.join(QLatin1Char('\n')));
        typeInto(main, kRecipientBox, recipient.join(QLatin1Char('\n')));
    }

    // Returns no value if no job carrying the word lands within WaitForPrintedEnvelope's default
    // of 15 seconds.
    std::optional<PrintedEnvelope> print(const QString& main, const QString& word)
    {
        click(main, kPrintButton);
        return WaitForPrintedEnvelope(word);
    }

    // After the click the program must exit on its own, without a crash and with code 0.
    void closeWithTheCloseButton(const QString& main)
    {
        click(main, kCloseButton);
        ASSERT_TRUE(m_program->waitForExit());
        EXPECT_FALSE(m_program->crashed());
        EXPECT_EQ(m_program->exitCode(), 0);
    }
};

TEST_F(JourneyTest, FirstStartWritesTheFactorySettingsAndPrintsATypedEnvelope)
{
    const QString main = startAndWaitForMainWindow();
    ASSERT_FALSE(main.isEmpty());
    // The first start must already have written the factory settings, byte for byte, before
    // anything is edited.
    EXPECT_EQ(settingsBytes(), kFactorySettings);

    // The word starts the sender's first line, so the job carrying it is this test's envelope and
    // no other's.
    const QString word = UniqueWord();
    const QStringList sender{word + QStringLiteral(" Rossi"), QStringLiteral("Via Roma 1"),
                             QStringLiteral("00100 Roma RM")};
    const QStringList recipient{QStringLiteral("Anna Verdi"), QStringLiteral("Corso Italia 22"),
                                QStringLiteral("20100 Milano MI")};
    typeAddresses(main, sender, recipient);
    screenshot(QStringLiteral("typed"));

    const auto envelope = print(main, word);
    ASSERT_TRUE(envelope.has_value())
        << "no job landed; the program said: " << m_program->errors().toStdString();
    // These are the factory coordinates, so the typed lines must print where the default format
    // puts them.
    ExpectPlacedAt(*envelope, sender, recipient, {90, 55, 295, 145});
    // Printing must leave the program open, so the close button can still be tested afterwards.
    EXPECT_TRUE(m_program->isRunning());

    closeWithTheCloseButton(main);
}

TEST_F(JourneyTest, SetupChangesACoordinateAndTheFormatAndARestartKeepsOnlyTheCoordinate)
{
    QString main = startAndWaitForMainWindow();
    ASSERT_FALSE(main.isEmpty());

    click(main, kSetupButton);
    // The setup window is looked up by its exact caption, which the regular expression anchors at
    // both ends.
    const auto setup = m_desktop.waitForWindow(QStringLiteral("^Setup$"));
    ASSERT_TRUE(setup.has_value());
    EXPECT_TRUE(mainWindow().isEmpty()) << "the main window hides while the setup shows";
    screenshot(QStringLiteral("setup"));

    // The sender X of "11,4 x 16,2" becomes 150, and that format is chosen.
    typeInto(*setup, coordinateBox(4), QStringLiteral("150"));
    m_desktop.click(atLeftOf(*setup, kFormat11_4x16_2));
    screenshot(QStringLiteral("edited"));
    click(*setup, kTorna);
    // Torna brings the main window back, and it is found again by its caption, replacing the
    // handle taken at start.
    main = m_desktop.waitForWindow(QStringLiteral("^Zelvo e Lettere$")).value_or(QString());
    ASSERT_FALSE(main.isEmpty());
    EXPECT_TRUE(m_desktop.waitUntilGone(*setup));
    // Every "160" line in the factory settings must now read "150"; no other byte may change.
    EXPECT_EQ(settingsBytes(), QByteArray(kFactorySettings).replace("160\r\n", "150\r\n"));

    const QString word = UniqueWord();
    const QStringList sender{word, QStringLiteral("Via Po 3")};
    const QStringList recipient{QStringLiteral("Luca Neri"), QStringLiteral("10100 Torino TO")};
    typeAddresses(main, sender, recipient);
    auto envelope = print(main, word);
    ASSERT_TRUE(envelope.has_value()) << m_program->errors().toStdString();
    // The chosen format's coordinates are expected, with the sender X at the typed 150 instead of
    // its factory value.
    ExpectPlacedAt(*envelope, sender, recipient, {150, 50, 295, 145});
    closeWithTheCloseButton(main);

    // A new start reads the saved coordinate and begins with "11 x 23".
    main = startAndWaitForMainWindow();
    ASSERT_FALSE(main.isEmpty());
    // The restart must not rewrite the settings: the edited coordinate is still saved.
    EXPECT_EQ(settingsBytes(), QByteArray(kFactorySettings).replace("160\r\n", "150\r\n"));
    const QString secondWord = UniqueWord();
    typeAddresses(main, {secondWord}, recipient);
    envelope = print(main, secondWord);
    ASSERT_TRUE(envelope.has_value()) << m_program->errors().toStdString();
    // The restart prints with the factory format's coordinates, so the format choice was not kept
    // across runs.
    ExpectPlacedAt(*envelope, {secondWord}, recipient, {90, 55, 295, 145});

    // The setup is opened again only to record how it looks after the restart.
    click(main, kSetupButton);
    ASSERT_TRUE(m_desktop.waitForWindow(QStringLiteral("^Setup$")).has_value());
    screenshot(QStringLiteral("setup-after-restart"));
}

TEST_F(JourneyTest, InfoWindowBlinksAndEscBringsBackTheMainWindowWithItsAddresses)
{
    QString main = startAndWaitForMainWindow();
    ASSERT_FALSE(main.isEmpty());
    const QString word = UniqueWord();
    const QStringList sender{word};
    const QStringList recipient{QStringLiteral("Sara Bruni"), QStringLiteral("90100 Palermo PA")};
    typeAddresses(main, sender, recipient);

    click(main, kInfoButton);
    // The info window has no caption: it is found by its size, 5550 x 3420 twips.
    const QString info = waitForWindowOfSize({370, 228});
    // At 15 twips per pixel, 5550 x 3420 twips is the 370 x 228 pixel size searched for above.
    ASSERT_FALSE(info.isEmpty()) << "no info window";
    EXPECT_TRUE(mainWindow().isEmpty()) << "the main window hides while the info shows";
    screenshot(QStringLiteral("info"));

    // The patch is seen both shown (blue) and hidden within a second.
    const QPoint patch = at(info, kInfoPatch);
    // Both flags must turn true: blue alone means the patch never hides, and other alone means it
    // never shows.
    bool seenBlue = false;
    bool seenOther = false;
    const QString frame = m_home.filePath(QStringLiteral("frame.png"));
    // At most 20 samples about 70 ms apart, plus screenshot time, cover more than a second;
    // sampling stops early once both states are seen.
    for (int sample = 0; sample < 20 && !(seenBlue && seenOther); ++sample) {
        m_desktop.screenshot(frame);
        const QColor colour = QImage(frame).pixelColor(patch);
        // A pixel counts as blue only when blue beats red by more than 60 and green by more than
        // 30; for example (40, 80, 200) counts, but (150, 150, 200) does not.
        const bool blue = colour.blue() > colour.red() + 60 && colour.blue() > colour.green() + 30;
        (blue ? seenBlue : seenOther) = true;
        QThread::msleep(70);
    }
    EXPECT_TRUE(seenBlue && seenOther) << "the patch does not blink";

    // Escape goes to the focused window, so the info window is focused first.
    m_desktop.focus(info);
    m_desktop.key(QStringLiteral("Escape"));
    EXPECT_TRUE(m_desktop.waitUntilGone(info));
    main = m_desktop.waitForWindow(QStringLiteral("^Zelvo e Lettere$")).value_or(QString());
    ASSERT_FALSE(main.isEmpty());

    // The addresses typed before are the ones printed now.
    m_desktop.focus(main);
    const auto envelope = print(main, word);
    ASSERT_TRUE(envelope.has_value()) << m_program->errors().toStdString();
    ExpectPlacedAt(*envelope, sender, recipient, {90, 55, 295, 145});
}

TEST_F(JourneyTest, ThePrintSystemIsLoadedAtTheFirstPrintOnly)
{
    const QString main = startAndWaitForMainWindow();
    ASSERT_FALSE(main.isEmpty());
    const QString atStart = m_program->mappedFiles();
    // An empty listing means the maps could not be read, and the absence checks below would then
    // pass for nothing.
    ASSERT_FALSE(atStart.isEmpty());
    EXPECT_FALSE(atStart.contains(QStringLiteral("libcups"))) << "CUPS is loaded at start";
    EXPECT_FALSE(atStart.contains(QStringLiteral("libzl-cups")));

    const QString word = UniqueWord();
    typeAddresses(main, {word}, {QStringLiteral("Carla Gialli"), QStringLiteral("40100 Bologna")});
    // The first print is what must bring both libraries into the process.
    ASSERT_TRUE(print(main, word).has_value()) << m_program->errors().toStdString();
    const QString afterPrint = m_program->mappedFiles();
    EXPECT_TRUE(afterPrint.contains(QStringLiteral("/libzl-cups.so")));
    EXPECT_TRUE(afterPrint.contains(QStringLiteral("/libcups.so")));
    closeWithTheCloseButton(main);
}

TEST_F(JourneyTest, TheInstalledProgramFindsItsPrintModuleAndPrints)
{
    const QString prefix = m_home.filePath(QStringLiteral("installed"));
    QProcess install;
    install.start(QStringLiteral(ZL_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(ZL_BUILD_DIR),
                   QStringLiteral("--prefix"), prefix});
    // The install runs cmake on the build directory with the test's own prefix and may take up to
    // 60 seconds.
    ASSERT_TRUE(install.waitForFinished(60000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    ProgramRun::Environment environment = defaultEnvironment();
    // The installed copy is started instead of the build tree's program.
    environment.program = prefix + QStringLiteral("/" ZL_INSTALLED_PROGRAM);
    const QString main = startAndWaitForMainWindow(environment);
    ASSERT_FALSE(main.isEmpty());
    const QString word = UniqueWord();
    typeAddresses(main, {word}, {QStringLiteral("Elena Blu"), QStringLiteral("50100 Firenze FI")});
    ASSERT_TRUE(print(main, word).has_value()) << m_program->errors().toStdString();
    // The module installed with it, not the build tree's.
    const QStringList module =
        m_program->mappedFiles().split(QLatin1Char('\n')).filter(QStringLiteral("/libzl-cups.so"));
    ASSERT_FALSE(module.isEmpty());
    // Every mapping of the module must lie under the install prefix, so no copy was loaded from
    // elsewhere.
    for (const QString& mapping : module) {
        EXPECT_TRUE(mapping.contains(prefix + QStringLiteral("/"))) << mapping.toStdString();
    }
    closeWithTheCloseButton(main);
}
