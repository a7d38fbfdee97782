#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class QWidget;

namespace zl::platform {

enum class BorderStyle {
    None,         // no border and no title bar
    FixedSingle,  // a title bar and a thin border; not resizable
};

// What a window of the program declares about itself. Title-bar buttons are
// never wanted: no window of the program has a control box, a minimise or a
// maximise button.
struct WindowSettings {
    QString caption;
    QSize clientTwips;
    BorderStyle border = BorderStyle::None;
    bool taskBarButton = false;
    QColor background;
    QFont font;
};

// Applies the settings to a top-level window: flags, fixed client size,
// background, caption and font. Best effort where the window manager decides.
void ApplyWindowSettings(QWidget& window, const WindowSettings& settings);

// Moves the window so that its client area stands in the middle of the
// screen it is on (the primary screen before it is shown).
void CentreOnScreen(QWidget& window);

// A font of the given face, size in points and weight.
QFont MakeFont(const QString& family, qreal points, bool bold = false);

}  // namespace zl::platform
