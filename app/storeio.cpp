#include "app/storeio.h"

#include "app/datafolder.h"
#include "app/partfile.h"
#include "app/storeconventions.h"
#include "app/texthelpers.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace Store {

namespace {
constexpr qint64 kDoubleBytes = 8;
// Float lists move through a stack block of this many values.
constexpr int kBlockValues = 256;

// The kernel's own file systems: their "regular" files are made as they are read, and some reads never end
// (/proc/kmsg waits for the next kernel message).
bool IsPseudo(const struct statfs &system)
{
    static const unsigned long kPseudo[] = {
        0x9fa0,     // proc
        0x62656572, // sysfs
        0x64626720, // debugfs
        0x74726163, // tracefs
        0x73636673, // securityfs
        0x27e0eb,   // cgroup
        0x63677270, // cgroup2
        0xcafe4a11, // bpf
        0x62656570, // configfs
        0x6165676c, // pstore
        0xde5e81e4, // efivarfs
    };
    return std::find(std::begin(kPseudo), std::end(kPseudo), static_cast<unsigned long>(system.f_type)) !=
           std::end(kPseudo);
}

} // namespace

namespace {

// The descriptor of name when it is a regular file of a stored file system, opened for reading, else -1 with
// *openError (the system's error of a failed open) or *foundType (what is there instead) set. mayWait: an open
// the system holds back (another holds a lease on the file) is waited for, as a caller off the window's thread
// may.
int OpenRegularDescriptor(const QByteArray &name, bool mayWait, int *openError, unsigned *foundType)
{
    const auto notRegular = [foundType](const struct stat &status) {
        *foundType = unsigned(status.st_mode & S_IFMT);
        return -1;
    };
    // A device is not even opened: opening some (a tape, a modem line) already acts on them.
    struct stat status = {};
    struct statfs system = {};
    if (::stat(name.constData(), &status) == 0 &&
        (!S_ISREG(status.st_mode) || (::statfs(name.constData(), &system) == 0 && IsPseudo(system))))
        return notRegular(status);
    int fd = -1;
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0 && mayWait && (errno == EWOULDBLOCK || errno == EAGAIN)) {
        do
            fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        while (fd < 0 && errno == EINTR);
    }
    if (fd < 0) {
        *openError = errno;
        return -1;
    }
    const int flags = fcntl(fd, F_GETFL);
    // Checked again on the descriptor: the path may have changed since. Reads of a stored regular file never
    // block; the flag goes so that the descriptor behaves like any other.
    const bool checked = fstat(fd, &status) == 0;
    const bool pseudo = checked && S_ISREG(status.st_mode) && ::fstatfs(fd, &system) == 0 && IsPseudo(system);
    if (!checked || !S_ISREG(status.st_mode) || pseudo || flags < 0 ||
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return checked && (!S_ISREG(status.st_mode) || pseudo) ? notRegular(status) : -1;
    }
    return fd;
}

// One open off the calling thread. The thread that makes it closes the descriptor itself when the caller has
// stopped waiting.
struct PendingOpen {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    int fd = -1;
    int openError = 0;
    unsigned foundType = 0;
};

bool OpenDescriptorInto(QFile &file, int fd, QIODevice::OpenMode mode)
{
    if (fd < 0)
        return false;
    if (!file.open(fd, mode | QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// Without waiting for anything: a held file is refused with EWOULDBLOCK.
bool OpenRegularFileNow(QFile &file, QIODevice::OpenMode mode, int *openError, unsigned *foundType)
{
    int error = 0;
    unsigned found = 0;
    const QByteArray name = QFile::encodeName(file.fileName());
    const int fd = name.isEmpty() ? -1 : OpenRegularDescriptor(name, false, &error, &found);
    if (name.isEmpty())
        error = ENOENT;
    if (openError)
        *openError = error;
    if (foundType)
        *foundType = found;
    return OpenDescriptorInto(file, fd, mode);
}

} // namespace

bool OpenRegularFile(QFile &file, QIODevice::OpenMode mode, int *openError, unsigned *foundType)
{
    int error = 0;
    const bool opened = OpenRegularFileNow(file, mode, &error, foundType);
    if (openError)
        *openError = error;
    if (opened || (error != EWOULDBLOCK && error != EAGAIN))
        return opened;
    // Another program holds the file (a lease): it has been asked to let go, and most do at once.
    if (OpenRegularFileWithin(file, kHeldFileWait, mode, openError, foundType))
        return true;
    if (openError && *openError == ETIMEDOUT)
        *openError = EWOULDBLOCK;
    return false;
}

bool OpenRegularFileWithin(QFile &file, std::chrono::milliseconds wait, QIODevice::OpenMode mode, int *openError,
                           unsigned *foundType)
{
    if (openError)
        *openError = 0;
    if (foundType)
        *foundType = 0;
    const QByteArray name = QFile::encodeName(file.fileName());
    if (name.isEmpty())
        return OpenRegularFileNow(file, mode, openError, foundType);
    auto pending = std::make_shared<PendingOpen>();
    try {
        std::thread([pending, name]() {
            int error = 0;
            unsigned found = 0;
            const int fd = OpenRegularDescriptor(name, true, &error, &found);
            const std::lock_guard<std::mutex> lock(pending->mutex);
            if (pending->abandoned) {
                if (fd >= 0)
                    ::close(fd);
                return;
            }
            pending->fd = fd;
            pending->openError = error;
            pending->foundType = found;
            pending->done = true;
            pending->finished.notify_one();
        }).detach();
    } catch (const std::system_error &) {
        // No thread to be had: opened here, without waiting on anything.
        return OpenRegularFileNow(file, mode, openError, foundType);
    }
    std::unique_lock<std::mutex> lock(pending->mutex);
    if (!pending->finished.wait_for(lock, wait, [&pending]() { return pending->done; })) {
        pending->abandoned = true;
        if (openError)
            *openError = ETIMEDOUT;
        return false;
    }
    if (openError)
        *openError = pending->openError;
    if (foundType)
        *foundType = pending->foundType;
    return OpenDescriptorInto(file, pending->fd, mode);
}

bool OnKernelFileSystem(const QString &path)
{
    struct statfs system = {};
    return ::statfs(QFile::encodeName(path).constData(), &system) == 0 && IsPseudo(system);
}

bool NotRegularFileAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

QString SystemReason(int error)
{
    // "Resource temporarily unavailable" would not tell the user that another program has the file.
    if (error == EWOULDBLOCK || error == EAGAIN)
        return QCoreApplication::translate("RefusalReason",
                                           "another program holds the file and did not let it go within %1 seconds")
            .arg(std::chrono::duration_cast<std::chrono::seconds>(kHeldFileWait).count());
    return QString::fromLocal8Bit(std::strerror(error));
}

bool ReadOnlyFile::OpenForReading(int *openError)
{
    if (!OpenRegularFile(*this, QIODevice::ReadOnly, openError))
        return false;
    m_size = QFile::size();
    return true;
}

FileReader::FileReader(const QString &path, qint64 maxBytes) : file(path)
{
    // A file of the data folder is read only from the folder held, never from one put in its place.
    if (!DataFolder::ReadAllowed(path, &m_refused))
        return;
    opened = file.OpenForReading(&m_openError);
    if (!opened)
        return;
    if (file.size() > maxBytes) {
        // Nothing the store wrote: reading it would only cost time and memory.
        m_tooLarge = true;
        opened = false;
        file.close();
        return;
    }
    stream.setDevice(&file);
    PrepareStream(stream);
    ReadVersionBytes(stream, version, second);
    if (stream.status() == QDataStream::Ok && !IsStoreVersion(version, second))
        stream.setStatus(QDataStream::ReadCorruptData);
}

ReadFailure FileReader::Failure() const
{
    ReadFailure failure;
    failure.tooLarge = m_tooLarge;
    if (!m_refused.isEmpty())
        failure.unreadable = m_refused;
    else if (m_openError != 0 && m_openError != ENOENT)
        failure.unreadable = SystemReason(m_openError);
    else if (file.error() == QFileDevice::ReadError)
        failure.unreadable = file.errorString();
    return failure;
}

bool WriteStream(QIODevice &device, const QString &recordName, const WriteBody &body)
{
    QDataStream stream(&device);
    PrepareStream(stream);
    if (!WriteVersionBytes(stream, recordName))
        return false;
    if (body)
        body(stream);
    return stream.status() == QDataStream::Ok;
}

bool SaveFile(const QString &path, const QString &recordName, const WriteBody &body, QString *error)
{
    struct stat status = {};
    if (NotRegularFileAt(path)) {
        if (error)
            *error = NotAFileText(::stat(QFile::encodeName(path).constData(), &status) == 0
                                      ? unsigned(status.st_mode & S_IFMT)
                                      : 0);
        return false;
    }
    // A link stays a link: the file at the end of its chain is the one replaced (a loop: the path itself).
    QFileInfo link(path);
    int depth = 128;
    while (--depth > 0 && link.isSymLink())
        link.setFile(link.symLinkTarget());
    const QString target = depth > 0 ? link.filePath() : path;
    QString reason;
    if (!KeepNewerFile(target, recordName, &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    const bool saved = SaveThroughPartFile(target, [&recordName, &body](QFileDevice &file) {
        return WriteStream(file, recordName, body);
    }, &reason) == 0;
    if (!saved && error)
        *error = reason;
    return saved;
}

bool CountFits(const QDataStream &stream, qint64 count, qint64 leastItemBytes)
{
    if (count < 0 || leastItemBytes < 0)
        return false;
    const QIODevice *device = stream.device();
    if (!device)
        return count == 0;
    qint64 needed = 0;
    if (__builtin_mul_overflow(count, leastItemBytes, &needed))
        return false;
    return needed <= device->bytesAvailable();
}

bool ReadCount(QDataStream &stream, qint32 *count, qint64 leastItemBytes)
{
    qint32 value = 0;
    stream >> value;
    if (stream.status() != QDataStream::Ok || !CountFits(stream, value, leastItemBytes)) {
        *count = 0;
        if (stream.status() == QDataStream::Ok)
            stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    *count = value;
    return true;
}

void WriteFloatList(QDataStream &stream, const float *values, int count)
{
    stream << qint32(count);
    const bool big = stream.byteOrder() == QDataStream::BigEndian;
    char block[kBlockValues * kDoubleBytes];
    for (int done = 0; done < count && stream.status() == QDataStream::Ok;) {
        const int n = std::min(count - done, kBlockValues);
        for (int i = 0; i < n; ++i) {
            const double value = values[done + i];
            quint64 bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            if (big)
                qToBigEndian(bits, block + i * kDoubleBytes);
            else
                qToLittleEndian(bits, block + i * kDoubleBytes);
        }
        stream.writeRawData(block, int(n * kDoubleBytes));
        done += n;
    }
}

namespace {

// Reads count doubles as floats in blocks; false (stream marked) when the bytes are not all there.
bool ReadFloats(QDataStream &stream, float *values, int count)
{
    const bool big = stream.byteOrder() == QDataStream::BigEndian;
    char block[kBlockValues * kDoubleBytes];
    for (int done = 0; done < count;) {
        const int n = std::min(count - done, kBlockValues);
        const int bytes = int(n * kDoubleBytes);
        if (stream.readRawData(block, bytes) != bytes) {
            stream.setStatus(QDataStream::ReadPastEnd);
            return false;
        }
        for (int i = 0; i < n; ++i) {
            const quint64 bits = big ? qFromBigEndian<quint64>(block + i * kDoubleBytes)
                                     : qFromLittleEndian<quint64>(block + i * kDoubleBytes);
            double value = 0.0;
            std::memcpy(&value, &bits, sizeof value);
            values[done + i] = float(value);
        }
        done += n;
    }
    return true;
}

} // namespace

int ReadFloatList(QDataStream &stream, float *values, int capacity, bool *longer)
{
    if (longer)
        *longer = false;
    qint32 count = 0;
    if (!ReadCount(stream, &count, kDoubleBytes))
        return -1;
    const int kept = qMin(count, qMax(capacity, 0));
    if (!ReadFloats(stream, values, kept))
        return -1;
    if (count > kept) {
        // Consume the rest so the next field reads from the right place.
        qint64 rest = qint64(count - kept) * kDoubleBytes;
        while (rest > 0 && stream.status() == QDataStream::Ok) {
            const int chunk = int(qMin<qint64>(rest, 1 << 20));
            if (stream.skipRawData(chunk) != chunk)
                stream.setStatus(QDataStream::ReadPastEnd);
            rest -= chunk;
        }
        if (longer)
            *longer = true;
    }
    return stream.status() == QDataStream::Ok ? count : -1;
}

namespace {

// Hands keep the first free name of "<path><tag>-<UTC time>", then with "-1", "-2", ... appended; the name kept,
// or empty when keep failed or no name was free. A name something already stands under is never used.
QString KeepUnderFreeName(const QString &path, const char *tag, const QDateTime &utcNow,
                          const std::function<bool(const QString &kept)> &keep)
{
    const QString base = path + QLatin1String(tag) + QLatin1Char('-') +
                         utcNow.toUTC().toString(QStringLiteral("yyyyMMdd'T'hhmmss'Z'"));
    for (int k = 0; k < 1000; ++k) {
        const QString kept = k == 0 ? base : base + QLatin1Char('-') + QString::number(k);
        const QFileInfo taken(kept);
        if (taken.exists() || taken.isSymLink())
            continue;
        return keep(kept) ? kept : QString();
    }
    return QString();
}

} // namespace

QString KeepDamagedFile(const QString &path, const QDateTime &utcNow)
{
    // QFile::rename never replaces an existing file.
    const QString kept = KeepUnderFreeName(path, ".damaged", utcNow,
                                           [&path](const QString &name) {
                                               return DataFolder::WriteAllowed(path) && QFile::rename(path, name);
                                           });
    if (!kept.isEmpty())
        qWarning("%s could not be read; it is kept as %s", qUtf8Printable(QDir::toNativeSeparators(path)),
                 qUtf8Printable(QDir::toNativeSeparators(kept)));
    return kept;
}

namespace {

// The files copied aside, by their canonical path: the copy, and whether an earlier run made it.
struct KeptNewer {
    QString copy;
    bool earlier = false;
};
QHash<QString, KeptNewer> &KeptNewerFiles()
{
    static QHash<QString, KeptNewer> kept;
    return kept;
}

// True when both open files hold the same bytes.
bool SameBytes(QFile &a, QFile &b)
{
    if (a.size() != b.size() || !a.seek(0) || !b.seek(0))
        return false;
    std::vector<char> blockA(64 * 1024);
    std::vector<char> blockB(blockA.size());
    for (;;) {
        const qint64 readA = a.read(blockA.data(), qint64(blockA.size()));
        const qint64 readB = b.read(blockB.data(), qint64(blockB.size()));
        if (readA != readB || readA < 0)
            return false;
        if (readA == 0)
            return true;
        if (std::memcmp(blockA.data(), blockB.data(), size_t(readA)) != 0)
            return false;
    }
}

// A copy an earlier run kept of the open file as it is now ("<name>.newer-<time>", maybe "-<n>"), or empty: a
// file copied aside once is not copied again at every start.
QString EarlierNewerCopy(const QString &path, QFile &source)
{
    const QFileInfo info(path);
    static const QRegularExpression copyTail(QStringLiteral("^\\.newer-[0-9]{8}T[0-9]{6}Z(-[0-9]+)?$"));
    const QDir folder = info.dir();
    // No name filter: the file's own name may hold wildcard characters.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QString &entry : entries) {
        if (!entry.startsWith(info.fileName()) || !copyTail.match(entry.mid(info.fileName().size())).hasMatch())
            continue;
        const QString copyPath = folder.filePath(entry);
        QFile copy(copyPath);
        if (OpenRegularFile(copy) && SameBytes(source, copy))
            return copyPath;
    }
    return QString();
}

// The format version of the open file when it is above the record's, else 0.
int NewerFormatOf(QFile &file, const QString &recordName)
{
    char bytes[2] = {};
    if (!file.seek(0) || file.read(bytes, 2) != 2)
        return 0;
    const qint8 first = qint8(bytes[0]);
    return IsStoreVersion(first, qint8(bytes[1])) && WrittenByNewerVersion(first, recordName) ? first : 0;
}

// Copies the open file whole to copyPath through the atomic writer, every read and write checked.
bool CopyWhole(QFile &source, const QString &copyPath, QString *reason)
{
    const qint64 size = source.size();
    return SaveThroughPartFile(copyPath, [&source, size](QFileDevice &copy) {
        if (!source.seek(0))
            return false;
        std::vector<char> block(64 * 1024);
        qint64 copied = 0;
        for (;;) {
            const qint64 read = source.read(block.data(), qint64(block.size()));
            if (read < 0)
                return false;
            if (read == 0)
                break;
            if (copy.write(block.data(), read) != read)
                return false;
            copied += read;
        }
        return copied == size;
    }, reason) == 0;
}

} // namespace

int NewerFormatAt(const QString &path, const QString &recordName)
{
    QFile file(path);
    return OpenRegularFile(file) ? NewerFormatOf(file, recordName) : 0;
}

bool KeepNewerFile(const QString &path, const QString &recordName, QString *reason, const QDateTime &utcNow)
{
    const QString key = QFileInfo(path).canonicalFilePath();
    QFile source(path);
    if (key.isEmpty() || KeptNewerFiles().contains(key) || !OpenRegularFile(source) ||
        NewerFormatOf(source, recordName) == 0)
        return true;
    const QString earlier = EarlierNewerCopy(path, source);
    if (!earlier.isEmpty()) {
        KeptNewerFiles().insert(key, {earlier, true});
        return true;
    }
    QString why = SystemReason(EEXIST);
    const QString kept = KeepUnderFreeName(path, ".newer", utcNow, [&source, &why](const QString &name) {
        return CopyWhole(source, name, &why);
    });
    if (!kept.isEmpty()) {
        KeptNewerFiles().insert(key, {kept, false});
        qWarning("%s was written by a newer version of the program; it is kept as %s before it is saved over",
                 qUtf8Printable(QDir::toNativeSeparators(path)), qUtf8Printable(QDir::toNativeSeparators(kept)));
        return true;
    }
    if (reason)
        *reason = QCoreApplication::translate(
                      "RefusalReason",
                      "a newer version of the program wrote it, and it could not be copied aside first (%1)")
                      .arg(PlainSystemText(why));
    return false;
}

QString KeptNewerCopy(const QString &path, bool *earlierRun)
{
    const QString key = QFileInfo(path).canonicalFilePath();
    const KeptNewer kept = key.isEmpty() ? KeptNewer() : KeptNewerFiles().value(key);
    if (earlierRun)
        *earlierRun = kept.earlier;
    return kept.copy;
}

void DamagedFileGuard::AfterLoad(const QString &path, bool loaded, const ReadFailure &failure)
{
    m_unreadable = loaded ? QString() : failure.unreadable;
    m_tooLarge = !loaded && failure.tooLarge;
    if (!m_unreadable.isEmpty()) {
        // Whatever is there may be the user's only copy; nothing read means nothing may replace it.
        m_blocked = true;
        m_marked = false;
        qWarning("%s could not be read (%s); it is left as it is and not saved over",
                 qUtf8Printable(QDir::toNativeSeparators(path)), qUtf8Printable(m_unreadable));
        return;
    }
    m_blocked = !loaded && NotRegularFileAt(path);
    if (m_blocked)
        qWarning("%s is not a regular file; it is left as it is and not saved over",
                 qUtf8Printable(QDir::toNativeSeparators(path)));
    m_marked = !loaded && QFileInfo(path).isFile();
}

QString DamagedFileGuard::RefusedSaveReason() const
{
    if (!m_unreadable.isEmpty())
        return PlainSystemText(m_unreadable);
    // Nothing was moved or tried: a pipe, device or folder is never opened as a store file.
    if (m_blocked)
        return QCoreApplication::translate(
            "RefusalReason", "not a regular file: it was left alone unread, and nothing is saved in its place");
    return QCoreApplication::translate("RefusalReason", "the unreadable file could not be kept aside");
}

bool DamagedFileGuard::BeforeSave(const QString &path)
{
    if (m_blocked) {
        // Whatever is there now was never read: only a path left empty may be written.
        const QFileInfo file(path);
        if (file.exists() || file.isSymLink())
            return false;
        m_blocked = false;
    }
    if (!m_marked)
        return true;
    const QFileInfo file(path);
    if ((file.exists() || file.isSymLink()) && KeepDamagedFile(path).isEmpty())
        return false;
    m_marked = false;
    return true;
}

QString DamagedFileGuard::KeepAside(const QString &path)
{
    if (!m_marked)
        return QString();
    const QString kept = KeepDamagedFile(path);
    if (!kept.isEmpty())
        m_marked = false;
    return kept;
}

int RemoveStaleTemporaries(const QString &folder)
{
    // Only the writer's own temporaries: any other name may be a user's file. Links to folders are not followed,
    // so no folder outside the data folder is swept.
    // Nor in a folder that took the data folder's place.
    if (!DataFolder::WriteAllowed(folder))
        return 0;
    int removed = RemoveStalePartFiles(folder);
    QDirIterator folders(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    while (folders.hasNext()) {
        const QString next = folders.next();
        if (DataFolder::WriteAllowed(next))
            removed += RemoveStalePartFiles(next);
    }
    return removed;
}

} // namespace Store
