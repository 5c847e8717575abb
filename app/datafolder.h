#pragma once
// The data folder this process holds through its lock, checked by its path before each write into it and each read
// of a document by number: a folder that was moved, replaced or deleted while the program runs is neither written
// nor read through its old path, and a folder put in its place is never taken (its documents' numbers name other
// documents than the list shows). Nor is a data folder that went made again. Put back, the folder is used again.

#include <QString>

#include <functional>

namespace DataFolder {

// Holds the folder at path, which the caller has locked through lockedFd (duplicated here, so the caller keeps its
// own). An empty path or a negative descriptor holds nothing: every write is let through then.
void Hold(const QString &path, int lockedFd);
void Release();

// True when target lies outside the held folder, or the held folder's path still names the folder held. Otherwise
// false, *reason (when given) saying why in a few words. Safe from any thread.
bool WriteAllowed(const QString &target, QString *reason = nullptr);
// The same, asked before a document of the data folder is read or its folders are listed.
inline bool ReadAllowed(const QString &target, QString *reason = nullptr)
{
    return WriteAllowed(target, reason);
}

// Makes the folder path with the folders above it, as far as WriteAllowed lets: within the held folder only while
// its path names it, so the held folder itself is never made again. False with *reason (when given) saying why.
bool MakePath(const QString &path, QString *reason = nullptr);

// Told once each time the path stops naming the folder this process holds, with the text for the user; called on
// the refused thread, outside any lock, before the write or read is refused. The default writes the text to
// standard error.
using Notifier = std::function<void(const QString &text)>;
void SetNotifier(const Notifier &notifier);

} // namespace DataFolder
