#pragma once

#include <QString>

// A port on the loopback that takes connections and never says a word: a
// print system that has hung. The socket listens and is never accepted from,
// so the system completes each connection and keeps what is sent to it.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    bool isListening() const { return m_port != 0; }
    // host:port, as CUPS_SERVER takes it.
    QString address() const;

private:
    int m_socket = -1;
    int m_port = 0;
};
