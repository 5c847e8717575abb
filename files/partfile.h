#pragma once
// Output files (pages, exports) are written under a temporary name beside the final one and renamed over it only
// when complete. The temporary name is ".<name>.<8 hex digits>.part" and its writer holds a lock on it until the
// rename: what a killed or failed write left behind carries no lock, and the next write into that folder (and the
// start of the program, for the folders it writes to) removes it. No file of another name is ever touched.

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class PartFile
{
public:
    explicit PartFile(const QString &target);
    PartFile(const PartFile &) = delete;
    PartFile &operator=(const PartFile &) = delete;
    // An uncommitted temporary file is removed.
    ~PartFile();

    // Removes stale temporary files in the target's folder, then creates a new empty one and locks it; false when
    // the folder is missing or not writable.
    bool Reserve();
    QString TempFileName() const { return m_temp; }
    // The temporary name in the local 8-bit encoding, for libraries that take a C path.
    QByteArray TempPath() const;
    // Replaces the target in one step.
    bool Commit();

    // Why the last step failed, as "<target>: <the system's reason>"; empty while nothing failed. A writer that
    // fills the temporary itself notes its own failure with NoteFailure (errno of the failing call).
    QString Failure() const { return m_failure; }
    void NoteFailure(int errnum);

private:
    void Unlock();

    QString m_target;
    QString m_temp;
    QString m_failure;
    int m_lock = -1;
    bool m_committed = false;
};

// While one lives, the files its thread writes through WriteThroughPartFile stay locked temporaries and replace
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
// older than this process); returns how many were removed. Temporaries of a write in progress stay.
int RemoveStalePartFiles(const QString &folder);

// Writes bytes to path through a PartFile: 0; openFailure when no temporary file can be made or an existing file
// may not be written; writeFailure when writing, flushing or replacing fails. On failure the old file stays and
// *failure, when given, says why as "<path>: <reason>".
int WriteThroughPartFile(const QString &path, const QByteArray &bytes, int openFailure, int writeFailure,
                         QString *failure = nullptr);
