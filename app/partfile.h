#pragma once
// The one way this program writes a file (store files, documents, pages, exports, reports, settings): under a
// temporary name beside the final one, flushed and synced with every step checked, and renamed over it only when
// complete, so a full disk or a failing device leaves the old file as it was. The temporary is named
// ".varemo-tmp.<name>.<8 hex digits>.part" (<name> shortened where the whole would be too long for the folder), a
// name no user file has, and its writer holds a lock on it until the rename. A writer that fails or is abandoned
// removes its own temporary; what a killed one left behind carries no lock, and the start of the program removes it
// from the data folder, and the first write of a run into any other folder from that folder. No file of another
// name is ever touched. A file-size limit (ulimit -f) makes a write fail, not the program end.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QFileDevice;

class PartFile
{
public:
    explicit PartFile(const QString &target);
    PartFile(const PartFile &) = delete;
    PartFile &operator=(const PartFile &) = delete;
    // An uncommitted temporary file is removed.
    ~PartFile();

    // Creates a new empty temporary beside the target and locks it; false when the folder is missing or not
    // writable, or when something other than a file stands at the target (a device, a pipe, a socket, a folder:
    // never replaced, "this is a device, not a file"). A link at the target is replaced itself, not what it leads
    // to.
    bool Reserve();
    QString TempFileName() const { return m_temp; }
    // The temporary name in the local 8-bit encoding, for libraries that take a C path.
    QByteArray TempPath() const;
    // Syncs the temporary (a failure there is a failed write; a file system that cannot sync is let be) and
    // replaces the target in one step, unless what stands there now is no file. On failure the temporary is gone.
    bool Commit();

    // Why the last step failed, as "<target>: <the system's reason>"; empty while nothing failed. A writer that
    // fills the temporary itself notes its own failure with NoteFailure (errno of the failing call).
    QString Failure() const { return m_failure; }
    // The system's reason alone.
    QString Reason() const { return m_reason; }
    void NoteFailure(int errnum);
    void NoteReason(const QString &reason);
    // After a failed write into the temporary: the system's error number for a write there now (ENOSPC on a full
    // disk), or 0 when it would succeed.
    int WriteErrorNow() const;

private:
    void Discard();
    void Unlock();

    QString m_target;
    QString m_temp;
    QString m_failure;
    QString m_reason;
    int m_lock = -1;
    bool m_committed = false;
};

// While one lives, the files its thread writes through SaveThroughPartFile or WriteThroughPartFile stay locked
// temporaries and replace
// their targets only at Commit, one right after the other: a set of files appears whole, or (after a kill or a
// failure) not at all, its temporaries going as stale. Sets do not nest; a second one on the thread is inert.
class PartFileSet
{
public:
    PartFileSet();
    PartFileSet(const PartFileSet &) = delete;
    PartFileSet &operator=(const PartFileSet &) = delete;
    // Uncommitted temporaries are removed.
    ~PartFileSet();

    // Replaces every target; false at the first that fails, *failure, when given, saying why as
    // "<target>: <reason>" (the temporaries not yet renamed are then removed).
    bool Commit(QString *failure = nullptr);

    // The set the calling thread writes into, or null.
    static PartFileSet *Current();
    void Keep(std::unique_ptr<PartFile> part);

private:
    std::vector<std::unique_ptr<PartFile>> m_parts;
    bool m_installed = false;
};

// Removes the temporary files in folder whose writer is gone (no lock on them; where the file system has no locks,
// older than this process); returns how many were removed. Temporaries of a write in progress stay, and so does
// every name without the writer's own prefix.
int RemoveStalePartFiles(const QString &folder);

// A file-size limit (ulimit -f) ends a process that writes past it unless the signal is ignored; ignored, the write
// fails with EFBIG and is refused like any other. Done at the start, before anything is written (standard error
// too), and at every write, as a handler set elsewhere is kept.
void KeepFileSizeSignalFromEnding();

// Writes what fill puts into the open temporary (false: it failed) to path through a PartFile: 0; openFailure
// when no temporary file can be made or an existing file may not be written; writeFailure when filling, flushing,
// syncing or replacing fails. On failure the old file stays and *failure, when given, says why as
// "<path>: <reason>".
using PartFileFill = std::function<bool(QFileDevice &file)>;
int SaveThroughPartFile(const QString &path, const PartFileFill &fill, int openFailure, int writeFailure,
                        QString *failure = nullptr);
// The same with the system's reason alone in *reason: 0 when saved, else -1.
int SaveThroughPartFile(const QString &path, const PartFileFill &fill, QString *reason);
// The same for bytes already made.
int WriteThroughPartFile(const QString &path, const QByteArray &bytes, int openFailure, int writeFailure,
                         QString *failure = nullptr);
