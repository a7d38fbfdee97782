#include "EndToEndTest.h"

#include <QThread>

namespace {

// Main window controls, in twips from its top-left corner.
constexpr int kButton = 255;
struct Place {
    int left, top;
};
constexpr Place kCloseButton{60, 4680};

const QByteArray kFactoryFile = QByteArrayLiteral(
    "90\r\n55\r\n295\r\n145\r\n160\r\n50\r\n295\r\n145\r\n145\r\n50\r\n290\r\n150\r\n");

}  // namespace

TEST_F(EndToEndTest, FirstStartWritesTheFactorySettingsAndTheCloseButtonEndsWithStatusZero)
{
    const QString main = startAndWaitForMainWindow();
    ASSERT_FALSE(main.isEmpty());
    EXPECT_EQ(settingsBytes(), kFactoryFile);
    screenshot(QStringLiteral("main"));

    m_desktop.click(at(main, kCloseButton.left, kCloseButton.top, kButton, kButton));
    ASSERT_TRUE(m_program->waitForExit());
    EXPECT_FALSE(m_program->crashed());
    EXPECT_EQ(m_program->exitCode(), 0);
}
