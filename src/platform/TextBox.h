#pragma once

#include <QLineEdit>

#include <functional>
#include <utility>

class QInputMethodEvent;
class QKeyEvent;

namespace zl::platform {

// A single-line text box whose owner sees every typed character before the
// box acts on it, and may replace it.
//
// The key-press handler gets the character's code (a UTF-16 unit) for every
// character typed, from a key or from an input method, and may change it; the
// box then acts on the code handed back: 8 deletes as Backspace does, 0, 13
// and the other control codes insert nothing, any other code inserts its
// character. Keys that type no character (arrows, Delete, Home, End, ...) and
// the editing commands (paste, copy, cut, undo, select all, ...) never reach
// the handler and keep their usual effect, so pasting stays possible.
//
// The maximum typed length limits typing only: a longer text set by the
// program or pasted is kept whole.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    using KeyPressHandler = std::function<void(int& keyAscii)>;

    explicit TextBox(QWidget* parent = nullptr);

    void setKeyPressHandler(KeyPressHandler handler) { m_keyPress = std::move(handler); }

    // 0 for no limit.
    void setMaxTypedLength(int length) { m_maxTypedLength = length; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void type(int code);

    KeyPressHandler m_keyPress;
    int m_maxTypedLength = 0;
};

}  // namespace zl::platform
