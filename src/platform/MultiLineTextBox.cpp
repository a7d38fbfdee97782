#include "MultiLineTextBox.h"

#include <QTextDocument>
#include <QTextOption>

namespace zl::platform {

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
    return ToCrLf(toPlainText());
}

void MultiLineTextBox::setText(const QString& text)
{
    setPlainText(FromCrLf(text));
}

QString ToCrLf(const QString& lfText)
{
    QString result = lfText;
    result.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return result;
}

QString FromCrLf(const QString& crLfText)
{
    QString result = crLfText;
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return result;
}

}  // namespace zl::platform
