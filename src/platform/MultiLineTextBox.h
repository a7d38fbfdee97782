#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace zl::platform {

// A multi-line text box with centred text, no border and no scroll bars. A
// line that reaches the right edge wraps on the screen without a break being
// added; Enter starts a new line; Tab moves the focus. Its text is read and
// set with CR LF between lines, as the program's logic expects it.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
};

// The conversions between the editor's line ends (LF) and CR LF.
QString ToCrLf(const QString& lfText);
QString FromCrLf(const QString& crLfText);

}  // namespace zl::platform
