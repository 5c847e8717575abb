#pragma once
// One process per data folder: the first takes an advisory lock on the folder itself, held while it runs and
// released by the system when it ends, whatever each start's environment; a later start on the same folder finds
// it taken. The first also listens on a local socket in its runtime folder (XDG_RUNTIME_DIR), else the temporary
// folder, through which a later start asks it to bring its window forward; the socket decides nothing.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QLocalServer;

class SingleInstanceChannel : public QObject
{
    Q_OBJECT
public:
    // id names the program; folder is its data folder, made when missing. Processes with the same id on the same
    // folder, by whatever path they reach it, meet.
    SingleInstanceChannel(const QString &id, const QString &folder, QObject *parent = nullptr);
    ~SingleInstanceChannel() override;

    // The socket's name: id, user id and a hash of the folder's path with its links resolved.
    static QString KeyFor(const QString &id, const QString &folder);

    // True when another process holds the folder (this one is secondary).
    bool isRunning() const { return m_state == State::Secondary; }
    // True when no lock could be taken on the folder: nothing keeps a second process off it.
    bool isUnlocked() const { return m_state == State::Unlocked || m_state == State::Unusable; }
    // True when the folder itself could not be made or opened (the lock was not even tried).
    bool isUnusable() const { return m_state == State::Unusable; }
    // Why no lock could be taken: the system's reason, and its error number.
    QString lockFailure() const { return m_lockFailure; }
    int lockError() const { return m_lockError; }
    // The locked folder's descriptor while this process holds it, else -1.
    int lockedDescriptor() const { return m_state == State::Primary ? m_folderFd : -1; }
    // The folder as given.
    QString folder() const { return m_folder; }

    // Secondary only: delivers the text to the primary and waits for its acknowledgement, trying again within the
    // time while the primary is still starting (folder locked, socket not yet there). When the primary ends
    // meanwhile, this process takes the folder over instead and is primary from then on (returns false).
    // A first one whose socket never shows is not waited for the whole time: it makes its socket right after it
    // takes the lock, so one that has none by then runs where this process cannot reach it.
    bool sendMessage(const QString &message, int timeoutMs);
    // Whether the last sendMessage reached a socket of the first one (connected, answered or not). False: the
    // first runs where this process cannot reach it (another session's or user's runtime folder).
    bool firstReached() const { return m_reached; }

    // For tests: the call that takes the lock (flock's signature), to make it fail as some file systems do.
    using LockCall = int (*)(int fd, int operation);
    static void SetLockCallForTesting(LockCall call);
    // For tests: the clock (in milliseconds) by which sendMessage counts its time; an empty one is the system's.
    using Clock = std::function<qint64()>;
    static void SetClockForTesting(Clock clock);

    // The folders for the socket, in order: XDG_RUNTIME_DIR when set, then the temporary folder.
    static QStringList SocketFolders();
    // The socket the primary listens on; empty when it could make none.
    QString serverName() const;

signals:
    void messageReceived(const QString &message);

private:
    enum class State { Primary, Secondary, Unlocked, Unusable };

    bool TryLock();
    void Listen();
    // One try on one socket: true once the primary acknowledged; *connected tells whether it was reached at all.
    bool Deliver(const QString &server, const QString &message, int timeoutMs, bool *connected);
    void acceptConnection();

    QString m_key;
    QString m_folder;
    QString m_lockFailure;
    int m_lockError = 0;
    int m_folderFd = -1;
    bool m_reached = false;
    State m_state = State::Unlocked;
    QLocalServer *m_server = nullptr;
};
