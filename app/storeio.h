#pragma once
// Plumbing every binary store shares: an atomic writer, a count check that runs before anything is allocated,
// and the float-list reader and writer.

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

class QIODevice;

namespace Store {

// Opens file (by its name) for reading only when it is a regular file or a link to one. The type is checked on
// a descriptor opened without blocking, so a named pipe, a device or a directory in place of a file is refused
// at once instead of stalling the caller; so is a file of the kernel's own file systems (/proc, /sys), whose read
// may never end. mode may add Text or Unbuffered. *openError, when given, gets the system's error number of a
// failed open (ENOENT for a missing file), or 0 when the open itself succeeded. *foundType, when given, gets the
// type bits (S_IFIFO, S_IFCHR, S_IFDIR, ...) of what is there in place of a regular file, S_IFREG for a file of
// such a file system, or 0.
// A file another program holds (a lease) is waited for at most kHeldFileWait; *openError is EWOULDBLOCK when it
// was not let go within it.
bool OpenRegularFile(QFile &file, QIODevice::OpenMode mode = QIODevice::ReadOnly, int *openError = nullptr,
                     unsigned *foundType = nullptr);
constexpr std::chrono::milliseconds kHeldFileWait{2000};

// The same for a file the user names, which may lie on a network or FUSE mount whose open (or even whose
// type check) stalls: the open runs off the calling thread and is waited for at most wait; false then, with
// *openError ETIMEDOUT, the open left to finish and close on its own. An open another program holds back
// briefly (a lease) is waited for within that time.
bool OpenRegularFileWithin(QFile &file, std::chrono::milliseconds wait,
                           QIODevice::OpenMode mode = QIODevice::ReadOnly, int *openError = nullptr,
                           unsigned *foundType = nullptr);

// True when path is on one of the kernel's own file systems (/proc, /sys, ...), where files are made as they are
// read and none can be stored.
bool OnKernelFileSystem(const QString &path);

// True when something other than a regular file (or a link to one) is at path: a pipe, a device, a directory.
bool NotRegularFileAt(const QString &path);

// A file open for reading whose size is taken once when it opens: the count checks ask for the bytes left before
// every list, and a plain QFile asks the file system each time.
class ReadOnlyFile : public QFile
{
public:
    explicit ReadOnlyFile(const QString &path) : QFile(path) {}
    bool OpenForReading(int *openError = nullptr);
    qint64 size() const override { return m_size >= 0 ? m_size : QFile::size(); }

private:
    qint64 m_size = -1;
};

// Why a file that is at a store's path was not read. unreadable: the system's reason when it could not be opened
// or read (a link loop, no permission, an I/O error); such a file is left where it is and never written over.
// tooLarge: it is larger than any file the store writes, so it is damaged and never read into memory.
struct ReadFailure {
    QString unreadable;
    bool tooLarge = false;
};

// The system's reason for an error number, as the system words it ("Permission denied"); a file another program
// held past the wait in the program's words.
QString SystemReason(int error);

// A store file opened for reading, with its stream prepared and its two version bytes read. A file larger than
// maxBytes is not opened. Bytes that are no store version (a file of zeros, say) leave the stream marked
// corrupt, so that nothing after them is taken.
class FileReader
{
public:
    explicit FileReader(const QString &path, qint64 maxBytes = std::numeric_limits<qint64>::max());
    FileReader(const FileReader &) = delete;
    FileReader &operator=(const FileReader &) = delete;
    bool Opened() const { return opened; }
    bool Ok() const { return stream.status() == QDataStream::Ok; }
    // After the reading: what kept the file from being read, if anything.
    ReadFailure Failure() const;

    ReadOnlyFile file;
    QDataStream stream;
    qint8 version = 0; // the first version byte
    qint8 second = 0;
    bool opened = false;

private:
    int m_openError = 0;
    bool m_tooLarge = false;
    QString m_refused; // why the data folder's guard kept it unread

};

using WriteBody = std::function<void(QDataStream &stream)>;

// Writes the record's version bytes and then the body through a prepared stream on an open device.
// False when the record name is unknown or any write failed.
bool WriteStream(QIODevice &device, const QString &recordName, const WriteBody &body);

// Saves a store file through the program's one atomic writer (partfile): a temporary file beside the target,
// flushed and synced, renamed over it only when every write succeeded. A file of a newer format in its place is
// kept first (KeepNewerFile).
// On any failure the old file stays as it was and *error, when given, says why. Refuses a target that is there
// but is not a regular file.
bool SaveFile(const QString &path, const QString &recordName, const WriteBody &body, QString *error = nullptr);

// True when count items of at least leastItemBytes each can still be in the stream; false for a negative
// count. Call before allocating for a count read from a file.
bool CountFits(const QDataStream &stream, qint64 count, qint64 leastItemBytes);
// Reads a 32-bit count and checks it as above; on refusal *count is 0 and the stream is marked corrupt.
bool ReadCount(QDataStream &stream, qint32 *count, qint64 leastItemBytes);

// A float list on the stream: a 32-bit count, then that many doubles, moved as one block.
void WriteFloatList(QDataStream &stream, const float *values, int count);
// Reads a whole float list and copies at most capacity values into values (slots beyond the list stay as they
// were). Returns the list's length, or -1 when the count is damaged (negative or more than the bytes left;
// the stream is then marked corrupt). *longer tells whether values were dropped.
int ReadFloatList(QDataStream &stream, float *values, int capacity, bool *longer = nullptr);

// Reads count records one at a time with readOne(stream, record) -> bool and hands them over as one new[] array
// (null for none). Memory grows with the records actually read, so a damaged count costs no more than the file's
// real content. False, and *records untouched, when a record fails or the stream goes bad.
template <typename T, typename ReadOne>
bool ReadRecords(QDataStream &stream, qint32 count, std::unique_ptr<T[]> *records, ReadOne readOne)
{
    std::vector<T> read;
    for (qint32 i = 0; i < count; ++i) {
        T record{};
        if (!readOne(stream, record) || stream.status() != QDataStream::Ok)
            return false;
        read.push_back(std::move(record));
    }
    std::unique_ptr<T[]> array(read.empty() ? nullptr : new T[read.size()]);
    std::move(read.begin(), read.end(), array.get());
    *records = std::move(array);
    return true;
}

// Moves a store file that failed to load aside as "<path>.damaged-<UTC yyyyMMddThhmmssZ>" ("-1", "-2", ... added
// when that name is taken, so an earlier kept file is never replaced) and names both paths in one line on
// standard error. Returns the new path, or an empty text when the file could not be moved.
QString KeepDamagedFile(const QString &path, const QDateTime &utcNow = QDateTime::currentDateTimeUtc());

// Remembers that a store's file exists but failed to load, so that the first save keeps it aside instead of
// replacing the user's only copy. Something that is not a regular file (a pipe, a device, a directory) or that
// could not be opened or read is never moved or replaced: saves are refused for as long as anything is at its
// path.
class DamagedFileGuard
{
public:
    // After a load: a regular file that did not load whole is marked; a missing or sound file is not.
    void AfterLoad(const QString &path, bool loaded, const ReadFailure &failure = ReadFailure());
    // Before a save: keeps a marked file aside, once. False when it is still in the way (the save must not run).
    bool BeforeSave(const QString &path);
    // Keeps a marked file aside now, so that the user can be told where it went: the new path, or an empty text
    // when nothing was moved (a file that could not be moved stays marked for the first save).
    QString KeepAside(const QString &path);
    bool Marked() const { return m_marked; }
    // Something that is not a regular file, or that could not be read, is in the way: left alone, saves refused.
    bool Blocked() const { return m_blocked; }
    // The system's reason why the file could not be read; empty when it could.
    QString Unreadable() const { return m_unreadable; }
    // Why a save BeforeSave refused may not run, for "<path>: <reason>".
    QString RefusedSaveReason() const;
    // The file was larger than any the store writes.
    bool TooLarge() const { return m_tooLarge; }

private:
    bool m_marked = false;
    bool m_blocked = false;
    bool m_tooLarge = false;
    QString m_unreadable;
};

// A file found of a newer format than the one this version writes.
struct NewerFile {
    QString path;
    int version = 0;    // its format version
    int current = 0;    // the one this version writes
    QString recordName; // of its kind
};

// A store file or document that a newer version of the program wrote (its format version is above the one
// recordName is written in here) keeps what this version does not know only until this version writes it again.
// Its format version when it is such a file, else 0 (no file, no store version, or not newer).
int NewerFormatAt(const QString &path, const QString &recordName);
// Before path is written over: a file of a newer format is first copied whole through the atomic writer to
// "<path>.newer-<UTC yyyyMMddThhmmssZ>" ("-1", "-2", ... added when that name is taken), once per file while the
// program runs; a copy of that name beside it with the same bytes, which an earlier run made, counts as made.
// False when such a file could not be copied; the write must not run then, and *reason, when given, says why.
bool KeepNewerFile(const QString &path, const QString &recordName, QString *reason = nullptr,
                   const QDateTime &utcNow = QDateTime::currentDateTimeUtc());
// Where KeepNewerFile copied the file at path while the program runs, or found it copied; empty when neither.
// *earlierRun, when given, tells whether an earlier run made the copy (its user was told then).
QString KeptNewerCopy(const QString &path, bool *earlierRun = nullptr);

// Removes what interrupted saves left in a data folder and its subfolders: the temporary files of the atomic
// writer no writer holds any more. No other name is touched. Returns how many were removed.
int RemoveStaleTemporaries(const QString &folder);

} // namespace Store
