#pragma once
// The data folder this process holds through its lock, checked by its path before each write into it: a folder
// that was moved, replaced or deleted while the program runs is not written into, and one put in its place only
// once this process has locked it. Otherwise a later start that locked the new folder would have its files
// overwritten by this one without a word.

#include <QString>

#include <functional>

namespace DataFolder {

// Holds the folder at path, which the caller has locked through lockedFd (duplicated here, so the caller keeps its
// own). An empty path or a negative descriptor holds nothing: every write is let through then.
void Hold(const QString &path, int lockedFd);
void Release();

// True when target lies outside the held folder, or the held folder's path still names the folder held, or names
// another folder that this process could lock (which it holds from then on). Otherwise false, *reason (when given)
// saying why in a few words. Safe from any thread.
bool WriteAllowed(const QString &target, QString *reason = nullptr);

// Told once each time the path stops naming a folder this process holds, and when it takes a new one, with the
// text for the user; called on the writing thread, outside any lock. The default writes the text to standard error.
using Notifier = std::function<void(const QString &text)>;
void SetNotifier(const Notifier &notifier);

} // namespace DataFolder
