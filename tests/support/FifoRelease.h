#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// While alive, watches the FIFO a path leads to: when the test is still
// running after a while, it opens the FIFO's two ends without waiting, which
// lets an opening blocked on it go on, and a read then finds the FIFO empty.
// A test that would otherwise wait for ever fails instead; released() tells
// whether it came to that.
class FifoRelease {
public:
    explicit FifoRelease(const QString& path,
                         std::chrono::milliseconds after = std::chrono::seconds(5))
        : m_path(QFile::encodeName(path)), m_thread([this, after] { watch(after); })
    {
    }
    ~FifoRelease()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
        if (m_readEnd >= 0) {
            ::close(m_readEnd);
        }
    }
    FifoRelease(const FifoRelease&) = delete;
    FifoRelease& operator=(const FifoRelease&) = delete;

    bool released() const { return m_released; }

private:
    void watch(std::chrono::milliseconds after)
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, after, [this] { return m_done; })) {
            return;
        }
        struct stat file {};
        if (::stat(m_path.constData(), &file) != 0 || !S_ISFIFO(file.st_mode)) {
            return;
        }
        m_released = true;
        // The read end stays open to the end, so that a writer let go does
        // not meet a FIFO without readers; the write end closes at once, so
        // that a reader let go meets its end.
        m_readEnd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        const int writeEnd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writeEnd >= 0) {
            ::close(writeEnd);
        }
    }

    const QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_released = false;
    int m_readEnd = -1;
    std::thread m_thread;
};
