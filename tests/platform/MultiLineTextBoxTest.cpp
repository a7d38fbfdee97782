/*
 * Drives a MultiLineTextBox in a real shown window through typed keys, the clipboard, setText and
 * input method events. It checks text(), which joins lines with CR LF, against the blocks the
 * document holds and the lines it shows. Every line end the box accepts, whether typed, composed,
 * pasted or set, becomes a block break and reads back as CR LF, while every other character stays,
 * tabs, no-break spaces and edge spaces included. Each test gets a fresh fixture whose window is
 * active and whose box has the focus, with a line edit below it to take the focus on Tab.
 */
#include "platform/MultiLineTextBox.h"
#include "support/QStringPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using zl::platform::MultiLineTextBox;

class MultiLineTextBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The layout reparents both widgets into m_window, which deletes them; the raw pointers
        // only reach them.
        auto* layout = new QVBoxLayout(&m_window);
        m_box = new MultiLineTextBox;
        // A fixed size makes 60 characters wrap and gives a known viewport for the centring check.
        m_box->setFixedSize(200, 80);
        m_next = new QLineEdit;
        layout->addWidget(m_box);
        layout->addWidget(m_next);
        m_window.show();
        QApplication::setActiveWindow(&m_window);
        // QTest's key events and the focus change need an active window, so the focus is set only
        // after the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_box->setFocus();
    }

    QWidget m_window;
    MultiLineTextBox* m_box = nullptr;
    QLineEdit* m_next = nullptr;
};

TEST_F(MultiLineTextBoxTest, EnterEndsALineWithCrLf)
{
    QTest::keyClicks(m_box, QStringLiteral("Mario Rossi"));
    QTest::keyClick(m_box, Qt::Key_Return);
    QTest::keyClicks(m_box, QStringLiteral("Via Roma 1"));
    // Key_Enter is the keypad key; the line end it types after the last line reads back as a final
    // CR LF.
    QTest::keyClick(m_box, Qt::Key_Enter);

    EXPECT_EQ(m_box->text(), QStringLiteral("Mario Rossi\r\nVia Roma 1\r\n"));
}

TEST_F(MultiLineTextBoxTest, SetTextTakesCrLfAndGivesItBack)
{
    const QString text = QStringLiteral("uno\r\n\r\n  tre \r\n");
    m_box->setText(text);
    // The closing CR LF opens an empty fourth block after "  tre "; the blank line and the spaces
    // are kept.
    EXPECT_EQ(m_box->blockCount(), 4);
    EXPECT_EQ(m_box->text(), text);
}

TEST_F(MultiLineTextBoxTest, LongLineWrapsOnScreenWithoutABreakInTheText)
{
    const QString longLine(60, QLatin1Char('x'));
    QTest::keyClicks(m_box, longLine);

    EXPECT_EQ(m_box->text(), longLine);
    const QTextLayout* layout = m_box->document()->firstBlock().layout();
    ASSERT_NE(layout, nullptr);
    // The break exists only in the layout: the block shows more than one line while text() has no
    // break.
    EXPECT_GT(layout->lineCount(), 1);
    EXPECT_EQ(m_box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(m_box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(MultiLineTextBoxTest, TabMovesTheFocusInsteadOfTypingATab)
{
    QTest::keyClicks(m_box, QStringLiteral("a"));
    QTest::keyClick(m_box, Qt::Key_Tab);

    EXPECT_TRUE(m_next->hasFocus());
    EXPECT_EQ(m_box->text(), QStringLiteral("a"));
}

TEST_F(MultiLineTextBoxTest, ShortLinesStandInTheMiddleOfTheBox)
{
    QTest::keyClicks(m_box, QStringLiteral("ab"));
    QTest::keyClick(m_box, Qt::Key_Return);
    QTest::keyClicks(m_box, QStringLiteral("abcdef"));

    for (QTextBlock block = m_box->document()->firstBlock(); block.isValid();
         block = block.next()) {
        const QTextLine line = block.layout()->lineAt(0);
        const qreal left = line.cursorToX(0);
        // block.length() counts the block's separator, so length - 1 is the position after the
        // last character; the span between the two cursor positions is the text's width on the
        // screen.
        const qreal right = line.cursorToX(block.length() - 1);
        const qreal centre = (left + right) / 2;
        // Both lines, of 2 and 6 characters, must be centred within 2 pixels of the viewport's
        // middle.
        EXPECT_NEAR(centre, m_box->viewport()->width() / 2.0, 2.0) << block.text().toStdString();
    }
}

TEST_F(MultiLineTextBoxTest, TypedCharactersReachTheProgramExactly)
{
    // A no-break space at a line's end, and one inside, stay what they are.
    QTest::keyClicks(m_box, QStringLiteral("Via Roma 1\u00a0"));
    QTest::keyClick(m_box, Qt::Key_Return);
    QTest::keyClicks(m_box, QStringLiteral("00184\u00a0Roma"));
    // Shift+Enter ends a line like Enter.
    QTest::keyClick(m_box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(m_box, QStringLiteral("Italia"));

    EXPECT_EQ(m_box->text(), QStringLiteral("Via Roma 1\u00a0\r\n00184\u00a0Roma\r\nItalia"));
    EXPECT_EQ(m_box->blockCount(), 3);
}

namespace {

// The lines the box shows; every text here is short enough not to wrap.
int ShownLines(const MultiLineTextBox& box)
{
    int lines = 0;
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        // Lays the block out if it has not been yet.
        box.document()->documentLayout()->blockBoundingRect(block);
        // Counting layout lines rather than blocks catches a separator left inside a block that
        // the screen would still break on.
        lines += block.layout()->lineCount();
    }
    return lines;
}

struct LineEndCase {
    const char* name;
    QString given;
    QString text;  // as the program reads it back
    int lines;     // on the screen
};

// Every line end that the box would show as a line break, alone or mixed,
// and the characters that must stay exactly as they came.
const LineEndCase kLineEndCases[] = {
    {"LF", QStringLiteral("Luigi Bianchi\nCorso Italia 100\n20122 Milano MI"),
     QStringLiteral("Luigi Bianchi\r\nCorso Italia 100\r\n20122 Milano MI"), 3},
    {"CR LF", QStringLiteral("Luigi Bianchi\r\nCorso Italia 100\r\n20122 Milano MI"),
     QStringLiteral("Luigi Bianchi\r\nCorso Italia 100\r\n20122 Milano MI"), 3},
    {"lone CR", QStringLiteral("Luigi Bianchi\rCorso Italia 100\r20122 Milano MI"),
     QStringLiteral("Luigi Bianchi\r\nCorso Italia 100\r\n20122 Milano MI"), 3},
    {"paragraph separator", QStringLiteral("Luigi\u2029Bianchi"),
     QStringLiteral("Luigi\r\nBianchi"), 2},
    {"line separator", QStringLiteral("Luigi\u2028Bianchi"), QStringLiteral("Luigi\r\nBianchi"), 2},
    {"Qt's frame marks", QStringLiteral("a\ufdd0b\ufdd1c"), QStringLiteral("a\r\nb\r\nc"), 3},
    {"mixed, each a line end of its own", QStringLiteral("a\n\rb\r\r\nc\u2028\u2029d\n"),
     QStringLiteral("a\r\n\r\nb\r\n\r\nc\r\n\r\nd\r\n"), 8},
    {"tabs, no-break spaces and spaces at the ends stay",
     QStringLiteral(" \tVia\u00a0Po 2 \u00a0\n00100\u00a0Roma\t "),
     QStringLiteral(" \tVia\u00a0Po 2 \u00a0\r\n00100\u00a0Roma\t "), 2},
    {"control pictures, VT, FF and NEL are characters of the line",
     QStringLiteral("a\u240ab\u240dc\u000bd\u000ce\u0085f"),
     QStringLiteral("a\u240ab\u240dc\u000bd\u000ce\u0085f"), 1},
};

}  // namespace

TEST_F(MultiLineTextBoxTest, PastedLineEndsEndLinesAndEveryOtherCharacterStays)
{
    // The mixed case holds seven line ends (LF, lone CR, lone CR, CR LF, U+2028, U+2029, LF),
    // which give eight blocks: a, empty, b, empty, c, empty, d, empty.
    for (const LineEndCase& lineEndCase : kLineEndCases) {
        SCOPED_TRACE(lineEndCase.name);
        // Cleared so that each paste starts in an empty box.
        m_box->clear();
        QGuiApplication::clipboard()->setText(lineEndCase.given);
        QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(m_box->text(), lineEndCase.text);
        EXPECT_EQ(m_box->blockCount(), lineEndCase.lines);
        EXPECT_EQ(ShownLines(*m_box), lineEndCase.lines);
    }
}

TEST_F(MultiLineTextBoxTest, TextSetByTheProgramEndsLinesAsPastedTextDoes)
{
    for (const LineEndCase& lineEndCase : kLineEndCases) {
        SCOPED_TRACE(lineEndCase.name);
        // Typed text before setText gives the document an undo step, which setText must both
        // replace and discard.
        QTest::keyClicks(m_box, QStringLiteral("typed"));
        m_box->setText(lineEndCase.given);
        EXPECT_EQ(m_box->text(), lineEndCase.text);
        EXPECT_EQ(m_box->blockCount(), lineEndCase.lines);
        EXPECT_EQ(ShownLines(*m_box), lineEndCase.lines);
        // Text set by the program is not an edit the user can undo.
        EXPECT_FALSE(m_box->document()->isUndoAvailable());
    }
}

TEST_F(MultiLineTextBoxTest, TypedOrComposedLineEndsEndALine)
{
    // Keyboards and input methods can bring the separators themselves.
    QTest::keyClicks(m_box, QStringLiteral("a"));
    // Key_unknown with a text carries a character that no key names, as a keyboard layout may send
    // it.
    QTest::sendKeyEvent(QTest::Click, m_box, Qt::Key_unknown, QStringLiteral("\u2028"),
                        Qt::NoModifier);
    QTest::keyClicks(m_box, QStringLiteral("b"));
    QTest::sendKeyEvent(QTest::Click, m_box, Qt::Key_unknown, QStringLiteral("\u2029"),
                        Qt::NoModifier);
    // The control pictures once used for lone line ends are plain characters.
    QTest::sendKeyEvent(QTest::Click, m_box, Qt::Key_unknown, QStringLiteral("\u240a"),
                        Qt::NoModifier);
    // A single commit string holds both U+2028 and LF, and each must end a line within the same
    // insertion.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("c\u2028d\ne"));
    QApplication::sendEvent(m_box, &composed);

    // Worked: a and b, then U+240A joined with c, then d and e make five lines.
    EXPECT_EQ(m_box->text(), QStringLiteral("a\r\nb\r\n\u240ac\r\nd\r\ne"));
    EXPECT_EQ(ShownLines(*m_box), 5);
}

TEST_F(MultiLineTextBoxTest, CopiedLinesEndWithLfAndPasteBackAsTheSameLines)
{
    const QString text = QStringLiteral("uno\r\ndue \u00a0\r\n\r\n\ttre\r\n");
    m_box->setText(text);

    m_box->selectAll();
    QTest::keyClick(m_box, Qt::Key_C, Qt::ControlModifier);
    // Copied lines end with LF, not CR LF.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("uno\ndue \u00a0\n\n\ttre\n"));
    // Ctrl+End drops the selection and moves to the end, so the paste appends the text instead of
    // replacing it all.
    QTest::keyClick(m_box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_box->text(), text + text);
    // Worked: the text has four CR LF, so it makes five blocks, the last one empty; the pasted
    // "uno" fills that empty block and its four line ends add four more, 9 in all.
    EXPECT_EQ(m_box->blockCount(), 9);
}
