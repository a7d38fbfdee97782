/*
 * Builds plain-text labels placed in twips on a parent widget. Both makers share makeLabel, which
 * zeroes margins and indent and applies whichever of the style's font, text colour and background
 * are set; one then moves the label and sizes it to its text, the other wraps the text inside a
 * fixed twips rectangle through PlaceTwips.
 */
#include "Label.h"

#include "Twips.h"

#include <QPalette>

namespace zl::platform {

namespace {

QLabel* makeLabel(QWidget* parent, const QString& text, const LabelStyle& style)
{
    auto* label = new QLabel(text, parent);
    // Plain text, so that markup characters in the text are shown as typed.
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(0, 0, 0, 0);
    label->setMargin(0);
    label->setIndent(0);
    if (style.font) {
        label->setFont(*style.font);
    }
    QPalette palette = label->palette();
    if (style.colour) {
        palette.setColor(QPalette::WindowText, *style.colour);
    }
    if (style.background) {
        palette.setColor(QPalette::Window, *style.background);
        // The Window colour is painted only when the label fills its background.
        label->setAutoFillBackground(true);
    }
    label->setPalette(palette);
    return label;
}

}  // namespace

QLabel* MakeAutoSizeLabel(QWidget* parent, const QString& text, int leftTwips, int topTwips,
                          const LabelStyle& style)
{
    QLabel* label = makeLabel(parent, text, style);
    label->move(TwipsToPixels(QPoint(leftTwips, topTwips)));
    label->adjustSize();
    return label;
}

QLabel* MakeFixedLabel(QWidget* parent, const QString& text, int leftTwips, int topTwips,
                       int widthTwips, int heightTwips, Qt::Alignment alignment,
                       const LabelStyle& style)
{
    QLabel* label = makeLabel(parent, text, style);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignTop);
    PlaceTwips(*label, leftTwips, topTwips, widthTwips, heightTwips);
    return label;
}

void PlaceTwips(QWidget& control, int left, int top, int width, int height)
{
    control.setGeometry(TwipsToPixels(left, top, width, height));
}

}  // namespace zl::platform
