#include "app/partfile.h"

#include "app/datafolder.h"
#include "app/storeio.h"
#include "app/texthelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <utility>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where the file system keeps no locks, a temporary older than this process cannot be one it is writing.
const time_t kProcessStart = std::time(nullptr);

// The prefix is the program's own: a hidden name with hex digits alone may be anyone's file, and the sweep removes
// only what carries it.
const QString kTempPrefix = QStringLiteral(".varemo-tmp.");

QString TempName(const QString &targetName, quint32 random)
{
    const QString tail = QStringLiteral(".%1.part").arg(random, 8, 16, QLatin1Char('0'));
    // A folder takes names of NAME_MAX bytes at most: a target whose own name is near that has a shortened one in
    // its temporary's, so that the prefix does not stop its write.
    QString kept = targetName;
    while (kept.size() > 1 && QFile::encodeName(kTempPrefix + kept + tail).size() > NAME_MAX)
        kept.chop(kept.size() > 2 && kept.at(kept.size() - 1).isLowSurrogate() ? 2 : 1);
    return kTempPrefix + kept + tail;
}

// This process's own temporaries in progress, by file identity. Where locks are emulated per process (NFS), a
// sweep could take the lock of one of them.
std::mutex liveMutex;
std::set<std::pair<dev_t, ino_t>> liveTemporaries;

bool IsLive(const struct stat &file)
{
    const std::lock_guard<std::mutex> lock(liveMutex);
    return liveTemporaries.count({file.st_dev, file.st_ino}) != 0;
}

void SetLive(int fd, bool live)
{
    struct stat file {};
    if (::fstat(fd, &file) != 0)
        return;
    const std::lock_guard<std::mutex> lock(liveMutex);
    if (live)
        liveTemporaries.insert({file.st_dev, file.st_ino});
    else
        liveTemporaries.erase({file.st_dev, file.st_ino});
}

bool SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Creates the temporary and locks it. A sweep of another process may remove the file between the two steps, so
// the name must still lead to the locked file afterwards.
int CreateLocked(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    struct stat opened {};
    struct stat named {};
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    if (::fstat(fd, &opened) != 0 || ::stat(path.constData(), &named) != 0 || !SameFile(opened, named)) {
        ::close(fd);
        errno = EEXIST; // try another name
        return -1;
    }
    return fd;
}

// Why target may not be replaced: something other than a regular file stands there (a device, a pipe, a socket, a
// folder), which a rename would put a file in place of, or its folder belongs to the kernel (/proc, /sys), where
// no stored file can be made. Empty for a regular file, nothing, or a link: a link is replaced itself, and what it
// leads to stays as it was.
QString NotAFileReason(const QString &target)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(target).constData(), &status) == 0 && !S_ISREG(status.st_mode) &&
        !S_ISLNK(status.st_mode))
        return NotAFileText(unsigned(status.st_mode & S_IFMT));
    if (Store::OnKernelFileSystem(QFileInfo(target).path()))
        return NotAFileText(S_IFREG);
    return QString();
}

// The temporaries that writes killed in an earlier run left in a folder go at the first write into it in this
// run; later failures remove their own.
void SweepFolderOnce(const QString &folder)
{
    static std::mutex sweptMutex;
    static std::set<QString> swept;
    {
        const std::lock_guard<std::mutex> lock(sweptMutex);
        if (!swept.insert(folder).second)
            return;
    }
    RemoveStalePartFiles(folder);
}

// Removes path when it is a regular file nobody holds a lock on.
bool RemoveIfStale(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat opened {};
    struct stat named {};
    bool stale = false;
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && !IsLive(opened)) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            stale = true;
        else if (errno != EWOULDBLOCK && errno != EINTR)
            stale = opened.st_mtime < kProcessStart;
    }
    // Unlinked while locked: a writer that has just created it and not yet locked it finds its name gone.
    const bool removed = stale && ::stat(path.constData(), &named) == 0 && SameFile(opened, named) &&
                         ::unlink(path.constData()) == 0;
    ::close(fd);
    return removed;
}

} // namespace

void KeepFileSizeSignalFromEnding()
{
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL &&
        !(current.sa_flags & SA_SIGINFO))
        std::signal(SIGXFSZ, SIG_IGN);
}

PartFile::PartFile(const QString &target) : m_target(target) {}

PartFile::~PartFile()
{
    Discard();
}

void PartFile::Discard()
{
    if (m_temp.isEmpty() || m_committed)
        return;
    // Only the file this writer made and still holds goes, never one that has come to stand under its name.
    const QByteArray path = TempPath();
    struct stat held {};
    struct stat named {};
    if (m_lock >= 0 && ::fstat(m_lock, &held) == 0 && ::lstat(path.constData(), &named) == 0 &&
        SameFile(held, named))
        ::unlink(path.constData());
    Unlock();
    m_temp.clear();
}

void PartFile::Unlock()
{
    if (m_lock >= 0) {
        SetLive(m_lock, false);
        ::close(m_lock);
    }
    m_lock = -1;
}

void PartFile::NoteFailure(int errnum)
{
    NoteReason(SystemErrorText(errnum));
}

void PartFile::NoteReason(const QString &reason)
{
    m_reason = reason;
    m_failure = PathFailure(m_target, m_reason);
}

int PartFile::WriteErrorNow() const
{
    struct stat held {};
    if (m_lock < 0 || m_committed || ::fstat(m_lock, &held) != 0)
        return 0;
    // One byte past the end, in a temporary that goes anyway: a short write says nothing, the next one says why.
    ssize_t wrote = -1;
    do
        wrote = ::pwrite(m_lock, "", 1, held.st_size);
    while (wrote < 0 && errno == EINTR);
    return wrote < 0 ? errno : 0;
}

bool PartFile::Reserve()
{
    // Nothing goes into a data folder this process no longer holds.
    if (!DataFolder::WriteAllowed(m_target, &m_reason)) {
        m_failure = PathFailure(m_target, m_reason);
        return false;
    }
    const QString notAFile = NotAFileReason(m_target);
    if (!notAFile.isEmpty()) {
        NoteReason(notAFile);
        return false;
    }
    KeepFileSizeSignalFromEnding();
    const QFileInfo info(m_target);
    SweepFolderOnce(info.absolutePath());
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name = info.dir().filePath(TempName(info.fileName(), QRandomGenerator::global()->generate()));
        m_lock = CreateLocked(QFile::encodeName(name));
        if (m_lock >= 0) {
            m_temp = name;
            SetLive(m_lock, true);
            return true;
        }
        if (errno != EEXIST) { // the folder is missing or not writable
            NoteFailure(errno);
            return false;
        }
    }
    NoteFailure(EEXIST);
    return false;
}

QByteArray PartFile::TempPath() const
{
    return QFile::encodeName(m_temp);
}

bool PartFile::Commit()
{
    if (m_temp.isEmpty())
        return false;
    // The lock's descriptor is the temporary itself. A delayed write error (NFS, a thin volume) shows here at last.
    int synced = 0;
    do
        synced = ::fsync(m_lock);
    while (synced != 0 && errno == EINTR);
    if (synced != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) {
        NoteFailure(errno);
        Discard();
        return false;
    }
    // Checked again: something may have come to stand at the target since the temporary was made.
    const QString notAFile = NotAFileReason(m_target);
    if (!notAFile.isEmpty()) {
        NoteReason(notAFile);
        Discard();
        return false;
    }
    if (std::rename(TempPath().constData(), QFile::encodeName(m_target).constData()) != 0) {
        NoteFailure(errno);
        Discard();
        return false;
    }
    m_committed = true;
    Unlock();
    return true;
}

namespace {
thread_local PartFileSet *currentSet = nullptr;
} // namespace

PartFileSet::PartFileSet()
{
    if (!currentSet) {
        currentSet = this;
        m_installed = true;
    }
}

PartFileSet::~PartFileSet()
{
    if (m_installed)
        currentSet = nullptr;
}

PartFileSet *PartFileSet::Current()
{
    return currentSet;
}

void PartFileSet::Keep(std::unique_ptr<PartFile> part)
{
    m_parts.push_back(std::move(part));
}

bool PartFileSet::Commit(QString *failure)
{
    for (auto &part : m_parts) {
        if (!part->Commit()) {
            if (failure)
                *failure = part->Failure();
            m_parts.clear();
            return false;
        }
    }
    m_parts.clear();
    return true;
}

int RemoveStalePartFiles(const QString &folder)
{
    static const QRegularExpression temporary(QStringLiteral("^%1.+\\.[0-9a-f]{8}\\.part$")
                                                  .arg(QRegularExpression::escape(kTempPrefix)));
    int removed = 0;
    const QDir dir(folder);
    // No name filter: a target name may hold wildcard characters.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &entry : entries)
        if (temporary.match(entry).hasMatch() && RemoveIfStale(QFile::encodeName(dir.filePath(entry))))
            ++removed;
    return removed;
}

namespace {

enum class SaveStep { Saved, Open, Write };

SaveStep Save(const QString &path, const PartFileFill &fill, QString *reason)
{
    const auto failed = [reason](SaveStep step, const QString &why) {
        *reason = why;
        return step;
    };
    // Nothing but a file is replaced (a link to a folder neither), and no read-only file.
    const QString notAFile = NotAFileReason(path);
    if (!notAFile.isEmpty())
        return failed(SaveStep::Open, notAFile);
    const QFileInfo existing(path);
    if (existing.isDir())
        return failed(SaveStep::Open, NotAFileText(S_IFDIR));
    // The system's own reason: a read-only file system is no missing permission. Judged as the open would be,
    // by the effective user, as the start judged the folder.
    if (existing.exists() && ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) != 0)
        return failed(SaveStep::Open, SystemErrorText(errno));
    // Only a file replaced keeps its mode; one that replaces a link is made as new files are, never with the
    // mode of what the link leads to (a device's 0666). All else but a file or a link was refused above; a
    // dangling link does not exist.
    const bool keepMode = existing.exists() && !existing.isSymLink();
    auto part = std::make_unique<PartFile>(path);
    if (!part->Reserve())
        return failed(SaveStep::Open, part->Reason());
    QFile file(part->TempFileName());
    if (!file.open(QIODevice::WriteOnly))
        return failed(SaveStep::Open, PlainSystemText(file.errorString()));
    if (keepMode)
        file.setPermissions(existing.permissions());
    // QFile buffers: the last block reaches the system only with the flush, whose result is checked here.
    // A write that stops part way (the disk fills) returns short without a reason: the system says it when asked
    // to write on.
    const auto writeFailed = [&file, &part, &failed]() {
        const int error = part->WriteErrorNow();
        if (error != 0)
            return failed(SaveStep::Write, SystemErrorText(error));
        const bool told = file.error() != QFileDevice::NoError;
        return failed(SaveStep::Write, told ? PlainSystemText(file.errorString()) : SystemErrorText(EIO));
    };
    if (!fill(file) || !file.flush())
        return writeFailed();
    file.close();
    if (file.error() != QFileDevice::NoError)
        return writeFailed();
    if (PartFileSet *set = PartFileSet::Current()) {
        set->Keep(std::move(part));
        return SaveStep::Saved;
    }
    if (!part->Commit())
        return failed(SaveStep::Write, part->Reason());
    return SaveStep::Saved;
}

} // namespace

int SaveThroughPartFile(const QString &path, const PartFileFill &fill, QString *reason)
{
    QString why;
    const SaveStep step = Save(path, fill, &why);
    if (reason)
        *reason = why;
    return step == SaveStep::Saved ? 0 : -1;
}

int SaveThroughPartFile(const QString &path, const PartFileFill &fill, int openFailure, int writeFailure,
                        QString *failure)
{
    QString reason;
    const SaveStep step = Save(path, fill, &reason);
    if (step == SaveStep::Saved)
        return 0;
    if (failure)
        *failure = PathFailure(path, reason);
    return step == SaveStep::Open ? openFailure : writeFailure;
}

int WriteThroughPartFile(const QString &path, const QByteArray &bytes, int openFailure, int writeFailure,
                         QString *failure)
{
    return SaveThroughPartFile(
        path, [&bytes](QFileDevice &file) { return file.write(bytes) == bytes.size(); }, openFailure, writeFailure,
        failure);
}
