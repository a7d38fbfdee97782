/*
 * Tests a program start against the fixture's own settings folder, and the hand-over between the
 * main and setup windows. With no file, a start writes the factory bytes. An existing file is read
 * and left unchanged. A thirteen-line file, or a FIFO or device at the settings path, makes
 * Form1's constructor throw RuntimeError before any window shows. The setup window is built at its
 * first opening and keeps its state across Torna, while the chosen format goes back to 11 x 23 at
 * every start.
 */
#include "SetupWindowFixture.h"
#include "core/CoordinateRules.h"
#include "core/RuntimeError.h"
#include "platform/MultiLineTextBox.h"
#include "support/FifoRelease.h"
#include "support/PathIdentity.h"
#include "support/UnprivilegedFileAccess.h"

#include <algorithm>

using namespace zl;

namespace {

// Types the characters as keys sent to the window, not to one of its controls.
void TypeInto(QWindow* window, const char* keys)
{
    // The loop stops at the terminating NUL. Each character is a separate key click on the window,
    // so the window's own focus decides which box gets it.
    for (const char* key = keys; *key != '\0'; ++key) {
        QTest::keyClick(window, *key);
    }
}

// Used after a start that threw, to show that the unfinished construction left no top-level widget
// on screen.
bool AnyWindowVisible()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWidget* window) { return window->isVisible(); });
}

}  // namespace

using StartUpTest = SetupWindowTest;

TEST_F(StartUpTest, FirstStartWritesTheFactoryFileAndLoadsItBeforeAnySetupWindowIsBuilt)
{
    ASSERT_NO_FATAL_FAILURE(start());

    EXPECT_EQ(settingsBytes(), kFactoryBytes);
    EXPECT_EQ(settingsTexts(), FactoryTexts());
    EXPECT_EQ(form1().setupWindow(), nullptr) << "the setup window is built when first opened";
    EXPECT_TRUE(form1().isVisible());
    EXPECT_EQ(form1().settings().format, EnvelopeFormat::Format11x23);

    ASSERT_NO_FATAL_FAILURE(openSetup());
    EXPECT_EQ(boxTexts(), FactoryTexts());
    EXPECT_TRUE(option(0)->isChecked());
}

TEST_F(StartUpTest, KeysTypedRightAfterTheStartGoToTheSenderAndTabMovesToTheRecipient)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // Keys as the window system hands them to the window, with no click to
    // choose a box first.
    QWindow* window = form1().windowHandle();
    ASSERT_NE(window, nullptr);
    // No box was clicked first, so these keys land where the start put the focus: the sender box,
    // Text1(0).
    TypeInto(window, "Mario");
    QTest::keyClick(window, Qt::Key_Tab);
    TypeInto(window, "Anna");

    EXPECT_EQ(form1().Text1()(0)->text(), QStringLiteral("Mario"));
    EXPECT_EQ(form1().Text1()(1)->text(), QStringLiteral("Anna"));
    EXPECT_TRUE(form1().Text1()(1)->hasFocus());

    // A click on a picture button leaves the focus where it was.
    QTest::mouseClick(form1().Image2()(Form1::Minimise), Qt::LeftButton);
    // Brings the window back after the click on the Minimise button, so that the next keys reach
    // it again.
    form1().showNormal();
    EXPECT_FALSE(form1().Image2()(Form1::Minimise)->hasFocus());
    TypeInto(window, "!");
    EXPECT_EQ(form1().Text1()(1)->text(), QStringLiteral("Anna!"));
}

TEST_F(StartUpTest, StartReadsAnExistingFileWithoutWritingIt)
{
    // Three lines, with spaces around the first and a tab starting the third. The expected texts
    // are "1", "abc" and "\t3", and the nine settings the file does not reach stay empty.
    const QByteArray bytes = QByteArrayLiteral(" 1 \r\nabc\r\n\t3");
    ASSERT_NO_FATAL_FAILURE(writeSettings(bytes));

    ASSERT_NO_FATAL_FAILURE(start());

    // Reading an existing file must not rewrite it, so the bytes are compared as they are.
    EXPECT_EQ(settingsBytes(), bytes);
    QStringList expected(12, QString());
    expected[0] = QStringLiteral("1");
    expected[1] = QStringLiteral("abc");
    expected[2] = QStringLiteral("\t3");
    EXPECT_EQ(settingsTexts(), expected);
    ASSERT_NO_FATAL_FAILURE(openSetup());
    EXPECT_EQ(boxTexts(), expected);
}

TEST_F(StartUpTest, AThirteenLineFileEndsTheStartBeforeAnyWindowShows)
{
    // Adding one more line break to the factory bytes gives a thirteenth line, one more than the
    // twelve setting texts.
    const QByteArray bytes = kFactoryBytes + QByteArrayLiteral("\r\n");
    ASSERT_NO_FATAL_FAILURE(writeSettings(bytes));

    try {
        // Only constructing the form, without showing it: the settings are read in the
        // constructor, and the throw has to come from there.
        Form1 form;
        FAIL() << "the start went on";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.kind(), RuntimeError::Kind::ControlArrayIndex);
        EXPECT_TRUE(error.message().contains(settingsPath())) << qPrintable(error.message());
    }
    EXPECT_FALSE(AnyWindowVisible());
    EXPECT_EQ(settingsBytes(), bytes);
}

TEST_F(StartUpTest, ASettingsPathThatIsNoFileEndsTheStartAndIsLeftAsItWas)
{
    // Each case gives a trace name, the special file to make, and the kind text the error message
    // must contain.
    for (const auto& [name, file, kind] : zl::test::kFifoAndDeviceCases) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(putSpecialFile(file));
        const PathIdentity before = PathIdentity::Of(settingsPath());

        // If released() stays false, opening the settings path never blocked on the FIFO.
        const FifoRelease release(settingsPath());
        try {
            // Scoped to the try block, so it holds only while Form1 is constructed.
            const UnprivilegedFileAccess nobody;
            Form1 form;
            ADD_FAILURE() << "the start went on";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.kind(), RuntimeError::Kind::File);
            EXPECT_TRUE(error.message().contains(u'«' + settingsPath() + u'»'))
                << qPrintable(error.message());
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(kind)))
                << qPrintable(error.message());
        }
        EXPECT_FALSE(release.released()) << "the start waited on the FIFO";
        EXPECT_FALSE(AnyWindowVisible());
        // The same identity as before shows the special file was neither replaced nor removed.
        EXPECT_EQ(PathIdentity::Of(settingsPath()), before);
    }
}

TEST_F(StartUpTest, SetupButtonSwapsTheWindowsAndTornaBringsBackTheAddresses)
{
    ASSERT_NO_FATAL_FAILURE(start());
    QTest::keyClicks(form1().Text1()(0), QStringLiteral("Ditta Rossi"));
    // Return in the sender box starts a new line, which the check at 285 expects to be stored as
    // "\r\n".
    QTest::keyClick(form1().Text1()(0), Qt::Key_Return);
    QTest::keyClicks(form1().Text1()(0), QStringLiteral("Via Roma 1"));
    QTest::keyClicks(form1().Text1()(1), QStringLiteral("Anna Bianchi"));

    ASSERT_NO_FATAL_FAILURE(openSetup());
    EXPECT_FALSE(form1().isVisible());
    EXPECT_TRUE(form2().isVisible());

    clickTorna();
    EXPECT_FALSE(form2().isVisible());
    EXPECT_TRUE(form1().isVisible());
    EXPECT_EQ(form1().Text1()(0)->text(), QStringLiteral("Ditta Rossi\r\nVia Roma 1"));
    EXPECT_EQ(form1().Text1()(1)->text(), QStringLiteral("Anna Bianchi"));
}

TEST_F(StartUpTest, SecondOpeningShowsWhatTheLastTornaLeftNotTheFile)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openSetup());
    retype(box(0), QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    QTest::keyClick(box(7), Qt::Key_A, Qt::ControlModifier);
    // The pasted "x" ends up as "0" in box 7, as the expectation at 306 shows.
    QTest::keyClick(box(7), Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(option(4), Qt::LeftButton);
    clickTorna();

    // Whatever the file holds now, the window is not loaded again.
    ASSERT_NO_FATAL_FAILURE(writeSettings(QByteArrayLiteral("1\r\n2\r\n")));
    // The window built at the first opening is shown again, so it keeps the typed values rather
    // than the file's.
    ASSERT_NO_FATAL_FAILURE(openSetup());

    QStringList expected = FactoryTexts();
    expected[0] = QStringLiteral("12");
    expected[7] = QStringLiteral("0");
    EXPECT_EQ(boxTexts(), expected);
    EXPECT_TRUE(option(4)->isChecked());
}

TEST_F(StartUpTest, ChosenFormatIsTheOnePrintedWithAndEveryStartBeginsWith11x23)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // The coordinates are read again at each call, so every check sees the current choice.
    auto selected = [this] { return SelectedCoordinates(form1().settings()); };
    EXPECT_EQ(selected(), (Coordinates{90, 55, 295, 145}));

    ASSERT_NO_FATAL_FAILURE(openSetup());
    // Pairs of option index and the coordinates that choice selects. Option 8 comes twice, before
    // and after 0, so that going back and forth is checked too.
    const std::pair<int, Coordinates> choices[] = {{4, {160, 50, 295, 145}},
                                                   {8, {145, 50, 290, 150}},
                                                   {0, {90, 55, 295, 145}},
                                                   {8, {145, 50, 290, 150}}};
    for (const auto& [index, coordinates] : choices) {
        QTest::mouseClick(option(index), Qt::LeftButton);
        EXPECT_TRUE(option(index)->isChecked()) << index;
        EXPECT_EQ(selected(), coordinates) << "format " << index;
    }
    // Box 9 holds the second coordinate of format 8: {145,50,290,150} becomes {145,77,290,150}.
    retype(box(9), QStringLiteral("77"));
    clickTorna();
    EXPECT_EQ(selected(), (Coordinates{145, 77, 290, 150})) << "kept after Torna";

    // A new start: the format is "11 x 23" again, the texts come from the file.
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(selected(), (Coordinates{90, 55, 295, 145}));
    ASSERT_NO_FATAL_FAILURE(openSetup());
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_FALSE(option(8)->isChecked());
    EXPECT_EQ(selected(), (Coordinates{90, 55, 295, 145}));
    EXPECT_EQ(box(9)->text(), QStringLiteral("77"));
}
