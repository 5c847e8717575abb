#include "app/datafolder.h"

#include "app/helpers.h"
#include "app/storeconventions.h"
#include "app/storeio.h"
#include "app/texthelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// A chart with its pages or a run's measurement takes up to about this much: below it, such saves may not fit.
constexpr qint64 kRoomForSaves = 256 * 1024;
qint64 g_freeBytesForTesting = -1;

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
DataFolder::CheckHook g_checkHook;

void Hook(const QString &target, DataFolder::CheckPoint point)
{
    DataFolder::CheckHook hook;
    {
        QMutexLocker locker(&g_mutex);
        hook = g_checkHook;
    }
    if (hook)
        hook(target, point);
}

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

namespace {

// The check of WriteAllowed and ReadAllowed; reading says which is asked, for the words of the notice.
bool Allowed(const QString &target, bool reading, QString *reason)
{
    Hook(target, CheckPoint::Before);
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
            locker.unlock();
            Hook(target, CheckPoint::Passed);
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
            tell = JoinSentences(
                what.arg(folder),
                reading ? QCoreApplication::translate("DataFolder",
                                                      "Varemo neither reads from it nor saves into it. Close this "
                                                      "Varemo: what was changed in it since then is not saved.")
                        : QCoreApplication::translate("DataFolder",
                                                      "Varemo saves nothing into it. Close this Varemo: what was "
                                                      "changed in it since then is not saved."));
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

} // namespace

bool WriteAllowed(const QString &target, QString *reason)
{
    return Allowed(target, false, reason);
}

bool ReadAllowed(const QString &target, QString *reason)
{
    return Allowed(target, true, reason);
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

bool RemoveFile(const QString &path, QString *reason)
{
    if (!WriteAllowed(path, reason))
        return false;
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return true;
    if (reason)
        *reason = SystemErrorText(errno);
    return false;
}

void SetNotifier(const Notifier &notifier)
{
    QMutexLocker locker(&g_mutex);
    g_notifier = notifier;
}

void SetCheckHookForTesting(const CheckHook &hook)
{
    QMutexLocker locker(&g_mutex);
    g_checkHook = hook;
}

void SetFreeBytesForTesting(qint64 bytes)
{
    g_freeBytesForTesting = bytes;
}

StartCheck CheckForStart(const QString &folder)
{
    StartCheck check;
    const auto allowed = [](const QString &path, int mode) {
        return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0 ? 0 : errno;
    };
    // As the system words it ("no space left on device"), where the sentence around it says what it means.
    const auto systemWords = [](int error) { return PlainSystemText(Store::SystemReason(error)); };
    // Only a folder that cannot be read ends a start: what cannot be written is used as it is, each save into it
    // refused with its reason.
    if ((check.error = allowed(folder, R_OK | X_OK)) != 0)
        return check;
    const QDir top(folder);
    // The folders of the top hold every data group. Hidden ones are not the program's (a file system's
    // snapshots, say), which lists none.
    const QStringList tops = top.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString &name : tops) {
        if ((check.error = allowed(top.filePath(name), R_OK | X_OK)) != 0) {
            check.part = name;
            return check;
        }
    }
    // The stores' files: copies set aside beside them are never read again.
    const QString storeSuffix = QLatin1Char('.') + BinExtension();
    QStringList stores;
    for (const QString &name : top.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!name.endsWith(storeSuffix))
            continue;
        if ((check.error = allowed(top.filePath(name), R_OK)) != 0) {
            check.part = name;
            return check;
        }
        stores << name;
    }

    // What cannot be written: the folder itself, else its stores' files and the folders of its top, else deeper
    // folders (a data group, a chart's folder); below one of them nothing more is named.
    const QString settings = WithBinExtension(QStringLiteral("Setting"));
    if (const int error = allowed(folder, W_OK | X_OK)) {
        if (error == EROFS) {
            check.limits << QObject::tr("it lies on a read-only file system (%1)")
                                .arg(systemWords(error));
            check.advice << QObject::tr(
                "Make that place writable, or start Varemo with XDG_DATA_HOME naming a writable folder.");
        } else {
            check.limits << QObject::tr("your user may not write into it (%1)")
                                .arg(systemWords(error));
            check.advice << QObject::tr("To save there, give your user the right to write it.");
        }
        check.storesUnwritable = true;
        return check;
    }
    QStringList closed;
    int closedError = 0;
    const auto close = [&](const QString &sub, int error) {
        closed << sub;
        if (closedError == 0)
            closedError = error;
    };
    for (const QString &name : stores) {
        if (const int error = allowed(top.filePath(name), W_OK)) {
            close(name, error);
            check.storesUnwritable = true;
        }
    }
    for (const QString &name : tops) {
        if (const int error = allowed(top.filePath(name), W_OK | X_OK)) {
            close(name, error);
            continue;
        }
        QDirIterator folders(top.filePath(name), QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                             QDirIterator::Subdirectories);
        while (folders.hasNext()) {
            const QString sub = top.relativeFilePath(folders.next());
            if (std::any_of(closed.begin(), closed.end(),
                            [&sub](const QString &above) { return sub.startsWith(above + QLatin1Char('/')); }))
                continue;
            if (const int error = allowed(top.filePath(sub), W_OK | X_OK))
                close(sub, error);
        }
    }
    if (!closed.isEmpty()) {
        QStringList shown;
        for (const QString &sub : closed)
            shown << QDir::toNativeSeparators(sub);
        check.limits << QObject::tr("%1 in it cannot be written (%2)")
                            .arg(shown.join(QStringLiteral(", ")), systemWords(closedError));
        check.advice << QObject::tr("To save there, give your user the right to write it.");
    }
    // The settings are saved again at every quit: a disk or a limit without room for them keeps none of this run's.
    const qint64 settingsBytes = qMax<qint64>(1, QFileInfo(top.filePath(settings)).size());
    qint64 freeBytes = g_freeBytesForTesting;
    struct statvfs disk = {};
    if (freeBytes < 0 && ::statvfs(QFile::encodeName(folder).constData(), &disk) == 0)
        freeBytes = qint64(disk.f_bavail) * qint64(disk.f_frsize);
    if (freeBytes >= 0 && freeBytes < settingsBytes) {
        check.limits << QObject::tr("the disk it lies on is full (%1)")
                            .arg(systemWords(ENOSPC));
        check.advice << QObject::tr("Make room on that disk to save larger files.");
        check.storesUnwritable = true;
    } else if (freeBytes >= 0 && freeBytes < kRoomForSaves) {
        check.limits << QObject::tr("the disk it lies on has only %1 KiB free").arg(freeBytes / 1024);
        check.advice << QObject::tr("Make room on that disk to save larger files.");
    }
    struct rlimit limit = {};
    const qint64 largest = ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                               ? qint64(limit.rlim_cur)
                               : -1;
    if (largest >= 0 && largest < settingsBytes) {
        check.limits << QObject::tr("%1 in it cannot be written (%2)").arg(settings, SystemErrorText(EFBIG));
        check.advice << QObject::tr("Raise your user's file-size limit (ulimit -f) to save larger files.");
        check.storesUnwritable = true;
    } else if (largest >= 0 && largest < kRoomForSaves) {
        check.limits << QObject::tr("a file larger than %1 KiB cannot be saved: %2")
                            .arg(largest / 1024)
                            .arg(SystemErrorText(EFBIG));
        check.advice << QObject::tr("Raise your user's file-size limit (ulimit -f) to save larger files.");
    }
    return check;
}

} // namespace DataFolder
