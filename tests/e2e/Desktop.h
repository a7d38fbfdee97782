#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// Drives an X display as a person would: finds windows by title, clicks
// with the mouse, types on the keyboard and takes screenshots. Uses xdotool
// and ImageMagick's import.
class Desktop {
public:
    explicit Desktop(QString display) : m_display(std::move(display)) {}

    // The first visible window whose title matches the pattern (a regular
    // expression), waiting up to timeoutMs for it.
    std::optional<QString> waitForWindow(const QString& titlePattern, int timeoutMs = 10000) const;
    // All visible windows whose title matches.
    QStringList windows(const QString& titlePattern) const;
    bool waitUntilGone(const QString& window, int timeoutMs = 10000) const;
    QRect geometry(const QString& window) const;

    // Gives the window the keyboard focus (there is no window manager to do it).
    void focus(const QString& window) const;
    void click(QPoint screen) const;
    void type(const QString& text) const;
    void key(const QString& keys) const;
    void screenshot(const QString& path) const;

private:
    QString xdotool(const QStringList& arguments) const;

    QString m_display;
};
