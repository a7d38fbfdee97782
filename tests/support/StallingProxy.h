#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

// A go-between in front of a print system that passes on every request but
// only the first replies, then none: a print system that hangs halfway
// through a job. Requests still reach the print system behind it.
class StallingProxy {
public:
    // Listens on a free loopback port, relays to the given host:port.
    StallingProxy(const QString& upstream, int repliesPassed);
    ~StallingProxy();
    StallingProxy(const StallingProxy&) = delete;
    StallingProxy& operator=(const StallingProxy&) = delete;

    bool isListening() const { return m_port != 0; }
    // host:port, as CUPS_SERVER takes it.
    QString address() const;

private:
    void relay();

    QString m_upstreamHost;
    int m_upstreamPort = 0;
    int m_repliesPassed = 0;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
