#include "platform/MultiLineTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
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
        auto* layout = new QVBoxLayout(&m_window);
        m_box = new MultiLineTextBox;
        m_box->setFixedSize(200, 80);
        m_next = new QLineEdit;
        layout->addWidget(m_box);
        layout->addWidget(m_next);
        m_window.show();
        QApplication::setActiveWindow(&m_window);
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
    QTest::keyClick(m_box, Qt::Key_Enter);

    EXPECT_EQ(m_box->text(), QStringLiteral("Mario Rossi\r\nVia Roma 1\r\n"));
}

TEST_F(MultiLineTextBoxTest, SetTextTakesCrLfAndGivesItBack)
{
    const QString text = QStringLiteral("uno\r\n\r\n  tre \r\n");
    m_box->setText(text);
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
        const qreal right = line.cursorToX(block.length() - 1);
        const qreal centre = (left + right) / 2;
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

struct PasteCase {
    const char* name;
    QString pasted;
    int lines;  // on the screen
};

TEST_F(MultiLineTextBoxTest, PastedTextKeepsLoneLineEndsAsCharacters)
{
    const PasteCase cases[] = {
        {"a lone LF does not split", QStringLiteral("Mario\nRossi"), 1},
        {"nor does a lone CR", QStringLiteral("Mario\rRossi"), 1},
        {"nor LF CR", QStringLiteral("Mario\n\rRossi"), 1},
        {"CR LF is a new line", QStringLiteral("Mario\r\nRossi"), 2},
        {"a CR before CR LF stays", QStringLiteral("Mario\r\r\nRossi\n"), 2},
        {"tabs, no-break and line separators stay", QStringLiteral("\tVia\u00a0Po\u2028 2 \t"), 1},
    };
    for (const PasteCase& pasteCase : cases) {
        SCOPED_TRACE(pasteCase.name);
        m_box->clear();
        QGuiApplication::clipboard()->setText(pasteCase.pasted);
        QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(m_box->text(), pasteCase.pasted);
        EXPECT_EQ(m_box->blockCount(), pasteCase.lines);
    }
}

TEST_F(MultiLineTextBoxTest, TextTypedAfterALoneLineEndIsPlainText)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("a\n"));
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    // The stand-in's own look, typed right after it, is just that character.
    QTest::keyClick(m_box, Qt::Key_B);
    QTest::sendKeyEvent(QTest::Click, m_box, Qt::Key_unknown, QStringLiteral("\u240a"),
                        Qt::NoModifier);
    EXPECT_EQ(m_box->text(), QStringLiteral("a\nb\u240a"));
}

TEST_F(MultiLineTextBoxTest, SetTextAndCopyKeepEveryCharacter)
{
    const QString text = QStringLiteral("uno\ndue\r\n\rtre\u00a0\r\n");
    m_box->setText(text);
    EXPECT_EQ(m_box->text(), text);
    EXPECT_EQ(m_box->blockCount(), 3);
    EXPECT_FALSE(m_box->document()->isUndoAvailable());

    // Copied out with CR LF between lines, so it pastes back as the same lines.
    m_box->selectAll();
    QTest::keyClick(m_box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
    QTest::keyClick(m_box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_box->text(), text + text);
}
