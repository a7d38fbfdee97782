#include "MultiLineTextBox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace zl::platform {

namespace {

// The document holds each line of the box as a block; in text, a block break
// is the paragraph separator.
constexpr QChar kBlockBreak = QChar::ParagraphSeparator;

// The characters that the box's layout shows as a line break: besides LF, CR
// and the two separators, the frame marks that the document itself turns into
// a block break.
bool IsLineEnd(QChar character)
{
    switch (character.unicode()) {
        case u'\n':
        case u'\r':
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
        case 0xFDD0:
        case 0xFDD1:
            return true;
        default:
            return false;
    }
}

// Gives each line end of the text, CR LF being one, as a block break.
QString ReplaceLineEnds(const QString& text)
{
    QString replaced;
    replaced.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsLineEnd(text.at(i))) {
            replaced += text.at(i);
            continue;
        }
        if (text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            ++i;
        }
        replaced += kBlockBreak;
    }
    return replaced;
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
    // The raw text keeps no-break spaces, which toPlainText() turns into spaces.
    return document()->toRawText().replace(kBlockBreak, QStringLiteral("\r\n"));
}

void MultiLineTextBox::setText(const QString& text)
{
    // Starts the box afresh, with nothing to undo.
    setPlainText(ReplaceLineEnds(text));
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event)
{
    // Shift+Enter would put a line separator inside the line, and so would a
    // typed one; here each ends an address line.
    const bool lineSeparator = event->matches(QKeySequence::InsertLineSeparator);
    const QString text = ReplaceLineEnds(event->text());
    if (!lineSeparator && text == event->text()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    Qt::KeyboardModifiers modifiers = event->modifiers();
    if (lineSeparator) {
        modifiers &= ~Qt::ShiftModifier;
    }
    QKeyEvent lineEnd(event->type(), event->key(), modifiers, text, event->isAutoRepeat(),
                      static_cast<quint16>(event->count()));
    QPlainTextEdit::keyPressEvent(&lineEnd);
    event->setAccepted(lineEnd.isAccepted());
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = ReplaceLineEnds(event->commitString());
    if (commit == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent lineEnds(event->preeditString(), event->attributes());
    lineEnds.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&lineEnds);
    event->setAccepted(lineEnds.isAccepted());
}

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText()) {
        insertPlainText(ReplaceLineEnds(source->text()));
        ensureCursorVisible();
    }
}

QMimeData* MultiLineTextBox::createMimeDataFromSelection() const
{
    auto* copied = new QMimeData;
    copied->setText(textCursor().selectedText().replace(kBlockBreak, u'\n'));
    return copied;
}

}  // namespace zl::platform
