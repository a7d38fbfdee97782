/*
 * Checks how TextBox routes typed characters through its key-press handler. The handler sees each
 * character's code and may rewrite it, and the box acts on the rewritten code: 0 and 13 insert
 * nothing and 8 acts as Backspace. Keys that type no character bypass the handler, input-method
 * commits pass through it one character at a time, and the typed-length limit binds only typing.
 * SetUp installs a handler that records every code it sees in m_seen and rewrites a to b, x to 0,
 * y to 13 and z to 8.
 */
#include "platform/TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QList>
#include <QTest>

#include <gtest/gtest.h>

using zl::platform::TextBox;

// A box with a handler that records every code it sees and swaps a few, so
// that the tests see both what reaches the handler and what the box makes of
// the code handed back.
class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_box.show();
        // The code arrives by reference; whatever is left in it afterwards is what the box acts
        // on.
        m_box.setKeyPressHandler([this](int& code) {
            m_seen.append(code);
            switch (code) {
                case 'a':
                    code = 'b';
                    break;
                case 'x':
                    code = 0;
                    break;
                case 'y':
                    code = 13;
                    break;
                case 'z':
                    code = 8;
                    break;
                default:
                    break;
            }
        });
    }

    TextBox m_box;
    QList<int> m_seen;
};

TEST_F(TextBoxTest, HandlerSeesEachTypedCodeAndTheBoxActsOnTheCodeHandedBack)
{
    QTest::keyClicks(&m_box, QStringLiteral("aq"));
    EXPECT_EQ(m_box.text(), QStringLiteral("bq"));
    QTest::keyClicks(&m_box, QStringLiteral("xy"));
    EXPECT_EQ(m_box.text(), QStringLiteral("bq")) << "0 and 13 insert nothing";
    QTest::keyClick(&m_box, 'z');
    // z becomes 8, which deletes the q before the cursor.
    EXPECT_EQ(m_box.text(), QStringLiteral("b")) << "8 deletes as Backspace";

    QTest::keyClick(&m_box, Qt::Key_Backspace);
    QTest::keyClick(&m_box, Qt::Key_Return);
    QTest::keyClick(&m_box, Qt::Key_Escape);
    // Backspace, Return and Escape reach the handler as 8, 13 and 27, and the Backspace removes
    // the remaining b.
    EXPECT_EQ(m_seen, (QList<int>{'a', 'q', 'x', 'y', 'z', 8, 13, 27}));
    EXPECT_EQ(m_box.text(), QString());
}

TEST_F(TextBoxTest, KeysThatTypeNoCharacterNeverReachTheHandler)
{
    m_box.setText(QStringLiteral("abcd"));
    m_seen.clear();
    // From "abcd": Home then Delete drop the a. Right, End and Left then leave the cursor before
    // d, which the Delete with code 127 removes, giving "bc".
    const Qt::Key keys[] = {Qt::Key_Home, Qt::Key_Delete, Qt::Key_Right, Qt::Key_End,
                            Qt::Key_Left, Qt::Key_Up,     Qt::Key_Down,  Qt::Key_F2};
    for (const Qt::Key key : keys) {
        QTest::keyClick(&m_box, key);
    }
    // Delete with the code 127 that X11 attaches to it.
    QTest::sendKeyEvent(QTest::Click, &m_box, Qt::Key_Delete, QStringLiteral("\x7f"),
                        Qt::NoModifier);
    EXPECT_TRUE(m_seen.isEmpty());
    EXPECT_EQ(m_box.text(), QStringLiteral("bc"));
}

TEST_F(TextBoxTest, InputMethodCommitsGoThroughTheHandlerCharacterByCharacter)
{
    QInputMethodEvent composing(QStringLiteral("ka"), {});
    QApplication::sendEvent(&m_box, &composing);
    QInputMethodEvent committed(QStringLiteral("n"), {});
    committed.setCommitString(QStringLiteral("aqy"));
    // The committed "aqy" reaches the handler letter by letter: a becomes b, q stays, and y
    // becomes 13, which inserts nothing. The preedit "n" is not text yet.
    QApplication::sendEvent(&m_box, &committed);

    EXPECT_EQ(m_seen, (QList<int>{'a', 'q', 'y'}));
    EXPECT_EQ(m_box.text(), QStringLiteral("bq")) << "the composition is no text yet";
    QInputMethodEvent done;
    done.setCommitString(QStringLiteral("n"));
    QApplication::sendEvent(&m_box, &done);
    EXPECT_EQ(m_box.text(), QStringLiteral("bqn"));
}

TEST_F(TextBoxTest, TypedLengthLimitsTypingOnlyNeitherTheProgramNorPasting)
{
    m_box.setMaxTypedLength(3);
    QTest::keyClicks(&m_box, QStringLiteral("1234"));
    // With a limit of 3, the fourth typed character is dropped.
    EXPECT_EQ(m_box.text(), QStringLiteral("123"));

    m_box.setText(QStringLiteral("123456"));
    EXPECT_EQ(m_box.text(), QStringLiteral("123456"));
    QTest::keyClick(&m_box, '7');
    // setText may exceed the limit, but once the text is past it, typing adds nothing.
    EXPECT_EQ(m_box.text(), QStringLiteral("123456"));

    m_seen.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted text"));
    // Ctrl+A selects everything so that the paste replaces the text. Neither Ctrl+A nor the paste
    // key reaches the handler.
    QTest::keyClick(&m_box, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+V as X11 delivers it, with its code 22: still a paste.
    QTest::sendKeyEvent(QTest::Click, &m_box, Qt::Key_V, QStringLiteral("\x16"),
                        Qt::ControlModifier);
    EXPECT_EQ(m_box.text(), QStringLiteral("pasted text"));
    EXPECT_TRUE(m_seen.isEmpty());
}
