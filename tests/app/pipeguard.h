#pragma once
// Keeps a test that opens a named pipe from hanging: a reader blocked in opening the pipe waits for a writer, so
// when time runs out a watcher thread opens the writing end once (which lets the open return) and records that
// it had to. Never acts when the guarded code is done in time.

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

class PipeOpenGuard
{
public:
    explicit PipeOpenGuard(const QByteArray &path, std::chrono::seconds limit = std::chrono::seconds(10))
        : m_path(path), m_watcher([this, limit] { Watch(limit); })
    {
    }
    ~PipeOpenGuard() { Done(); }
    PipeOpenGuard(const PipeOpenGuard &) = delete;
    PipeOpenGuard &operator=(const PipeOpenGuard &) = delete;

    // Ends the watch; true when a reader was still waiting on the pipe when time ran out.
    bool Done()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        if (m_watcher.joinable())
            m_watcher.join();
        return m_fired;
    }

private:
    void Watch(std::chrono::seconds limit)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_done) {
            if (m_wake.wait_for(lock, limit) == std::cv_status::timeout && !m_done) {
                const int fd = open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    m_fired = true;
                    close(fd);
                }
            }
        }
    }

    QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_fired = false;
    std::thread m_watcher;
};
