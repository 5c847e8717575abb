#pragma once
// The data folder this process holds through its lock, checked by its path before each write into it and each read
// of a document by number: a folder that was moved, replaced or deleted while the program runs is neither written
// nor read through its old path, and a folder put in its place is never taken (its documents' numbers name other
// documents than the list shows). Nor is a data folder that went made again. Put back, the folder is used again.

#include <QString>
#include <QStringList>

#include <functional>

namespace DataFolder {

// Holds the folder at path, which the caller has locked through lockedFd (duplicated here, so the caller keeps its
// own). An empty path or a negative descriptor holds nothing: every write is let through then.
void Hold(const QString &path, int lockedFd);
void Release();

// True when target lies outside the held folder, or the held folder's path still names the folder held. Otherwise
// false, *reason (when given) saying why in a few words. Safe from any thread.
bool WriteAllowed(const QString &target, QString *reason = nullptr);
// The same, asked before a document of the data folder is read or its folders are listed; a first refusal is told
// as a read.
bool ReadAllowed(const QString &target, QString *reason = nullptr);

// Makes the folder path with the folders above it, as far as WriteAllowed lets: within the held folder only while
// its path names it, so the held folder itself is never made again. False with *reason (when given) saying why.
bool MakePath(const QString &path, QString *reason = nullptr);

// Removes the file path as far as WriteAllowed lets it. False with *reason (when given) saying why.
bool RemoveFile(const QString &path, QString *reason = nullptr);

// Told once each time the path stops naming the folder this process holds, with the text for the user; called on
// the refused thread, outside any lock, before the write or read is refused. The default writes the text to
// standard error.
using Notifier = std::function<void(const QString &text)>;
void SetNotifier(const Notifier &notifier);

// What a start finds of an existing data folder before it reads it. A folder the user cannot read (the folder, a
// folder of its top that holds every data group, a store file) cannot be used at all: error is the system's error
// number and part names the sub-folder or file (empty for the folder itself). What cannot be written (the folder, a
// store file, a folder of it, a full or nearly full disk, a file-size limit) leaves error 0 and is said in limits,
// one reason each, for the user to be told once; the program runs on what it can read and each save it cannot
// make is refused with its own reason. Nothing is written to find this out.
struct StartCheck {
    int error = 0;
    QString part;
    QStringList limits;
    QStringList advice; // what the user can do about the limits, one sentence each
    bool storesUnwritable = false; // among the limits: the settings and the other stores will not be kept
};
StartCheck CheckForStart(const QString &folder);

// The free bytes CheckForStart sees on the folder's disk: a number for a test, or -1 to ask the system.
void SetFreeBytesForTesting(qint64 bytes);

// Where a test steps in around a check of WriteAllowed: before it looks, and after it let the target through.
enum class CheckPoint { Before, Passed };
using CheckHook = std::function<void(const QString &target, CheckPoint point)>;
void SetCheckHookForTesting(const CheckHook &hook);

} // namespace DataFolder
