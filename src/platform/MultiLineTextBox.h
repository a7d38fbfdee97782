#pragma once

#include <QPlainTextEdit>
#include <QString>

class QKeyEvent;
class QInputMethodEvent;
class QMimeData;
class QTextCursor;

namespace zl::platform {

// A multi-line text box with centred text, no border and no scroll bars. A
// line that reaches the right edge wraps on the screen without a break being
// added; Enter (with or without Shift) starts a new line; Tab moves the focus.
//
// Its text is read and set as the program's logic takes it: CR LF for each
// line the user ended with Enter, and every other character as it was typed
// or pasted, no-break spaces and tabs included. A CR or an LF that comes
// alone (pasted, or set by the program) is an ordinary character of its
// line: the editor cannot hold it as such, so it keeps a visible stand-in
// (the control picture ␍ or ␊) marked with the character it stands for.
// Text copied out of the box has CR LF between lines, so that it pastes back
// as the same lines.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    // The exact text between two positions of the document.
    QString textBetween(int from, int to) const;
    // Inserts text at the cursor: CR LF as a new line, lone CR and LF as
    // marked stand-ins, everything else as it is.
    static void insertExact(QTextCursor& cursor, const QString& text);
    // New text must not take on the mark of a stand-in before it.
    void unmarkNewText();
};

}  // namespace zl::platform
