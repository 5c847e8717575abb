#pragma once
// Files that are no files, for the tests of the readers: a named pipe, a socket, a folder, a link to a device or
// to a file of /proc.
// A reader that waits on a pipe would hold the test for good: PipeGuard then opens the pipe's other end, once a
// deadline has passed, so that the wait ends and the test fails instead.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// What stands at the path a reader is given.
enum class NotAFile { Pipe, Socket, Folder, DeviceLink, SystemFileLink };

// The path of a new one in dir; empty when it cannot be made. A socket stays bound while *socketFd is open.
inline QString MakeNotAFile(const QTemporaryDir &dir, const QString &name, NotAFile kind, int *socketFd)
{
    const QString path = dir.filePath(name);
    const QByteArray local = QFile::encodeName(path);
    switch (kind) {
    case NotAFile::Pipe:
        return mkfifo(local.constData(), 0600) == 0 ? path : QString();
    case NotAFile::Folder:
        return QDir().mkdir(path) ? path : QString();
    case NotAFile::DeviceLink:
        return QFile::link(QStringLiteral("/dev/zero"), path) ? path : QString();
    case NotAFile::SystemFileLink: // a regular file the kernel makes as it is read
        return QFile::link(QStringLiteral("/proc/self/status"), path) ? path : QString();
    case NotAFile::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(local.size()) >= sizeof(address.sun_path))
            return QString();
        std::memcpy(address.sun_path, local.constData(), size_t(local.size()));
        *socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (*socketFd < 0)
            return QString();
        return bind(*socketFd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0 ? path
                                                                                                   : QString();
    }
    }
    return QString();
}

// While it lives, a reader blocked on the pipe at path is let go after the deadline (Waited() then tells). The
// deadline is only a limit: a reader that does not wait ends the guard at once. At a path that is no pipe the
// guard does nothing: a slow reader there has waited on nothing, and Waited() stays false.
class PipeGuard
{
public:
    explicit PipeGuard(const QString &path, std::chrono::seconds deadline = std::chrono::seconds(20))
        : m_path(QFile::encodeName(path))
    {
        struct stat status {};
        if (::stat(m_path.constData(), &status) == 0 && S_ISFIFO(status.st_mode))
            m_thread = std::thread([this, deadline] { Watch(deadline); });
    }
    ~PipeGuard()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    PipeGuard(const PipeGuard &) = delete;
    PipeGuard &operator=(const PipeGuard &) = delete;
    bool Waited() const { return m_waited; }

private:
    void Watch(std::chrono::seconds deadline)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_changed.wait_for(lock, deadline, [this] { return m_done; }))
            return;
        m_waited = true;
        // The writing end opened and closed at once: the reader's open returns, its read finds the end. Again
        // for every further open of the pipe, until the guard goes.
        while (!m_changed.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_done; })) {
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
    }

    QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_done = false;
    std::atomic<bool> m_waited{false};
    std::thread m_thread;
};
