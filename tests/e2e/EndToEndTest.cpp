#include "EndToEndTest.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace {

// The main window is 9945 twips wide; its width on screen gives the
// resolution the program laid its controls out at.
constexpr int kMainWindowTwips = 9945;

}  // namespace

void EndToEndTest::SetUp()
{
    ASSERT_TRUE(m_xvfb.isRunning()) << "Xvfb did not start";
    ASSERT_TRUE(m_home.isValid());
}

void EndToEndTest::TearDown()
{
    screenshot(QStringLiteral("end"));
    m_program.reset();
}

std::unique_ptr<ProgramRun> EndToEndTest::startProgram()
{
    return std::make_unique<ProgramRun>(ProgramRun::Environment{
        .display = m_xvfb.display(),
        .configHome = m_home.path(),
        .cupsServer = qEnvironmentVariable("CUPS_SERVER"),
    });
}

QString EndToEndTest::startAndWaitForMainWindow()
{
    m_program = startProgram();
    const auto window = m_desktop.waitForWindow(kMainWindowTitle);
    EXPECT_TRUE(window.has_value()) << "no main window; the program said: "
                                    << m_program->errors().toStdString();
    return window.value_or(QString());
}

QPoint EndToEndTest::at(const QString& window, int left, int top, int width, int height) const
{
    const QRect area = m_desktop.geometry(window);
    const QRect main = m_desktop.geometry(m_desktop.windows(kMainWindowTitle).value(0, window));
    const double pixelsPerTwip = main.width() > 0 ? double(main.width()) / kMainWindowTwips : 1 / 15.0;
    auto pixels = [&](int twips) { return int(std::lround(twips * pixelsPerTwip)); };
    return area.topLeft() + QPoint(pixels(left) + pixels(width) / 2, pixels(top) + pixels(height) / 2);
}

QString EndToEndTest::settingsPath() const
{
    return m_home.filePath(QStringLiteral("zelvo-e-lettere/ndrc.dll"));
}

QByteArray EndToEndTest::settingsBytes() const
{
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void EndToEndTest::writeSettings(const QByteArray& bytes) const
{
    QDir().mkpath(QFileInfo(settingsPath()).path());
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void EndToEndTest::screenshot(const QString& step) const
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QDir().mkpath(QStringLiteral(ZL_SCREENSHOT_DIR));
    m_desktop.screenshot(QStringLiteral(ZL_SCREENSHOT_DIR "/%1-%2.png")
                             .arg(QString::fromUtf8(test->name()), step));
}
