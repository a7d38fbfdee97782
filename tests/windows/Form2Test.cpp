/*
 * Checks the Setup window: its fixed tool-window frame, its twip layout, texts and colours, the
 * digit-only filter of its twelve coordinate boxes, tab order, and how "Torna" writes the settings
 * file. Each test first runs the SetupWindowTest fixture, then start() and openSetup(); after
 * these the file holds kFactoryBytes, as the tests that change nothing confirm. The fixture's
 * retype, paste and clickTorna drive the window, and settingsBytes reads the file back for
 * byte-exact comparison. Failed saves are provoked with a zero file-size limit, special files at
 * the settings path and a moved config folder, and their reports are caught by MessageBoxWatcher.
 */
#include "SetupWindowFixture.h"
#include "core/CoordinateRules.h"
#include "platform/LineControl.h"
#include "platform/ShapeControl.h"
#include "platform/Twips.h"
#include "support/ControlPlaces.h"
#include "support/FifoRelease.h"
#include "support/FileSizeLimit.h"
#include "support/MessageBoxWatcher.h"
#include "support/PathIdentity.h"
#include "support/UnprivilegedFileAccess.h"

#include <QFrame>
#include <QInputMethodEvent>
#include <QLabel>

#include <tuple>

using namespace zl;
using zl::platform::TwipsToPixels;

namespace {

// A key as the tests send it: a Qt key with the text the system attaches.
struct Key {
    // Used only to name the key in failure messages.
    const char* name = nullptr;
    Qt::Key key = Qt::Key_unknown;
    // May hold a control code such as Esc or DEL, because some systems attach one to the key.
    const char* text = nullptr;  // UTF-8
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// sendKeyEvent is given the text explicitly instead of deriving it from the key, so control codes
// can be sent with the key event just as a system would send them.
void Press(QWidget* target, const Key& key)
{
    QTest::sendKeyEvent(QTest::Click, target, key.key, QString::fromUtf8(key.text), key.modifiers);
}

// An input-method commit inserts text without any key event, so it tests whether the filter also
// covers text that does not arrive as keys.
void Commit(QWidget* target, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(target, &event);
}

}  // namespace

class Form2Test : public SetupWindowTest {
protected:
    void SetUp() override
    {
        SetupWindowTest::SetUp();
        // If start() or openSetup() fails an assertion, SetUp stops here and the test body does
        // not run against a window that never opened.
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_NO_FATAL_FAILURE(openSetup());
    }

    template <typename T = QWidget>
    T* child(const char* name)
    {
        auto* found = form2().findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(Form2Test, WindowIsAFixedTopLevelSetupWindowWithoutTitleBarButtons)
{
    Form2& window = form2();
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(window.parentWidget(), nullptr);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Setup"));
    EXPECT_EQ(window.size(), TwipsToPixels(QSize(5790, 3975)));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(224, 224, 224));
    EXPECT_EQ(window.font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(window.font().pointSizeF(), 8.25);
    EXPECT_FALSE(window.font().bold());

    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.windowType(), Qt::Tool) << "no task-bar button of its own";
}

TEST_F(Form2Test, ControlsStandAtTheirTwipPlaces)
{
    // Frame1's controls are placed from the panel's corner.
    expectControlsAt(form2(),
                     {
                         {"Text1_0", 2640, 600, 375, 315},     {"Text1_1", 3240, 600, 375, 315},
                         {"Text1_2", 4680, 600, 375, 315},     {"Text1_3", 5280, 600, 375, 315},
                         {"Text1_4", 2640, 960, 375, 315},     {"Text1_7", 5280, 960, 375, 315},
                         {"Text1_8", 2640, 1320, 375, 315},    {"Text1_9", 3240, 1320, 375, 315},
                         {"Text1_10", 4680, 1320, 375, 315},   {"Text1_11", 5280, 1320, 375, 315},
                         {"Option1_0", 1320, 720, 855, 255},   {"Option1_4", 1320, 1080, 1215, 255},
                         {"Option1_8", 1320, 1440, 1215, 255}, {"Frame1", 120, 2280, 2415, 1455},
                         {"Label5", 2640, 2280, 2415, 735},    {"Command1", 2760, 3000, 735, 855},
                         {"Shape1", 240, 480, 1335, 615},      {"Shape2", 360, 600, 255, 135},
                         {"Shape3", 1200, 840, 255, 135},      {"Image1", 1080, 120, 495, 255},
                         {"Image2", 1800, 120, 375, 1215},
                     });

    // Labels that are sized to their text: their top-left corners.
    expectCornersAt(form2(), {{"Label4", 120, 120},
                              {"Label2", 120, 360},
                              {"Label3", 3840, 360},
                              {"Label1", 120, 720},
                              {"Label6", 240, 240},
                              {"Label7", 840, 1080}});
    // Frame1 is the parent of these controls, which is why their twip places above are measured
    // from the frame's corner.
    auto* frame = child("Frame1");
    for (const char* name : {"Shape1", "Label6", "Label7", "Image1", "Image2"}) {
        EXPECT_EQ(child(name)->parentWidget(), frame) << name;
    }

    // Each line is given by its two end points in twips, converted to pixels before comparison.
    for (const auto& [name, from, to] :
         {std::tuple{"Line1", QPoint(1800, 240), QPoint(5640, 240)},
          std::tuple{"Line2", QPoint(120, 2160), QPoint(5640, 2160)}}) {
        auto* line = child<zl::platform::LineControl>(name);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->from(), TwipsToPixels(from)) << name;
        EXPECT_EQ(line->to(), TwipsToPixels(to)) << name;
    }
}

TEST_F(Form2Test, LabelsAndButtonsReadTheirTextsExactly)
{
    // The runs of spaces are part of the texts and are compared exactly: Label2 has 10 spaces
    // before "mittente:", 3 before X and 11 before Y.
    const std::pair<const char*, QString> texts[] = {
        {"Label4", QStringLiteral("Zelvo Commerciali")},
        {"Label2", QStringLiteral("coordinate in mm del") + QString(10, u' ') +
                       QStringLiteral("mittente:") + QString(3, u' ') + u'X' + QString(11, u' ') +
                       u'Y'},
        {"Label3",
         QStringLiteral("destinatario:") + QString(2, u' ') + u'X' + QString(11, u' ') + u'Y'},
        {"Label1", QStringLiteral("Tipo di Busta:")},
        {"Label5", QStringLiteral("Le zelvo vanno inserite nella stampante dal lato pi") +
                       QChar(0xF9) + QStringLiteral(" corto e dalla parte del destinatario.")},
        {"Label6", QStringLiteral("Mittente")},
        {"Label7", QStringLiteral("Destinatario")},
    };
    for (const auto& [name, text] : texts) {
        EXPECT_EQ(child<QLabel>(name)->text(), text) << name;
    }
    // Each option's index equals the first box of its row: option 0 goes with boxes 0 to 3, option
    // 4 with boxes 4 to 7, option 8 with boxes 8 to 11.
    EXPECT_EQ(option(0)->text(), QStringLiteral("11 x 23"));
    EXPECT_EQ(option(4)->text(), QStringLiteral("11,4 x 16,2"));
    EXPECT_EQ(option(8)->text(), QStringLiteral("12,1 x 17,9"));
    EXPECT_EQ(form2().Command1()->text(), QStringLiteral("Torna"));
    EXPECT_FALSE(form2().Command1()->icon().isNull());
}

TEST_F(Form2Test, ColoursAndFontsFollowTheDesign)
{
    auto* label4 = child<QLabel>("Label4");
    EXPECT_EQ(label4->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(label4->font().bold());
    EXPECT_EQ(child<QLabel>("Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    auto* label5 = child<QLabel>("Label5");
    EXPECT_TRUE(label5->font().bold());
    EXPECT_TRUE(label5->wordWrap());
    auto* label6 = child<QLabel>("Label6");
    EXPECT_EQ(label6->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(label6->font().pointSizeF(), 6.75);

    auto* frame = child("Frame1");
    EXPECT_TRUE(frame->autoFillBackground());
    EXPECT_EQ(frame->palette().color(frame->backgroundRole()), QColor(192, 192, 192));
    EXPECT_EQ(child<zl::platform::ShapeControl>("Shape2")->style().fill, QColor(192, 192, 192));
    EXPECT_EQ(form2().Command1()->palette().color(QPalette::Button), QColor(192, 255, 192));
    for (const int index : {0, 4, 8}) {
        QRadioButton* button = option(index);
        EXPECT_TRUE(button->autoFillBackground()) << index;
        EXPECT_EQ(button->palette().color(button->backgroundRole()), QColor(224, 224, 224))
            << index;
    }
}

// Only 8 and the codes 48 to 57 come back unchanged; every other code, including 47 and 58 just
// outside the digits, control codes and a non-ASCII digit, comes back as 13.
TEST_F(Form2Test, KeyFilterLetsOnlyBackspaceAndDigitsThrough)
{
    // Compared as signed 16-bit codes: 0xD83D (half of an emoji) is negative.
    const std::pair<int, int> cases[] = {
        {8, 8},   {48, 48}, {57, 57}, {47, 13},  {58, 13}, {0, 13}, {13, 13},     {27, 13},
        {32, 13}, {45, 13}, {-1, 13}, {249, 13}, {7, 13},  {9, 13}, {0xD83D, 13}, {0x0660, 13},
    };
    for (const auto& [typed, handedBack] : cases) {
        int code = typed;
        // The filter is called statically with box index 0 and takes the code by reference,
        // changing it in place.
        Form2::Text1_KeyPress(0, code);
        EXPECT_EQ(code, handedBack) << "typed " << typed;
    }
}

TEST_F(Form2Test, TypedCharactersOtherThanDigitsChangeNothing)
{
    const Key keys[] = {
        {"letter", Qt::Key_A, "a"},
        {"capital", Qt::Key_Z, "Z", Qt::ShiftModifier},
        {"space", Qt::Key_Space, " "},
        {"minus", Qt::Key_Minus, "-"},
        {"comma", Qt::Key_Comma, ","},
        {"full stop", Qt::Key_Period, "."},
        {"a grave", Qt::Key_Agrave, "\u00e0"},
        {"e acute", Qt::Key_Eacute, "\u00e9"},
        {"u grave", Qt::Key_Ugrave, "\u00f9"},
        {"euro", Qt::Key_unknown, "\u20ac"},
        {"Enter", Qt::Key_Return, "\r"},
        {"keypad Enter", Qt::Key_Enter, "\r", Qt::KeypadModifier},
        {"Esc", Qt::Key_Escape, "\x1b"},
        {"Ctrl+B", Qt::Key_B, "\x02", Qt::ControlModifier},
        {"Ctrl+M", Qt::Key_M, "\r", Qt::ControlModifier},
    };
    // "12" leaves room for a third digit, so a rejected key shows as unchanged text with the
    // cursor still at 2, not as a full box.
    zl::platform::TextBox* target = box(5);
    retype(target, QStringLiteral("12"));
    for (const Key& key : keys) {
        Press(target, key);
        EXPECT_EQ(target->text(), QStringLiteral("12")) << key.name;
        EXPECT_EQ(target->cursorPosition(), 2) << key.name;
    }
    // Nor through an input method.
    Commit(target, QStringLiteral("\u00e8x-"));
    // Neither the accented letter, the x nor the minus sign may be inserted.
    EXPECT_EQ(target->text(), QStringLiteral("12"));

    // Enter and Esc did not click "Torna", in a box or on the button itself.
    for (QWidget* focus :
         {static_cast<QWidget*>(target), static_cast<QWidget*>(form2().Command1())}) {
        // Enter, keypad Enter and Esc are sent both with a box focused and with the button itself
        // focused.
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(focus, Qt::Key_Escape);
    }
    // Setup still shown, the main window still hidden and the file unchanged together show that
    // "Torna" never ran.
    EXPECT_TRUE(form2().isVisible());
    EXPECT_FALSE(form1().isVisible());
    EXPECT_EQ(settingsBytes(), kFactoryBytes);
}

TEST_F(Form2Test, DigitsAreTypedUpToTheThird)
{
    zl::platform::TextBox* target = box(0);
    // The fourth digit is dropped, so "1234" ends as "123".
    retype(target, QStringLiteral("1234"));
    EXPECT_EQ(target->text(), QStringLiteral("123"));

    // A typed digit replaces a selection, which does not count as full.
    target->setSelection(1, 1);
    // Selecting one character at index 1 of "123" picks the 2; typing 9 over it gives "193" even
    // though the box already holds three characters.
    QTest::keyClick(target, '9');
    EXPECT_EQ(target->text(), QStringLiteral("193"));

    // Digits from an input method pass too, one character at a time.
    retype(target, QString());
    // From "4a56" the letter is dropped and the three digits remain, giving "456".
    Commit(target, QStringLiteral("4a56"));
    EXPECT_EQ(target->text(), QStringLiteral("456"));
}

TEST_F(Form2Test, BackspaceDeletesAsUsual)
{
    zl::platform::TextBox* target = box(1);
    retype(target, QStringLiteral("123"));
    QTest::keyClick(target, Qt::Key_Backspace);
    EXPECT_EQ(target->text(), QStringLiteral("12"));

    // Ctrl+H types code 8 where the system sends it so: it acts as Backspace.
    Press(target, {"Ctrl+H", Qt::Key_H, "\b", Qt::ControlModifier});
    // Code 8 passes the filter like Backspace, so "12" becomes "1".
    EXPECT_EQ(target->text(), QStringLiteral("1"));

    target->selectAll();
    QTest::keyClick(target, Qt::Key_Backspace);
    EXPECT_EQ(target->text(), QString());
}

TEST_F(Form2Test, ArrowsHomeEndAndDeleteKeepTheirUsualEffect)
{
    zl::platform::TextBox* target = box(2);
    retype(target, QStringLiteral("123"));

    QTest::keyClick(target, Qt::Key_Home);
    EXPECT_EQ(target->cursorPosition(), 0);
    // Delete comes with code 127 on X11; it still deletes forward.
    Press(target, {"Delete", Qt::Key_Delete, "\x7f"});
    EXPECT_EQ(target->text(), QStringLiteral("23"));
    // Right puts the cursor after the 2, so typing 4 gives "243"; End, Left, Left puts it back at
    // 1, and Delete removes the 4.
    QTest::keyClick(target, Qt::Key_Right);
    QTest::keyClick(target, '4');
    EXPECT_EQ(target->text(), QStringLiteral("243"));
    QTest::keyClick(target, Qt::Key_End);
    QTest::keyClick(target, Qt::Key_Left);
    QTest::keyClick(target, Qt::Key_Left);
    QTest::keyClick(target, Qt::Key_Delete);
    EXPECT_EQ(target->text(), QStringLiteral("23"));
    EXPECT_EQ(target->cursorPosition(), 1);
}

TEST_F(Form2Test, PastedTextThatIsNoNumberStaysUntilTornaThenBecomesZero)
{
    zl::platform::TextBox* target = box(6);
    // Pasting bypasses both the digit filter and the three-character limit.
    paste(target, QStringLiteral("abc def"));
    EXPECT_EQ(target->text(), QStringLiteral("abc def")) << "pasting is not limited to 3";
    // Typing into the seven-character box is refused because it is already past three characters.
    QTest::keyClick(target, '1');
    EXPECT_EQ(target->text(), QStringLiteral("abc def"));

    clickTorna();

    EXPECT_EQ(target->text(), QStringLiteral("0"));
    // split on LF leaves the CR on each line; item 6 is box 6's line, now "0".
    EXPECT_EQ(settingsBytes().split('\n').value(6), QByteArrayLiteral("0\r"));
}

TEST_F(Form2Test, TornaChecksEveryBoxAndWritesTheFileExactly)
{
    // Traced through "Torna": empty becomes "0", "007" is kept with its zeros, "  12  " is trimmed
    // to "12", blanks and "7a" become "0", and the typed "9999" was already cut to "999".
    retype(box(0), QString());
    retype(box(1), QStringLiteral("007"));
    paste(box(2), QStringLiteral("  12  "));
    paste(box(3), QStringLiteral("   "));
    paste(box(4), QStringLiteral("7a"));
    retype(box(11), QStringLiteral("9999"));

    clickTorna();

    EXPECT_EQ(boxTexts(),
              (QStringList{QStringLiteral("0"), QStringLiteral("007"), QStringLiteral("12"),
                           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("50"),
                           QStringLiteral("295"), QStringLiteral("145"), QStringLiteral("145"),
                           QStringLiteral("50"), QStringLiteral("290"), QStringLiteral("999")}));
    // Each of the twelve values is written on its own line ending in CR LF, boxes 5 to 10 keeping
    // their starting values.
    EXPECT_EQ(settingsBytes(), QByteArrayLiteral("0\r\n007\r\n12\r\n0\r\n0\r\n50\r\n295\r\n145\r\n"
                                                 "145\r\n50\r\n290\r\n999\r\n"));
    EXPECT_FALSE(form2().isVisible());
    EXPECT_TRUE(form1().isVisible());
}

TEST_F(Form2Test, TornaRewritesTheFileEvenWithoutAChange)
{
    // Gone since the start: an unchanged "Torna" still writes it, nothing
    // being compared first.
    ASSERT_TRUE(QFile::remove(settingsPath()));
    // Even with the file deleted and nothing typed, "Torna" writes it again from the boxes'
    // values.
    clickTorna();
    EXPECT_EQ(settingsBytes(), kFactoryBytes);
}

TEST_F(Form2Test, FailedSaveIsReportedAndTornaStillGoesBackWithTheTypedValuesInUse)
{
    retype(box(0), QStringLiteral("7"));
    paste(box(1), QStringLiteral(" 8 "));
    QTest::mouseClick(option(4), Qt::LeftButton);
    retype(box(4), QStringLiteral("123"));
    // Counts the message boxes shown while the test runs, with their titles and texts.
    MessageBoxWatcher watcher;
    {
        // No file may grow: the new settings cannot be written, even by root.
        FileSizeLimit limit(0);
        // The limit is lifted at the end of this block, before the later "Torna" that must
        // succeed.
        clickTorna();
    }
    ASSERT_EQ(watcher.count(), 1);
    EXPECT_EQ(watcher.titles().value(0), QStringLiteral("Zelvo e Lettere"));
    const QString report = watcher.texts().value(0);
    EXPECT_TRUE(report.contains(settingsPath())) << qPrintable(report);
    EXPECT_TRUE(report.contains(QStringLiteral("restano in uso"))) << qPrintable(report);
    EXPECT_TRUE(report.contains(QStringLiteral("resta com'era"))) << qPrintable(report);

    // Back to the main window, the old file whole, the typed values in use.
    EXPECT_FALSE(form2().isVisible());
    EXPECT_TRUE(form1().isVisible());
    // The failed save left the old file untouched, yet the trimmed box values are in use.
    EXPECT_EQ(settingsBytes(), kFactoryBytes);
    EXPECT_EQ(box(0)->text(), QStringLiteral("7"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("8"));
    // Option 4 selects boxes 4 to 7: the typed 123 followed by 50, 295 and 145.
    EXPECT_EQ(SelectedCoordinates(form1().settings()), (Coordinates{123, 50, 295, 145}));

    // The window opens again with them; with the cause gone, "Torna" saves.
    ASSERT_NO_FATAL_FAILURE(openSetup());
    // Reopening shows the values still in use, not those in the file.
    EXPECT_EQ(box(0)->text(), QStringLiteral("7"));
    EXPECT_TRUE(option(4)->isChecked());
    clickTorna();
    // The count is still 1: the second "Torna" saved without any report.
    EXPECT_EQ(watcher.count(), 1);
    // Box 2 was never changed and keeps 295; only boxes 0 and 1 differ from the factory file.
    EXPECT_TRUE(settingsBytes().startsWith("7\r\n8\r\n295\r\n"));
    EXPECT_TRUE(form1().isVisible());
    EXPECT_FALSE(form2().isVisible());
}

TEST_F(Form2Test, TornaOnASettingsPathThatIsNoFileReportsItAndLeavesItAsItWas)
{
    // Each case puts a FIFO or a device at the settings path; kind is the wording the report must
    // use for it.
    for (const auto& [name, file, kind] : zl::test::kFifoAndDeviceCases) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(putSpecialFile(file));
        // Taken before "Torna" so the path can be shown to be unchanged afterwards.
        const PathIdentity before = PathIdentity::Of(settingsPath());
        retype(box(0), QStringLiteral("7"));
        MessageBoxWatcher watcher;
        {
            const FifoRelease release(settingsPath());
            const UnprivilegedFileAccess nobody;
            clickTorna();
            // released() stays false when "Torna" did not block on the special file.
            EXPECT_FALSE(release.released()) << "Torna waited on the FIFO";
        }

        ASSERT_EQ(watcher.count(), 1);
        const QString report = watcher.texts().value(0);
        // The report quotes the path between guillemets and names the kind of file found there.
        EXPECT_TRUE(report.contains(u'«' + settingsPath() + u'»')) << qPrintable(report);
        EXPECT_TRUE(report.contains(QString::fromUtf8(kind))) << qPrintable(report);
        EXPECT_TRUE(report.contains(QStringLiteral("resta com'era"))) << qPrintable(report);
        EXPECT_EQ(PathIdentity::Of(settingsPath()), before);
        EXPECT_FALSE(form2().isVisible());
        EXPECT_TRUE(form1().isVisible());
        // The typed 7 is in use although it could not be saved.
        EXPECT_EQ(form1().settings().texts[0], QStringLiteral("7")) << "the value is in use";
        // Reopens Setup so the next case starts from the same state.
        ASSERT_NO_FATAL_FAILURE(openSetup());
    }
}

TEST_F(Form2Test, TornaSavesIntoTheSettingsFolderAsItIsNow)
{
    // The folder is looked up anew at every "Torna".
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    {
        // XDG_CONFIG_HOME points to the temporary folder only inside this block, which the "Torna"
        // click falls within.
        const ScopedEnvironment elsewhere("XDG_CONFIG_HOME", QFile::encodeName(other.path()));
        retype(box(2), QStringLiteral("1"));
        clickTorna();
    }

    QFile moved(other.path() + QStringLiteral("/zelvo-e-lettere/ndrc.dll"));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    // mid(11) skips "90\r\n55\r\n" and the three-character third value, so only box 2 differs, now
    // "1"; the usual settings file stays as it was.
    EXPECT_EQ(moved.readAll(), "90\r\n55\r\n1" + kFactoryBytes.mid(11));
    EXPECT_EQ(settingsBytes(), kFactoryBytes);
}

TEST_F(Form2Test, CloseFromTheDesktopIsIgnored)
{
    retype(box(3), QStringLiteral("42"));
    // close() returns false when the close request is refused; the typed 42 stays and nothing is
    // saved.
    EXPECT_FALSE(form2().close());
    EXPECT_TRUE(form2().isVisible());
    EXPECT_EQ(box(3)->text(), QStringLiteral("42"));
    EXPECT_EQ(settingsBytes(), kFactoryBytes);
}

TEST_F(Form2Test, FocusStartsInTheFirstBoxAndTabGoesBoxesTornaOptions)
{
    // Box 0 has the focus when the window opens; each Tab moves to the next box through box 11.
    EXPECT_EQ(QApplication::focusWidget(), box(0));
    for (int index = 1; index < 12; ++index) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), box(index)) << "after box " << index - 1;
    }
    // After the last box Tab moves to "Torna", and the next Tab to the first option.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form2().Command1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), option(0));
    // Shift+Tab goes back from the first option to "Torna".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form2().Command1());
    for (const char* name : {"Label5", "Frame1", "Image1"}) {
        EXPECT_EQ(child(name)->focusPolicy(), Qt::NoFocus) << name;
    }
}

TEST_F(Form2Test, ATextLongerThanThreeFromTheFileIsKeptWhole)
{
    // The first value has spaces around five digits, and the file has only two lines; start() is
    // run again so the new file is read.
    ASSERT_NO_FATAL_FAILURE(writeSettings(QByteArrayLiteral("  12345 \r\n55\r\n")));
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openSetup());
    zl::platform::TextBox* target = box(0);
    // The loaded text is trimmed but not cut to three characters.
    EXPECT_EQ(target->text(), QStringLiteral("12345"));

    // Moves the cursor to the end without selecting anything.
    target->end(false);
    QTest::keyClick(target, '6');
    // A box longer than three characters still refuses typed digits.
    EXPECT_EQ(target->text(), QStringLiteral("12345")) << "typing stays limited";
    QTest::keyClick(target, Qt::Key_Backspace);
    EXPECT_EQ(target->text(), QStringLiteral("1234"));

    clickTorna();
    // The shortened first value is saved, and box 2, which had no line in the file, is written as
    // 0.
    EXPECT_TRUE(settingsBytes().startsWith("1234\r\n55\r\n0\r\n"));
}
