#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

#include <optional>

namespace zl::platform {

// How a label is drawn: text colour, font (the window's when empty) and an
// opaque background where it has one.
struct LabelStyle {
    std::optional<QColor> colour;
    std::optional<QFont> font;
    std::optional<QColor> background;
};

// A label that grows from its top-left corner (in twips) to hold its text on
// one line.
QLabel* MakeAutoSizeLabel(QWidget* parent, const QString& text, int leftTwips, int topTwips,
                          const LabelStyle& style = {});

// A label of fixed size whose text breaks into lines at spaces to fit its
// width, each line aligned as given, the first line at the top.
QLabel* MakeFixedLabel(QWidget* parent, const QString& text, int leftTwips, int topTwips,
                       int widthTwips, int heightTwips, Qt::Alignment alignment,
                       const LabelStyle& style = {});

// Places a control at a rectangle given in twips.
void PlaceTwips(QWidget& control, int left, int top, int width, int height);

}  // namespace zl::platform
