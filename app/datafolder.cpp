#include "app/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Held {
    QString path;      // as the stores name it
    QString canonical; // with its links resolved when it was taken
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
    bool refusing = false; // the user was told that the path names a folder not held
};

QMutex g_mutex;
Held g_held;
DataFolder::Notifier g_notifier;

QString Clean(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool Inside(const QString &target, const Held &held)
{
    const QString clean = Clean(target);
    const auto under = [&clean](const QString &folder) {
        return !folder.isEmpty() && (clean == folder || clean.startsWith(folder + QLatin1Char('/')));
    };
    return under(held.path) || under(held.canonical);
}

// Locks the folder now at the path when nobody holds it: its descriptor, else -1.
int TakeFolderAt(const QString &path, struct stat *info)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat atPath = {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, info) != 0 ||
        ::stat(QFile::encodeName(path).constData(), &atPath) != 0 || atPath.st_dev != info->st_dev ||
        atPath.st_ino != info->st_ino) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

namespace DataFolder {

void Hold(const QString &path, int lockedFd)
{
    Release();
    struct stat info = {};
    if (path.isEmpty() || lockedFd < 0 || ::fstat(lockedFd, &info) != 0)
        return;
    const int fd = ::fcntl(lockedFd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return;
    QMutexLocker locker(&g_mutex);
    g_held.path = Clean(path);
    g_held.canonical = QFileInfo(path).canonicalFilePath();
    g_held.fd = fd;
    g_held.device = info.st_dev;
    g_held.inode = info.st_ino;
    g_held.refusing = false;
}

void Release()
{
    QMutexLocker locker(&g_mutex);
    if (g_held.fd >= 0)
        ::close(g_held.fd);
    g_held = Held();
}

bool WriteAllowed(const QString &target, QString *reason)
{
    QString tell;
    Notifier notify;
    bool allowed = true;
    {
        QMutexLocker locker(&g_mutex);
        if (g_held.fd < 0 || !Inside(target, g_held))
            return true;
        notify = g_notifier;
        const QString folder = QDir::toNativeSeparators(g_held.path);
        struct stat now = {};
        const bool exists = ::stat(QFile::encodeName(g_held.path).constData(), &now) == 0;
        if (exists && now.st_dev == g_held.device && now.st_ino == g_held.inode)
            return true;
        struct stat taken = {};
        const int fd = exists ? TakeFolderAt(g_held.path, &taken) : -1;
        if (fd >= 0) {
            // Nobody else has the folder now at the path: this process holds it and writes there.
            ::close(g_held.fd);
            g_held.fd = fd;
            g_held.device = taken.st_dev;
            g_held.inode = taken.st_ino;
            g_held.refusing = false;
            tell = QCoreApplication::translate("DataFolder",
                                               "The data folder %1 was replaced while Varemo ran. Varemo now holds "
                                               "the folder found there and saves into it.")
                       .arg(folder);
        } else {
            allowed = false;
            if (reason)
                *reason = exists ? QCoreApplication::translate("DataFolder",
                                                               "the data folder was replaced while Varemo ran, and "
                                                               "another program holds the folder now there")
                                 : QCoreApplication::translate("DataFolder",
                                                               "the data folder was moved or deleted while Varemo ran");
            if (!g_held.refusing) {
                g_held.refusing = true;
                const QString what =
                    exists ? QCoreApplication::translate("DataFolder",
                                                         "The data folder %1 was replaced while Varemo ran, and "
                                                         "another program (another Varemo, most likely) holds the "
                                                         "folder now there.")
                           : QCoreApplication::translate("DataFolder",
                                                         "The data folder %1 was moved or deleted while Varemo ran.");
                tell = what.arg(folder) + QLatin1Char(' ') +
                       QCoreApplication::translate("DataFolder",
                                                   "Varemo saves nothing into it. Close this Varemo: what was changed "
                                                   "in it since then is not saved.");
            }
        }
    }
    if (!tell.isEmpty()) {
        if (notify) {
            notify(tell);
        } else {
            std::fprintf(stderr, "%s\n", qUtf8Printable(tell));
            std::fflush(stderr);
        }
    }
    return allowed;
}

void SetNotifier(const Notifier &notifier)
{
    QMutexLocker locker(&g_mutex);
    g_notifier = notifier;
}

} // namespace DataFolder
