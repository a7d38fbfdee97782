#pragma once

#include <QDeadlineTimer>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zl::printing {

// Cuts a connection's socket at the deadline, so that no read or write on it
// outlasts the print's bound however the server answers: silent, a byte at a
// time, or without end. libcups looks at the time only when nothing has come
// for a while; a socket shut down for both ways ends any wait on it at once.
class DeadlineGuard {
public:
    // Watches the socket (a copy of its descriptor, so that the number is
    // never taken for another socket's) until the guard goes.
    DeadlineGuard(int socket, QDeadlineTimer deadline);
    ~DeadlineGuard();

    DeadlineGuard(const DeadlineGuard&) = delete;
    DeadlineGuard& operator=(const DeadlineGuard&) = delete;

    // Whether the deadline came and the socket was cut.
    bool hasCut() const { return m_cut.load(); }

private:
    void watch(QDeadlineTimer deadline);

    int m_socket = -1;
    std::atomic<bool> m_cut{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_watcher;
};

}  // namespace zl::printing
