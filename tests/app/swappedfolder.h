#pragma once
// The data folder held as a start holds it, for tests that swap it for another folder at the same path: the held
// folder is moved to "<folder>.away" and an empty one made in its place. The notices of the swap are collected, and
// the held folder is put back however the test ends.
#include "app/datafolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

class SwappedDataFolder
{
public:
    explicit SwappedDataFolder(const QString &folder)
        : m_held(QDir::cleanPath(folder)), m_away(m_held + QStringLiteral(".away")),
          m_lock(::open(QFile::encodeName(m_held).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_lock < 0)
            return;
        DataFolder::Hold(m_held, m_lock);
        DataFolder::SetNotifier([this](const QString &text) { notes << text; });
    }
    ~SwappedDataFolder()
    {
        if (m_lock < 0)
            return;
        DataFolder::SetNotifier(DataFolder::Notifier());
        DataFolder::Release();
        ::close(m_lock);
        // Only a folder that was moved away is put back: the one at the path is then the test's own.
        if (QFileInfo(m_away).isDir()) {
            QDir(m_held).removeRecursively();
            QDir().rename(m_away, m_held);
        }
    }
    SwappedDataFolder(const SwappedDataFolder &) = delete;
    SwappedDataFolder &operator=(const SwappedDataFolder &) = delete;

    bool IsHeld() const { return m_lock >= 0; }
    bool Swap() { return QDir().rename(m_held, m_away) && QDir().mkpath(m_held); }

    QStringList notes;

private:
    QString m_held;
    QString m_away;
    int m_lock;
};
