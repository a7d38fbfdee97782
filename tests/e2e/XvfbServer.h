#pragma once

#include <QProcess>
#include <QString>

// A private X server for one test: the program under test gets a screen of
// its own, so tests may run side by side.
class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool isRunning() const { return !m_display.isEmpty(); }
    // ":N"
    const QString& display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};
