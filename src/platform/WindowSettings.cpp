/*
 * Sets up a top-level window from its declared settings: window flags for the border, the title
 * bar and the task-bar button, a fixed size converted from twips, the background colour and the
 * font. Also centres a window on its screen and builds fonts from a face, a size and a weight.
 */
#include "WindowSettings.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace zl::platform {

void ApplyWindowSettings(QWidget& window, const WindowSettings& settings)
{
    Qt::WindowFlags flags = Qt::Window;
    if (settings.border == BorderStyle::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // A title bar without system menu, close, minimise or maximise buttons.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    }
    if (!settings.taskBarButton) {
        // Tool windows are left off the task bar by X11 window managers.
        flags |= Qt::Tool;
    }
    // This replaces every flag at once, which is why the whole set, Qt::Window included, is built
    // first.
    window.setWindowFlags(flags);
    window.setWindowTitle(settings.caption);
    window.setFixedSize(TwipsToPixels(settings.clientTwips));

    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, settings.background);
    window.setPalette(palette);
    // Without auto-fill, the palette's Window colour would not be painted behind the window's
    // contents.
    window.setAutoFillBackground(true);
    window.setFont(settings.font);
}

void CentreOnScreen(QWidget& window)
{
    // A window may have no screen yet; the primary screen takes its place, and with neither the
    // window is not moved.
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    // geometry() excludes the frame, so it is the client area that ends up centred.
    QRect area = window.geometry();
    area.moveCenter(screen->geometry().center());
    window.move(area.topLeft());
}

QFont MakeFont(const QString& family, qreal points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace zl::platform
