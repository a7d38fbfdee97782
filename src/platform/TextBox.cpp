#include "TextBox.h"

#include <algorithm>
#include <iterator>

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>

namespace zl::platform {

namespace {

// Editing commands that some systems deliver with a character code (Ctrl+V
// comes with code 22 on X11). They stay commands: pasting must stay possible.
constexpr QKeySequence::StandardKey kEditingCommands[] = {
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Cut,
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::SelectAll,
    QKeySequence::Deselect,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
};

bool isEditingCommand(const QKeyEvent& event)
{
    return std::any_of(std::begin(kEditingCommands), std::end(kEditingCommands),
                       [&](QKeySequence::StandardKey command) { return event.matches(command); });
}

// The character codes that a key types: none for a key that types no
// character. Backspace, Enter and Esc type their codes whatever text the
// system attaches to them; Delete, which some systems send with code 127, and
// every other function, cursor and editing key type none.
QList<int> typedCodes(const QKeyEvent& event)
{
    if (isEditingCommand(event)) {
        return {};
    }
    switch (event.key()) {
        case Qt::Key_Backspace:
            return {8};
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return {13};
        case Qt::Key_Escape:
            return {27};
        default:
            break;
    }
    const int key = event.key();
    if (key >= Qt::Key_Escape && key != Qt::Key_unknown) {
        return {};
    }
    QList<int> codes;
    for (const QChar character : event.text()) {
        codes.append(character.unicode());
    }
    return codes;
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const QList<int> codes = isReadOnly() ? QList<int>{} : typedCodes(*event);
    if (codes.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Enter does not end the editing here either: a single-line box inserts
    // nothing for it, and nothing else happens.
    for (const int code : codes) {
        type(code);
    }
    event->accept();
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->commitString().isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The committed characters take the place of the text being composed, one
    // typed character each; the new composition then follows them.
    QInputMethodEvent endComposition;
    QLineEdit::inputMethodEvent(&endComposition);
    for (const QChar character : event->commitString()) {
        type(character.unicode());
    }
    if (!event->preeditString().isEmpty()) {
        QInputMethodEvent composition(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&composition);
    }
    event->accept();
}

void TextBox::type(int code)
{
    if (m_keyPress) {
        m_keyPress(code);
    }
    if (code == 8) {
        backspace();
        return;
    }
    if (code < 0 || code > 0xFFFF) {
        return;
    }
    const QChar character(static_cast<char16_t>(code));
    if (character.category() == QChar::Other_Control) {
        return;  // 0, 13, Esc and the other control codes insert nothing
    }
    // The typed character replaces the selection, so the selection does not
    // count against the limit.
    if (m_maxTypedLength > 0 && text().size() - selectedText().size() >= m_maxTypedLength) {
        return;
    }
    insert(QString(character));
}

}  // namespace zl::platform
