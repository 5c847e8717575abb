#pragma once
// What the start-up tests share: a fresh per-user world, and a file system of a child's own that can be filled or
// made read-only.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cerrno>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// A fresh per-user world for one run.
struct UserFolders {
    QTemporaryDir root;
    UserFolders()
    {
        qputenv("HOME", root.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (root.path() + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (root.path() + QStringLiteral("/config")).toLocal8Bit());
    }
};

// Puts a file system of its own, size bytes (0: read-only), under folder, in a mount namespace of this process alone
// (root only): nothing of it shows outside this process. False where that cannot be made.
inline bool PrivateFileSystem(const QString &folder, const char *options, bool readOnly)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", path.constData(), "tmpfs", 0, options) != 0)
        return false;
    if (!QDir().mkpath(folder + QStringLiteral("/Varemo")))
        return false;
    return !readOnly ||
           ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_RDONLY, options) == 0;
}

// Fills the file system under folder to its last byte.
inline bool Fill(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder + QStringLiteral("/filler")).constData(),
                          O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    ssize_t n = 0;
    while ((n = ::write(fd, block.constData(), size_t(block.size()))) > 0) {
    }
    const bool full = n < 0 && errno == ENOSPC;
    ::close(fd);
    return full;
}
