#pragma once
// Writes the system refuses, each made in a fresh folder: the path to write to and the reason the system gives.
// A full disk is stood in for by a FileSizeLimit of 0 bytes around the write (the reason is then "file too
// large"); a read-only folder refuses nobody when the tests run as root, so root writes there as the unprivileged
// user. Hold a RefusedWriteScope around the write.

#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// No file may grow past `bytes` while this lives; writes beyond fail with EFBIG even for root, unlike permissions,
// as on a disk that fills up.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        m_set = getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = rlim_t(bytes);
        m_set = m_set && setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool IsSet() const { return m_set; }

private:
    rlimit m_old {};
    void (*m_handler)(int) = nullptr;
    bool m_set = false;
};

// Root passes every permission check: while this lives, a process running as root acts as the unprivileged
// user 65534 (effective uid only, so that root is taken back afterwards).
class UnprivilegedUser
{
public:
    static constexpr uid_t kUid = 65534;
    UnprivilegedUser() : m_dropped(::geteuid() == 0 && ::seteuid(kUid) == 0) {}
    ~UnprivilegedUser()
    {
        if (m_dropped && ::seteuid(0) != 0)
            std::abort();
    }
    UnprivilegedUser(const UnprivilegedUser &) = delete;
    UnprivilegedUser &operator=(const UnprivilegedUser &) = delete;
    bool Dropped() const { return m_dropped; }

private:
    bool m_dropped;
};

enum class RefusedWrite { MissingFolder, UnderRegularFile, FolderInTheWay, ReadOnlyFolder, FullDisk };

struct RefusedWriteCase {
    const char *name;
    RefusedWrite kind;
    const char *reason;
};

inline const RefusedWriteCase kRefusedWrites[] = {
    {"missing folder", RefusedWrite::MissingFolder, "no such file or directory"},
    {"path under a regular file", RefusedWrite::UnderRegularFile, "not a directory"},
    {"folder in the file's place", RefusedWrite::FolderInTheWay, "is a directory"},
    {"read-only folder", RefusedWrite::ReadOnlyFolder, "permission denied"},
    {"full disk", RefusedWrite::FullDisk, "file too large"},
};

// Whether root may write a read-only folder's case as the unprivileged user: not where the write runs through a
// whole window flow, which also reads and writes the model's own files, out of that user's reach.
enum class AsRoot { Unprivileged, Skip };

// Prepares folder for the case and returns the path to write; empty when the case cannot be made here.
inline QString PrepareRefusedWrite(const QString &folder, RefusedWrite kind, const QString &name,
                                   AsRoot asRoot = AsRoot::Unprivileged)
{
    switch (kind) {
    case RefusedWrite::MissingFolder:
        return folder + QStringLiteral("/missing/") + name;
    case RefusedWrite::UnderRegularFile: {
        QFile file(folder + QStringLiteral("/plain"));
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        return file.fileName() + QLatin1Char('/') + name;
    }
    case RefusedWrite::FolderInTheWay:
        return QDir().mkpath(folder + QLatin1Char('/') + name) ? folder + QLatin1Char('/') + name : QString();
    case RefusedWrite::ReadOnlyFolder: {
        const QString locked = folder + QStringLiteral("/locked");
        const QByteArray lockedPath = QFile::encodeName(locked);
        if (!QDir().mkpath(locked) || ::chmod(lockedPath.constData(), 0555) != 0)
            return QString();
        if (::geteuid() == 0 && asRoot == AsRoot::Skip)
            return QString();
        if (::geteuid() == 0) {
            // The unprivileged user must reach the folder, so that only its lock refuses the write.
            struct stat st {};
            const QByteArray parent = QFile::encodeName(folder);
            if (::stat(parent.constData(), &st) != 0 || ::chmod(parent.constData(), (st.st_mode & 07777) | S_IXGRP | S_IXOTH) != 0)
                return QString();
            const UnprivilegedUser user;
            if (!user.Dropped() || ::faccessat(AT_FDCWD, lockedPath.constData(), X_OK, AT_EACCESS) != 0 ||
                ::faccessat(AT_FDCWD, lockedPath.constData(), W_OK, AT_EACCESS) == 0)
                return QString();
        }
        return locked + QLatin1Char('/') + name;
    }
    case RefusedWrite::FullDisk:
        return folder + QLatin1Char('/') + name;
    }
    return QString();
}

// Holds what makes the system refuse the write of `kind` while it lives: the file-size limit of a full disk, the
// unprivileged user for a read-only folder when running as root (noted in the log, so a run as root shows that
// the case was written for real).
class RefusedWriteScope
{
public:
    explicit RefusedWriteScope(RefusedWrite kind)
    {
        if (kind == RefusedWrite::FullDisk)
            m_full = std::make_unique<FileSizeLimit>(0);
        if (kind == RefusedWrite::ReadOnlyFolder && ::geteuid() == 0) {
            m_user = std::make_unique<UnprivilegedUser>();
            if (m_user->Dropped())
                qInfo("read-only folder: written as uid %u", unsigned(UnprivilegedUser::kUid));
        }
    }

private:
    std::unique_ptr<FileSizeLimit> m_full;
    std::unique_ptr<UnprivilegedUser> m_user;
};
