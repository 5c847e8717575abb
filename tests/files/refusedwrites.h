#pragma once
// Writes the system refuses, each made in a fresh folder: the path to write to and the reason the system gives.
// A full disk is stood in for by a FileSizeLimit of 0 bytes around the write (the reason is then "file too
// large"); a read-only folder refuses nobody when the tests run as root.

#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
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
        if (::geteuid() == 0 || !QDir().mkpath(locked) || ::chmod(QFile::encodeName(locked).constData(), 0555) != 0)
            return QString();
        return locked + QLatin1Char('/') + name;
    }
    case RefusedWrite::FullDisk:
        return folder + QLatin1Char('/') + name;
    }
    return QString();
}
