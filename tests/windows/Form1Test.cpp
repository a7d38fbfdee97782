/*
 * Checks the main envelope window: its frameless fixed size, the twip places of its figures and
 * pictures, its label texts, typing in the two address boxes, and what the picture buttons do. One
 * SuiteMainWindow is built for the whole suite and shared through form(). SetUp clears both
 * address boxes and brings the window back shown, normal and active before each test. Tests that
 * end the program run the Qt event loop through runUntilEnded and read the exit status it returns.
 */
#include "windows/Form1.h"

#include "platform/MultiLineTextBox.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "support/ControlPlaces.h"
#include "windows/SuiteMainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace zl;
using zl::platform::TwipsToPixels;

// One main window for the whole suite, as the program has one; each test
// starts from empty address boxes and a shown, normal window, since tests may
// type, minimise or hide it.
class Form1Test : public ::testing::Test {
protected:
    // Built once before the first test; TearDownTestSuite destroys it after the last, so no window
    // outlives the suite.
    static void SetUpTestSuite() { s_main = std::make_unique<SuiteMainWindow>(); }
    static void TearDownTestSuite() { s_main.reset(); }

    void SetUp() override
    {
        // Box 0 is the sender address and box 1 the recipient; both start empty so text typed by
        // one test cannot leak into the next.
        form().Text1()(0)->clear();
        form().Text1()(1)->clear();
        form().showNormal();
        // Key clicks from QTest reach only the active window's focus, so SetUp stops the test if
        // the window never becomes active.
        QApplication::setActiveWindow(&form());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }

    static Form1& form() { return s_main->form(); }
    template <typename T = QWidget>
    static T* child(const char* name)
    {
        // findChild searches all descendants by object name; a missing child is reported with its
        // name, and null is returned to the caller.
        auto* found = form().findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Runs the event loop until the program is ended, or 5 s have passed.
    static int runUntilEnded(const std::function<void()>& action)
    {
        // The action is queued with zero delay so it runs inside exec(); an exit requested before
        // exec() starts would not end that loop.
        QTimer::singleShot(0, action);
        // The guard status 99 differs from the 0 the closing tests expect, so a program that fails
        // to end shows as a failed comparison rather than a hang.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
        return QCoreApplication::exec();
    }

    static std::unique_ptr<SuiteMainWindow> s_main;
};

std::unique_ptr<SuiteMainWindow> Form1Test::s_main;

TEST_F(Form1Test, WindowIsABorderlessEnvelopeOfItsTwipSize)
{
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Zelvo e Lettere"));
    EXPECT_TRUE(form().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(form().windowFlags().testFlag(Qt::Tool))
        << "the main window has a task-bar button";
    // The size is given in twips and converted to pixels; equal minimum and maximum sizes mean the
    // window cannot be resized.
    EXPECT_EQ(form().size(), TwipsToPixels(QSize(9945, 5040)));
    EXPECT_EQ(form().minimumSize(), form().maximumSize());
    EXPECT_EQ(form().palette().color(QPalette::Window), QColor(232, 232, 232));
    EXPECT_FALSE(form().windowIcon().isNull());
}

TEST_F(Form1Test, ControlsStandAtTheirTwipPlaces)
{
    // Each entry is an object name with a rectangle in twips, in the same units as the window size
    // above; indexed controls carry their index after an underscore.
    expectControlsAt(form(), {
                                 {"Shape3", 10, 15, 9915, 5010},
                                 {"Shape2", 180, 180, 4575, 1575},
                                 {"Text1_0", 240, 240, 4455, 1455},
                                 {"Shape1", 4980, 3300, 4815, 1575},
                                 {"Text1_1", 5040, 3360, 4695, 1455},
                                 {"Image4", 5160, 240, 2655, 975},
                                 {"Image3", 7920, 120, 1935, 1215},
                                 {"Image1", 480, 3600, 1575, 975},
                                 {"Image2_3", 60, 3960, 255, 255},
                                 {"Image2_1", 60, 4320, 255, 255},
                                 {"Image2_0", 60, 4680, 255, 255},
                                 {"Image2_2", 400, 4680, 255, 255},
                                 {"Image2_4", 720, 4680, 255, 255},
                             });
    // These labels are sized to their text, so only their top-left corners are compared.
    expectCornersAt(form(),
                    {{"Label1", 360, 1720}, {"Label2", 8760, 3100}, {"Label3", 1320, 4755}});
}

TEST_F(Form1Test, AddressBoxesLieAboveEveryFigureAndPicture)
{
    for (const char* box : {"Text1_0", "Text1_1"}) {
        QWidget* text = child(box);
        // childAt returns the topmost, deepest widget at the point; a child of the box itself must
        // be found there, so no shape or image lies over the box's centre.
        const QPoint middle = text->geometry().center();
        EXPECT_EQ(form().childAt(middle)->parentWidget(), text) << box;
    }
}

TEST_F(Form1Test, LabelsReadTheirTextsAndTheVersion)
{
    EXPECT_EQ(child<QLabel>("Label1")->text(), QStringLiteral("Mittente"));
    EXPECT_EQ(child<QLabel>("Label2")->text(), QStringLiteral("Destinatario"));
    auto* version = child<QLabel>("Label3");
    EXPECT_EQ(version->text(), QStringLiteral("ver. 1.0.3"));
    EXPECT_EQ(version->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(version->font().bold());
    EXPECT_DOUBLE_EQ(version->font().pointSizeF(), 6.75);
}

TEST_F(Form1Test, PictureButtonsCarryTheirToolTipsAndNeverTakeTheFocus)
{
    const std::pair<int, const char*> tips[] = {{0, "Chiudi Programa"},
                                                {1, "Minimizza Maschera"},
                                                {2, "Stampa Busta"},
                                                {3, "Info Autore"},
                                                {4, "Setup"}};
    for (const auto& [index, tip] : tips) {
        zl::platform::PictureBox* button = form().Image2()(index);
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(tip));
        // With NoFocus, clicking a picture button leaves the keyboard focus in the address box
        // being typed.
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(Form1Test, TypedAddressReachesTheProgramWithCrLf)
{
    auto* sender = form().Text1()(0);
    QTest::keyClicks(sender, QStringLiteral("Ditta Rossi"));
    // Return starts a new line in the multi-line box.
    QTest::keyClick(sender, Qt::Key_Return);
    QTest::keyClicks(sender, QStringLiteral("Via Roma 1"));
    // The box reports each line break as CR followed by LF.
    EXPECT_EQ(sender->text(), QStringLiteral("Ditta Rossi\r\nVia Roma 1"));
}

TEST_F(Form1Test, MinimiseButtonMinimisesAndKeepsTheAddresses)
{
    QTest::keyClicks(form().Text1()(0), QStringLiteral("Mario"));
    QTest::mouseClick(form().Image2()(Form1::Minimise), Qt::LeftButton);
    EXPECT_TRUE(form().isMinimized());
    // The window is restored before reading, and the typed text must have survived the minimise.
    form().showNormal();
    EXPECT_EQ(form().Text1()(0)->text(), QStringLiteral("Mario"));
}

TEST_F(Form1Test, UnknownIndexDoesNothing)
{
    QTest::keyClicks(form().Text1()(1), QStringLiteral("Anna"));
    for (const int index : {-1, 5, 99}) {
        // Image2_Click is called directly with indexes outside the five buttons 0 to 4; none of
        // them may close, minimise or clear anything.
        form().Image2_Click(index);
    }
    EXPECT_TRUE(form().isVisible());
    EXPECT_FALSE(form().isMinimized());
    EXPECT_EQ(form().Text1()(1)->text(), QStringLiteral("Anna"));
}

TEST_F(Form1Test, CloseButtonEndsTheProgramWithStatusZero)
{
    // The click must end the event loop with status 0; the guard's 99 would mean the program never
    // ended.
    const int status =
        runUntilEnded([] { QTest::mouseClick(form().Image2()(Form1::Close), Qt::LeftButton); });
    EXPECT_EQ(status, 0);
}

TEST_F(Form1Test, CloseFromTheDesktopEndsTheProgramLikeTheCloseButton)
{
    // A close request from the desktop must end the program with the same status 0 as the close
    // button.
    const int status = runUntilEnded([] { form().close(); });
    EXPECT_EQ(status, 0);
}
