#include "MultiLineTextBox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace zl::platform {

namespace {

// The character format property that marks a stand-in with the code of the
// character it stands for.
constexpr int kStandsFor = QTextFormat::UserProperty + 1;

QChar standInFor(QChar character)
{
    return character == u'\r' ? QChar(0x240D) : QChar(0x240A);
}

bool isStandIn(QChar character)
{
    return character == QChar(0x240D) || character == QChar(0x240A);
}

}  // namespace

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    // The box's own margin would push the first line down from the top edge.
    document()->setDocumentMargin(0);

    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(option);
}

QString MultiLineTextBox::text() const
{
    return textBetween(0, document()->characterCount() - 1);
}

void MultiLineTextBox::setText(const QString& text)
{
    // A text set by the program starts the box afresh, with nothing to undo.
    const bool undo = isUndoRedoEnabled();
    setUndoRedoEnabled(false);
    clear();
    QTextCursor cursor(document());
    insertExact(cursor, text);
    setUndoRedoEnabled(undo);
}

QString MultiLineTextBox::textBetween(int from, int to) const
{
    QString text;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() > from) {
            text += QStringLiteral("\r\n");
        }
        for (auto fragments = block.begin(); !fragments.atEnd(); ++fragments) {
            const QTextFragment fragment = fragments.fragment();
            const int start = std::max(from, fragment.position());
            const int end = std::min(to, fragment.position() + fragment.length());
            if (start >= end) {
                continue;
            }
            QString piece = fragment.text().mid(start - fragment.position(), end - start);
            const QVariant standsFor = fragment.charFormat().property(kStandsFor);
            if (standsFor.isValid()) {
                const QChar original(static_cast<char16_t>(standsFor.toInt()));
                for (QChar& character : piece) {
                    if (isStandIn(character)) {
                        character = original;
                    }
                }
            }
            text += piece;
        }
    }
    return text;
}

void MultiLineTextBox::insertExact(QTextCursor& cursor, const QString& text)
{
    QTextCharFormat plain = cursor.charFormat();
    plain.clearProperty(kStandsFor);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line > 0) {
            cursor.insertBlock();
        }
        QString run;
        for (const QChar character : lines.at(line)) {
            if (character != u'\r' && character != u'\n') {
                run += character;
                continue;
            }
            cursor.insertText(run, plain);
            run.clear();
            QTextCharFormat marked = plain;
            marked.setProperty(kStandsFor, int(character.unicode()));
            cursor.insertText(QString(standInFor(character)), marked);
        }
        cursor.insertText(run, plain);
    }
}

void MultiLineTextBox::unmarkNewText()
{
    QTextCharFormat format = currentCharFormat();
    if (format.hasProperty(kStandsFor)) {
        format.clearProperty(kStandsFor);
        setCurrentCharFormat(format);
    }
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event)
{
    unmarkNewText();
    // Shift+Enter would put a line separator inside the line; here every
    // Enter ends an address line.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers().testFlag(Qt::ShiftModifier)) {
        QKeyEvent plainEnter(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                             event->text(), event->isAutoRepeat(),
                             static_cast<quint16>(event->count()));
        QPlainTextEdit::keyPressEvent(&plainEnter);
        event->setAccepted(plainEnter.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    unmarkNewText();
    QPlainTextEdit::inputMethodEvent(event);
}

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText()) {
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    insertExact(cursor, source->text());
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData* MultiLineTextBox::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto* copied = new QMimeData;
    copied->setText(textBetween(cursor.selectionStart(), cursor.selectionEnd()));
    return copied;
}

}  // namespace zl::platform
