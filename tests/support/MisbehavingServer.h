#pragma once

#include <QString>

#include <atomic>
#include <thread>

// A print system on the loopback that answers every connection, but not as a
// print system should: at a crawl, or without end. What the client sends is
// read and dropped.
class MisbehavingServer {
public:
    enum class Behaviour {
        Trickle,       // a reply that never ends, one byte every 50 ms
        FloodBody,     // a reply whose content never ends, as fast as it goes
        FloodHeaders,  // a reply whose header lines never end, as fast as they go
    };

    explicit MisbehavingServer(Behaviour behaviour);
    ~MisbehavingServer();
    MisbehavingServer(const MisbehavingServer&) = delete;
    MisbehavingServer& operator=(const MisbehavingServer&) = delete;

    bool isListening() const { return m_port != 0; }
    // host:port, as CUPS_SERVER takes it.
    QString address() const;

private:
    void serve();

    Behaviour m_behaviour;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
