#pragma once
// One instance per user and data root: the first process takes a lock file and listens on a local socket beside it;
// any later one finds the lock taken and hands its message to the first. The lock goes where the desktop keeps such
// things (XDG_RUNTIME_DIR), else in the temporary folder; where no lock can be made at all, the process runs as the
// only one and says so on standard error.

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QLocalServer;
class QLockFile;

class SingleInstanceChannel : public QObject
{
    Q_OBJECT
public:
    // key names the channel; processes with the same key meet.
    explicit SingleInstanceChannel(const QString &key, QObject *parent = nullptr);
    ~SingleInstanceChannel() override;

    // The key for an application id: id, user id and a hash of the per-user data root, so that runs with data
    // folders of their own never meet another instance.
    static QString KeyFor(const QString &id);

    // True when another process holds the channel (this one is secondary).
    bool isRunning() const { return !m_primary; }
    // True when no lock could be made in any folder: this process runs alone and nobody can reach it.
    bool isUnlocked() const { return m_primary && m_folder.isEmpty(); }
    // Secondary only: delivers the text to the primary and waits for its acknowledgement.
    bool sendMessage(const QString &message, int timeoutMs);

    // The folders tried for the lock, in order: XDG_RUNTIME_DIR when set, then the temporary folder.
    static QStringList LockFolders();
    // The lock and the socket of the folder in use; empty when no lock could be made.
    QString lockFilePath() const;
    QString serverName() const;

signals:
    void messageReceived(const QString &message);

private:
    void acceptConnection();

    QString m_key;
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    bool m_primary = false;
};
