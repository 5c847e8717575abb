#pragma once
// Writes the system refuses, each made in a fresh folder: the path to write to and the reason the system gives.
// A full disk is stood in for by a FileSizeLimit of 0 bytes around the write (the reason is then "file too
// large"), and a disk that fills part way by one of 1 byte; a read-only folder refuses nobody when the tests run
// as root, so root writes there without its permission override. Hold a RefusedWriteScope around the write.
// RunOnFullDisk makes the system's own full disk (ENOSPC) for the writes of one thread.

#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <memory>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <thread>
#include <ucontext.h>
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

// Root passes every permission check through its capabilities to override file permissions: while this lives, the
// calling thread runs without them, so root meets a folder's permission bits as any owner does. Root stays root,
// owner of everything the test made, so the rest of a flow reads and writes as before.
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
    // Writing, and reading and searching.
    static constexpr __u32 kOverride = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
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

namespace FullDisk {
// Marks a write that the trap below passes on: the sixth argument, which no write call uses.
constexpr unsigned long kPassed = 0x5eedf11e;

// A write the filter stopped: onto a regular file it fails with ENOSPC, anywhere else (a pipe, a terminal) it is
// made as asked. The sanitizers check memory through a pipe of their own.
inline void Trapped(int, siginfo_t *info, void *context)
{
#if defined(__x86_64__)
    greg_t *r = static_cast<ucontext_t *>(context)->uc_mcontext.gregs;
    const int saved = errno;
    struct stat file {};
    if (::fstat(int(r[REG_RDI]), &file) == 0 && S_ISREG(file.st_mode)) {
        r[REG_RAX] = -ENOSPC;
    } else {
        const long done = ::syscall(info->si_syscall, r[REG_RDI], r[REG_RSI], r[REG_RDX], r[REG_R10], r[REG_R8],
                                    kPassed);
        r[REG_RAX] = done < 0 ? -errno : done;
    }
    errno = saved;
#else
    (void)info;
    (void)context;
#endif
}
} // namespace FullDisk

// Runs work on a thread of its own on which every write onto a regular file fails as on a full disk (ENOSPC);
// the rest of the process writes as before. False, with work not run, where this cannot be set up (it is made
// for x86-64 alone).
inline bool RunOnFullDisk(const std::function<void()> &work)
{
#if defined(__x86_64__)
    struct sigaction trap {};
    struct sigaction old {};
    trap.sa_sigaction = FullDisk::Trapped;
    trap.sa_flags = SA_SIGINFO;
    sigemptyset(&trap.sa_mask);
    if (::sigaction(SIGSYS, &trap, &old) != 0)
        return false;
    bool ran = false;
    std::thread thread([&work, &ran] {
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_write, 4, 0),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_pwrite64, 3, 0),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_writev, 2, 0),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_pwritev, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            // Standard output and error, and what the trap passes on, write as asked.
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[5])),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, FullDisk::kPassed, 2, 0),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
            BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, 2, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
        };
        const sock_fprog program = {static_cast<unsigned short>(sizeof(filter) / sizeof(filter[0])), filter};
        // Both hold for this thread alone, and end with it.
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
            ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) != 0)
            return;
        ran = true;
        work();
    });
    thread.join();
    ::sigaction(SIGSYS, &old, nullptr);
    return ran;
#else
    (void)work;
    return false;
#endif
}

enum class RefusedWrite {
    MissingFolder,
    UnderRegularFile,
    FolderInTheWay,
    PipeInTheWay,
    DeviceInTheWay,
    ReadOnlyFolder,
    FullDisk,
    FullPartWay,
};

// Something other than a file stands at the path written to.
inline bool InTheWay(RefusedWrite kind)
{
    return kind == RefusedWrite::FolderInTheWay || kind == RefusedWrite::PipeInTheWay ||
           kind == RefusedWrite::DeviceInTheWay;
}

struct RefusedWriteCase {
    const char *name;
    RefusedWrite kind;
    const char *reason;
};

inline const RefusedWriteCase kRefusedWrites[] = {
    {"missing folder", RefusedWrite::MissingFolder, "no such file or directory"},
    {"path under a regular file", RefusedWrite::UnderRegularFile, "not a directory"},
    {"folder in the file's place", RefusedWrite::FolderInTheWay, "this is a folder, not a file"},
    {"named pipe in the file's place", RefusedWrite::PipeInTheWay, "this is a named pipe, not a file"},
    {"device in the file's place", RefusedWrite::DeviceInTheWay, "this is a device, not a file"},
    {"read-only folder", RefusedWrite::ReadOnlyFolder, "permission denied"},
    {"full disk", RefusedWrite::FullDisk, "the file would be larger than this user may write"},
    {"disk full part way", RefusedWrite::FullPartWay, "the file would be larger than this user may write"},
};

// Prepares folder for the case and returns the path to write; empty when the case cannot be made here (a device
// needs root).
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
    case RefusedWrite::PipeInTheWay: {
        const QString path = folder + QLatin1Char('/') + name;
        return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0 ? path : QString();
    }
    case RefusedWrite::DeviceInTheWay: {
        // A private copy of /dev/null (root only): what a save must not replace, without touching the system's.
        const QString path = folder + QLatin1Char('/') + name;
        return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? path : QString();
    }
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
    case RefusedWrite::FullPartWay:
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
        if (kind == RefusedWrite::FullDisk || kind == RefusedWrite::FullPartWay)
            m_full = std::make_unique<FileSizeLimit>(kind == RefusedWrite::FullDisk ? 0 : 1);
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
