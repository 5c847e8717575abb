#pragma once
// Writes the system refuses, each made in a fresh folder: the path to write to and the reason the system gives.
// A full disk is stood in for by a FileSizeLimit of 0 bytes around the write (the reason is then "file too
// large"); a read-only folder refuses nobody when the tests run as root, so root writes there without its
// permission override. Hold a RefusedWriteScope around the write.

#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <linux/capability.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

// Root passes every permission check through its capability to override file permissions: while this lives, the
// calling thread runs without that capability, so root meets a folder's permission bits as any owner does. Root
// stays root, owner of everything the test made, so the rest of a flow reads and writes as before.
class WithoutPermissionOverride
{
public:
    WithoutPermissionOverride()
    {
        if (!ReadCapabilities(m_old))
            return;
        if (!(m_old[0].effective & kOverride)) {
            m_without = true;
            return;
        }
        __user_cap_data_struct dropped[2] = {m_old[0], m_old[1]};
        dropped[0].effective &= ~kOverride;
        m_dropped = m_without = WriteCapabilities(dropped);
    }
    ~WithoutPermissionOverride()
    {
        if (m_dropped && !WriteCapabilities(m_old))
            std::abort();
    }
    WithoutPermissionOverride(const WithoutPermissionOverride &) = delete;
    WithoutPermissionOverride &operator=(const WithoutPermissionOverride &) = delete;
    // Whether the thread now runs without the override, dropped here or never held.
    bool Without() const { return m_without; }

private:
    static constexpr __u32 kOverride = 1u << CAP_DAC_OVERRIDE;
    static bool ReadCapabilities(__user_cap_data_struct *data)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capget, &header, data) == 0;
    }
    static bool WriteCapabilities(const __user_cap_data_struct *data)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capset, &header, data) == 0;
    }
    __user_cap_data_struct m_old[2] {};
    bool m_dropped = false;
    bool m_without = false;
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

// Prepares folder for the case and returns the path to write; empty when the case cannot be made here.
inline QString PrepareRefusedWrite(const QString &folder, RefusedWrite kind, const QString &name)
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
        if (::geteuid() == 0) {
            // Only a folder that truly refuses root without its override makes the case.
            const WithoutPermissionOverride owner;
            if (!owner.Without() || ::faccessat(AT_FDCWD, lockedPath.constData(), W_OK, AT_EACCESS) == 0)
                return QString();
        }
        return locked + QLatin1Char('/') + name;
    }
    case RefusedWrite::FullDisk:
        return folder + QLatin1Char('/') + name;
    }
    return QString();
}

// Holds what makes the system refuse the write of `kind` while it lives: the file-size limit of a full disk, and
// for a read-only folder when running as root, root without its permission override (noted in the log, so a run
// as root shows that the case was written for real).
class RefusedWriteScope
{
public:
    explicit RefusedWriteScope(RefusedWrite kind)
    {
        if (kind == RefusedWrite::FullDisk)
            m_full = std::make_unique<FileSizeLimit>(0);
        if (kind == RefusedWrite::ReadOnlyFolder && ::geteuid() == 0) {
            m_owner = std::make_unique<WithoutPermissionOverride>();
            if (m_owner->Without())
                qInfo("read-only folder: written by root without its permission override");
        }
    }

private:
    std::unique_ptr<FileSizeLimit> m_full;
    std::unique_ptr<WithoutPermissionOverride> m_owner;
};
