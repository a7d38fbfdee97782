/*
 * Starts one watcher thread per guard, which waits on the condition variable until the destructor
 * sets m_done or the deadline passes. On the deadline it sets m_cut and shuts down its own copy of
 * the socket, so any pending read or write fails at once.
 */
#include "DeadlineGuard.h"

#include <chrono>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zl::printing {

DeadlineGuard::DeadlineGuard(int socket, QDeadlineTimer deadline)
    : m_socket(socket >= 0 ? ::fcntl(socket, F_DUPFD_CLOEXEC, 0) : -1)
{
    if (m_socket < 0) {
        // Nothing to cut: the connection fails on its own.
        return;
    }
    m_watcher = std::thread([this, deadline] { watch(deadline); });
}

DeadlineGuard::~DeadlineGuard()
{
    if (m_watcher.joinable()) {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_watcher.join();
    }
    if (m_socket >= 0) {
        ::close(m_socket);
    }
}

void DeadlineGuard::watch(QDeadlineTimer deadline)
{
    std::unique_lock lock(m_mutex);
    if (deadline.isForever()) {
        m_wake.wait(lock, [this] { return m_done; });
        return;
    }
    const auto cutAt = std::chrono::steady_clock::now() + deadline.remainingTimeAsDuration();
    if (m_wake.wait_until(lock, cutAt, [this] { return m_done; })) {
        return;
    }
    // m_cut is set before the shutdown, so a read or write that fails from the cut already sees
    // hasCut() as true.
    m_cut = true;
    ::shutdown(m_socket, SHUT_RDWR);
}

}  // namespace zl::printing
