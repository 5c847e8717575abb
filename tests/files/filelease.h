#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

// The lease a test holds on a file, and whether it lets go when the system asks for it.
inline int leaseFd = -1;
inline volatile sig_atomic_t leaseLetGo = 0;

inline void OnLeaseBreak(int)
{
    if (leaseLetGo)
        ::fcntl(leaseFd, F_SETLEASE, F_UNLCK);
}

// A lease on a file, held as another program holds one (a sync tool; a network file system's delegation, and a
// stalled mount, hold an open the same way): any other open of the file waits until the holder lets go, which it
// does when the system asks only when it lets go at all. Given up at the end, once the opens it held back have
// ended too.
class FileLease
{
public:
    FileLease(const QString &path, bool letsGo) : m_threads(Threads())
    {
        struct sigaction onBreak {};
        onBreak.sa_handler = OnLeaseBreak;
        m_handled = ::sigaction(SIGIO, &onBreak, &m_before) == 0;
        leaseLetGo = letsGo;
        leaseFd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        m_held = m_handled && leaseFd >= 0 && ::fcntl(leaseFd, F_SETLEASE, F_WRLCK) == 0;
        // The system breaks a lease itself after this many seconds: one that is kept must outlast the wait.
        QFile breakTime(QStringLiteral("/proc/sys/fs/lease-break-time"));
        m_outlastsWait = letsGo || !breakTime.open(QIODevice::ReadOnly) || breakTime.readAll().trimmed().toInt() >= 5;
    }
    ~FileLease()
    {
        if (leaseFd >= 0) {
            ::fcntl(leaseFd, F_SETLEASE, F_UNLCK);
            ::close(leaseFd);
            leaseFd = -1;
        }
        if (m_handled)
            ::sigaction(SIGIO, &m_before, nullptr);
        const int threads = m_threads;
        static_cast<void>(QTest::qWaitFor([threads] { return Threads() <= threads; }, 20000));
    }
    // Empty when the lease holds as the test needs it; else why it cannot here.
    QString Unusable() const
    {
        if (!m_held)
            return QStringLiteral("the file system here grants no leases");
        if (!m_outlastsWait)
            return QStringLiteral("the system breaks leases sooner than the wait ends");
        if (m_threads < 1)
            return QStringLiteral("the system does not list the threads of a process");
        return QString();
    }

    // The threads of this process (/proc/self/task). An open that is given up leaves its thread behind, waiting
    // in the open until the holder lets go, so while a lease is held each thread more is one open it held back,
    // whether or not the thread has reached the open yet.
    static int Threads()
    {
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    }

private:
    const int m_threads; // before the lease
    struct sigaction m_before {};
    bool m_handled = false;
    bool m_held = false;
    bool m_outlastsWait = true;
};
