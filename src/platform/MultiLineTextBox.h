#pragma once

#include <QPlainTextEdit>
#include <QString>

class QKeyEvent;
class QInputMethodEvent;
class QMimeData;

namespace zl::platform {

// A multi-line text box with centred text, no border and no scroll bars. A
// line that reaches the right edge wraps on the screen without a break being
// added; Enter (with or without Shift) starts a new line; Tab moves the focus.
//
// Its text is read and set as the program's logic takes it: the lines the box
// shows, with CR LF between them, and every other character as it was typed
// or pasted, no-break spaces and tabs included. Whatever the box would show
// as a line break when it comes in (typed, pasted, dropped or set: LF, CR LF,
// a lone CR, the line and paragraph separators) ends a line. Text copied out
// of the box has LF between lines, the line end of this platform's clipboard,
// so that it pastes back as the same lines.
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
};

}  // namespace zl::platform
