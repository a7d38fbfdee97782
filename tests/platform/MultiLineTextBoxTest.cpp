#include "platform/MultiLineTextBox.h"

#include <QApplication>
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
