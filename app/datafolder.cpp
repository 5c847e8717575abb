#include "app/datafolder.h"

#include "app/helpers.h"
#include "app/texthelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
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

// The part of target below the held folder, as "a/b"; empty for the folder itself.
QString Below(const QString &target, const Held &held)
{
    const QString clean = Clean(target);
    for (const QString &folder : {held.path, held.canonical})
        if (!folder.isEmpty() && clean.startsWith(folder + QLatin1Char('/')))
            return clean.mid(folder.size() + 1);
    return QString();
}

// Makes the folders of below under the folder open as fd, which it closes: 0, or the system's error number.
int MakeBelow(int fd, const QString &below)
{
    int folder = fd;
    int error = 0;
    for (const QString &part : below.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QByteArray name = QFile::encodeName(part);
        if (::mkdirat(folder, name.constData(), 0777) != 0 && errno != EEXIST) {
            error = errno;
            break;
        }
        const int next = ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (next < 0) {
            error = errno;
            break;
        }
        ::close(folder);
        folder = next;
    }
    ::close(folder);
    return error;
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
    {
        QMutexLocker locker(&g_mutex);
        if (g_held.fd < 0 || !Inside(target, g_held))
            return true;
        struct stat now = {};
        const bool exists = ::stat(QFile::encodeName(g_held.path).constData(), &now) == 0;
        if (exists && now.st_dev == g_held.device && now.st_ino == g_held.inode) {
            // Put back: a later change is told again.
            g_held.refusing = false;
            return true;
        }
        // A folder now at the path is never taken: the list shows the documents of the one held, and its numbers
        // name other documents there.
        if (reason)
            *reason = exists ? QCoreApplication::translate("DataFolder",
                                                           "the data folder was replaced by another folder while "
                                                           "Varemo ran")
                             : QCoreApplication::translate("DataFolder",
                                                           "the data folder was moved or deleted while Varemo ran");
        if (!g_held.refusing) {
            g_held.refusing = true;
            notify = g_notifier;
            const QString folder = QDir::toNativeSeparators(g_held.path);
            const QString what =
                exists ? QCoreApplication::translate("DataFolder",
                                                     "The data folder %1 was replaced by another folder while "
                                                     "Varemo ran.")
                       : QCoreApplication::translate("DataFolder",
                                                     "The data folder %1 was moved or deleted while Varemo ran.");
            tell = JoinSentences(what.arg(folder),
                                 QCoreApplication::translate("DataFolder",
                                                             "Varemo saves nothing into it. Close this Varemo: what "
                                                             "was changed in it since then is not saved."));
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
    return false;
}

bool MakePath(const QString &path, QString *reason)
{
    if (!WriteAllowed(path, reason))
        return false;
    int folder = -1;
    QString below;
    {
        QMutexLocker locker(&g_mutex);
        if (g_held.fd >= 0 && Inside(path, g_held)) {
            folder = ::fcntl(g_held.fd, F_DUPFD_CLOEXEC, 0);
            below = Below(path, g_held);
            if (folder < 0) {
                if (reason)
                    *reason = SystemErrorText(errno);
                return false;
            }
        }
    }
    if (folder >= 0) {
        // From the held folder's descriptor: should the folder go meanwhile, its path is not made again.
        const int error = MakeBelow(folder, below);
        if (error != 0 && reason)
            *reason = SystemErrorText(error);
        return error == 0;
    }
    if (QDir().mkpath(path))
        return true;
    // mkpath keeps no reason: the last step, asked again, gives the system's.
    const int error = ::mkdir(QFile::encodeName(path).constData(), 0777) == 0 ? 0 : errno;
    if (error == 0)
        return true;
    if (reason)
        *reason = SystemErrorText(error == EEXIST ? ENOTDIR : error);
    return false;
}

void SetNotifier(const Notifier &notifier)
{
    QMutexLocker locker(&g_mutex);
    g_notifier = notifier;
}

} // namespace DataFolder
