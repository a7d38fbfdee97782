#pragma once

#include <QProcess>
#include <QString>

#include <memory>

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
    // What the server said, for a failure's message.
    QString log() const;

private:
    bool start();
    void stop();

    std::unique_ptr<QProcess> m_process;
    QString m_display;
    QString m_log;
};
