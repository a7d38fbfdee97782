/*
 * Base fixture for the end-to-end journeys. It checks that its Xvfb server and temporary settings
 * home are ready, starts the program through ProgramRun, and finds its windows with the Desktop.
 * It also turns control rectangles given in twips into screen points. Windows with the program's
 * title are told apart by size: the main window is 663 by 336 pixels. Every test ends with a
 * screenshot taken before the program is stopped.
 */
#include "EndToEndTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cmath>

namespace {

const QString kMainTitle = QStringLiteral("^Zelvo e Lettere$");
// The main window is 9945 x 5040 twips; 15 twips to the pixel at the 96 dpi
// the program lays out at on this X server.
constexpr double kPixelsPerTwip = 1 / 15.0;
// 9945 / 15 = 663 and 5040 / 15 = 336.
const QSize kMainWindowPixels(663, 336);

int Pixels(int twips)
{
    // Rounds to the nearest pixel: 150 twips give 10 pixels, and 100 twips give 6.67, rounded to
    // 7.
    return int(std::lround(twips * kPixelsPerTwip));
}

}  // namespace

void EndToEndTest::SetUp()
{
    // Without a running X server no window could appear, so the test stops here and shows the
    // server's log.
    ASSERT_TRUE(m_xvfb.isRunning()) << "Xvfb did not start: " << m_xvfb.log().toStdString();
    ASSERT_TRUE(m_home.isValid());
}

void EndToEndTest::TearDown()
{
    // Taken before the program ends, so the picture shows the screen as the test left it.
    screenshot(QStringLiteral("end"));
    m_program.reset();
}

ProgramRun::Environment EndToEndTest::defaultEnvironment() const
{
    // CUPS_SERVER is passed on from the test's own environment, so a default run prints to the
    // same print system the harness uses.
    return {.display = m_xvfb.display(),
            .configHome = m_home.path(),
            .cupsServer = qEnvironmentVariable("CUPS_SERVER")};
}

void EndToEndTest::startProgram(ProgramRun::Environment environment)
{
    // An empty display marks a default-constructed Environment, which is replaced whole by the
    // default one.
    if (environment.display.isEmpty()) {
        environment = defaultEnvironment();
    }
    // Replacing m_program destroys any earlier run first.
    m_program = std::make_unique<ProgramRun>(environment);
}

QString EndToEndTest::startAndWaitForMainWindow(ProgramRun::Environment environment)
{
    startProgram(std::move(environment));
    const auto window = m_desktop.waitForWindow(kMainTitle);
    // The program's error output is shown, so a failed start tells its reason.
    EXPECT_TRUE(window.has_value())
        << "no main window; the program said: " << m_program->errors().toStdString();
    if (window) {
        // The window gets the keyboard focus, so later typing reaches it.
        m_desktop.focus(*window);
    }
    return window.value_or(QString());
}

QString EndToEndTest::mainWindow() const
{
    for (const QString& window : m_desktop.windows(kMainTitle)) {
        // Only the main window's size matches; a report with the same title is passed over.
        if (m_desktop.geometry(window).size() == kMainWindowPixels) {
            return window;
        }
    }
    return {};
}

QString EndToEndTest::waitForMainWindow() const
{
    // 200 tries 50 ms apart give about ten seconds, plus the time the queries take.
    for (int attempt = 0; attempt < 200; ++attempt) {
        QString window = mainWindow();
        if (!window.isEmpty()) {
            return window;
        }
        QThread::msleep(50);
    }
    return {};
}

QString EndToEndTest::waitForWindowOfSize(QSize size) const
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        for (const QString& window : m_desktop.windows(QStringLiteral(".*"))) {
            if (m_desktop.geometry(window).size() == size) {
                return window;
            }
        }
        QThread::msleep(50);
    }
    return {};
}

QString EndToEndTest::waitForReport() const
{
    // The report carries the program's name as its title, like the main
    // window; it is told apart by its size.
    for (int attempt = 0; attempt < 200; ++attempt) {
        for (const QString& window : m_desktop.windows(kMainTitle)) {
            // Any window with that title that is not the main window's size counts as the report.
            if (m_desktop.geometry(window).size() != kMainWindowPixels) {
                return window;
            }
        }
        QThread::msleep(50);
    }
    return {};
}

void EndToEndTest::dismissReport(const QString& report) const
{
    m_desktop.focus(report);
    // Return presses the report's default button; waitUntilGone then waits up to its default ten
    // seconds.
    m_desktop.key(QStringLiteral("Return"));
    m_desktop.waitUntilGone(report);
}

QPoint EndToEndTest::at(const QString& window, TwipRect control) const
{
    const QRect area = m_desktop.geometry(window);
    // For example, a control at left 150 with width 1200 twips gives Pixels(150) + Pixels(1200) /
    // 2 = 10 + 40 = 50 pixels right of the window's left edge.
    return area.topLeft() + QPoint(Pixels(control.left) + Pixels(control.width) / 2,
                                   Pixels(control.top) + Pixels(control.height) / 2);
}

QPoint EndToEndTest::atLeftOf(const QString& window, TwipRect control) const
{
    // The point lands Pixels(150), 10 pixels, inside the control's left end. With left 150 and
    // width 1200 twips it is 50 - (40 - 10) = 20 pixels from the window's edge.
    return at(window, control) - QPoint(Pixels(control.width) / 2 - Pixels(150), 0);
}

void EndToEndTest::click(const QString& window, TwipRect control) const
{
    m_desktop.click(at(window, control));
}

void EndToEndTest::typeInto(const QString& window, TwipRect box, const QString& text) const
{
    m_desktop.focus(window);
    click(window, box);
    // ctrl+a selects the old text, so the typed text replaces it.
    m_desktop.key(QStringLiteral("ctrl+a"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Return goes between lines, not after the last. For example, "a\n\nb" sends a, Return,
        // Return, b.
        if (i > 0) {
            m_desktop.key(QStringLiteral("Return"));
        }
        if (!lines.at(i).isEmpty()) {
            m_desktop.type(lines.at(i));
        }
    }
}

QString EndToEndTest::settingsPath() const
{
    return m_home.filePath(QStringLiteral("zelvo-e-lettere/ndrc.dll"));
}

QByteArray EndToEndTest::settingsBytes() const
{
    QFile file(settingsPath());
    // An absent or unreadable file reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void EndToEndTest::writeSettings(const QByteArray& bytes) const
{
    // The folder is made first, so a journey can write settings before the program has ever run.
    QDir().mkpath(QFileInfo(settingsPath()).path());
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void EndToEndTest::screenshot(const QString& step) const
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The file name joins the test's name and the step, for example "end", inside
    // ZL_SCREENSHOT_DIR.
    QDir().mkpath(QStringLiteral(ZL_SCREENSHOT_DIR));
    m_desktop.screenshot(
        QStringLiteral(ZL_SCREENSHOT_DIR "/%1-%2.png").arg(QString::fromUtf8(test->name()), step));
}
