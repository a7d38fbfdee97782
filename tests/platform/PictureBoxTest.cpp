/*
 * Checks that PictureBox emits clicked once per completed click: a double-click counts as one
 * click, and a press released outside the picture counts as none. SetUp puts a 40x40 picture at
 * (10,10) in a 100x100 window and waits until the window is shown. Each case then drives the mouse
 * through that window's handle, while a fresh QSignalSpy counts the emissions.
 */
#include "platform/PictureBox.h"

#include <QPoint>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using zl::platform::PictureBox;

namespace {

// The mouse as the windowing system reports it: through the window, so that
// Qt itself tells a double-click from two clicks by the presses' times.
struct Mouse {
    QWindow* window;
    QPoint inside;
    QPoint outside;
};

struct ClickCase {
    const char* name;
    std::function<void(const Mouse&)> act;
    // How many clicked signals the case's mouse actions must produce.
    int clicks;
};

}  // namespace

class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_window.resize(100, 100);
        m_picture = new PictureBox(&m_window);
        m_picture->setGeometry(10, 10, 40, 40);
        m_window.show();
        // windowHandle() exists only once the widget is shown, and events sent to an unexposed
        // window may be lost, so the cases start only after exposure.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    QWidget m_window;
    PictureBox* m_picture = nullptr;
};

TEST_F(PictureBoxTest, ADoubleClickIsOneClickAndTwoClicksAreTwo)
{
    const ClickCase cases[] = {
        {"a double-click",
         [](const Mouse& mouse) {
             QTest::mouseDClick(mouse.window, Qt::LeftButton, {}, mouse.inside);
         },
         1},
        // QTest puts more than the double-click interval after each release.
        {"two clicks apart",
         [](const Mouse& mouse) {
             QTest::mouseClick(mouse.window, Qt::LeftButton, {}, mouse.inside);
             QTest::mouseClick(mouse.window, Qt::LeftButton, {}, mouse.inside);
         },
         2},
        {"a double-click, then a click",
         [](const Mouse& mouse) {
             QTest::mouseDClick(mouse.window, Qt::LeftButton, {}, mouse.inside);
             QTest::mouseClick(mouse.window, Qt::LeftButton, {}, mouse.inside);
         },
         2},
        {"a press inside released outside",
         [](const Mouse& mouse) {
             QTest::mousePress(mouse.window, Qt::LeftButton, {}, mouse.inside);
             QTest::mouseRelease(mouse.window, Qt::LeftButton, {}, mouse.outside);
         },
         0},
    };
    // The picture's parent is the window, so its geometry is in window coordinates: inside is its
    // centre (30,30). Outside, (80,80), is beyond the picture's 10..49 span but still in the
    // window.
    const Mouse mouse{m_window.windowHandle(), m_picture->geometry().center(), QPoint(80, 80)};
    for (const ClickCase& clickCase : cases) {
        SCOPED_TRACE(clickCase.name);
        // A new spy per case, so each count starts from zero whatever the earlier cases emitted.
        QSignalSpy clicked(m_picture, &PictureBox::clicked);
        clickCase.act(mouse);
        EXPECT_EQ(clicked.count(), clickCase.clicks);
    }
}
