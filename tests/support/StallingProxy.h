#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <thread>

// A go-between in front of a print system that passes on every request but
// only the first replies, whole, then nothing: a print system that hangs
// halfway through a job. Requests still reach the print system behind it.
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
    // One client's connection and the print system's, and the replies
    // counted on the way back.
    struct Link {
        int client = -1;
        int server = -1;
        int replies = 0;
        bool stalled = false;
        QByteArray tail;
    };

    void relay();
    // How much of what came back from the print system goes on to the client.
    qsizetype passedPart(Link& link, QByteArrayView received) const;

    QString m_upstreamHost;
    int m_upstreamPort = 0;
    int m_repliesPassed = 0;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
