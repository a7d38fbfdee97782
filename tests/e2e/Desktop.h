#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

class QProcess;

// Drives an X display as a person would: finds windows by title, clicks
// with the mouse, types on the keyboard, puts text on the clipboard and takes
// screenshots. Uses xdotool, xclip and ImageMagick's import.
class Desktop {
public:
    explicit Desktop(QString display);
    // Ends the program that holds the clipboard.
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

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
    // Two clicks well within the double-click interval.
    void doubleClick(QPoint screen) const;
    void type(const QString& text) const;
    void key(const QString& keys) const;
    void screenshot(const QString& path) const;
    // Puts the text on the clipboard, in UTF-8, as another program does: an
    // xclip of its own serves it until the next text or the desktop's end.
    // False when the clipboard does not give the text back.
    bool setClipboard(const QString& text);
    // Waits until a program has taken the text from the clipboard, as a paste
    // does; false when none did within the time. A program acts on keys some
    // time after they are sent: a new text put there meanwhile would be the
    // one pasted.
    bool waitUntilClipboardTaken(int timeoutMs = 10000);

private:
    QString xdotool(const QStringList& arguments) const;
    // The xdotool arguments that move the pointer there and wait for it.
    QStringList moveTo(QPoint screen) const;
    // Waits until xclip has handed its text out that many times in all.
    bool waitForClipboardHandedOut(int times, int timeoutMs);
    void endClipboardOwner();

    QString m_display;
    std::unique_ptr<QProcess> m_clipboardOwner;
    QByteArray m_clipboardOwnerOutput;
};
