#include "singleinstancechannel.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {
constexpr int kMaxMessageBytes = 1 << 20;

QString DataRoot()
{
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    if (!xdg.isEmpty())
        return QString::fromLocal8Bit(xdg);
    return QDir::homePath() + QStringLiteral("/.local/share");
}
} // namespace

QString SingleInstanceChannel::KeyFor(const QString &id)
{
    const QByteArray hash =
        QCryptographicHash::hash(QDir::cleanPath(DataRoot()).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("%1-%2-%3").arg(id).arg(uint(getuid())).arg(QString::fromLatin1(hash));
}

QStringList SingleInstanceChannel::LockFolders()
{
    QStringList folders;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime))
        folders << QDir::cleanPath(runtime);
    // Qt gives no temporary folder for a TMPDIR that does not resolve; the lock is then tried where it names.
    QString temporary = QDir::tempPath();
    if (temporary.isEmpty())
        temporary = qEnvironmentVariableIsEmpty("TMPDIR") ? QStringLiteral("/tmp") : qEnvironmentVariable("TMPDIR");
    temporary = QDir::cleanPath(temporary);
    if (!folders.contains(temporary))
        folders << temporary;
    return folders;
}

SingleInstanceChannel::SingleInstanceChannel(const QString &key, QObject *parent) : QObject(parent), m_key(key)
{
    QStringList refused;
    for (const QString &folder : LockFolders()) {
        auto lock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + m_key + QStringLiteral(".lock"));
        // A lock left by a process that no longer runs counts as stale and is taken over.
        lock->setStaleLockTime(0);
        errno = 0;
        const bool taken = lock->tryLock(0);
        const int errnum = errno;
        if (taken || lock->error() == QLockFile::LockFailedError) {
            m_primary = taken;
            m_folder = folder;
            m_lock = std::move(lock);
            break;
        }
        const QString reason = errnum != 0 ? QString::fromLocal8Bit(std::strerror(errnum))
                               : lock->error() == QLockFile::PermissionError ? QStringLiteral("Permission denied")
                                                                              : QStringLiteral("unknown error");
        refused << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(folder), reason);
    }
    if (m_folder.isEmpty()) {
        // A full or unusable folder must not keep the program from starting: it runs, only without the guard.
        m_primary = true;
        qWarning("No single-instance lock could be made in %s; running without one.",
                 qUtf8Printable(refused.join(QStringLiteral(" or "))));
        return;
    }
    if (!m_primary)
        return;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(serverName()); // a socket left behind by a crashed primary
    if (!m_server->listen(serverName()))
        qWarning("SingleInstanceChannel: cannot listen on %s", qUtf8Printable(serverName()));
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceChannel::acceptConnection);
}

SingleInstanceChannel::~SingleInstanceChannel()
{
    if (m_server)
        m_server->close();
    if (m_primary && m_lock)
        m_lock->unlock();
}

QString SingleInstanceChannel::lockFilePath() const
{
    return m_folder.isEmpty() ? QString() : m_folder + QLatin1Char('/') + m_key + QStringLiteral(".lock");
}

QString SingleInstanceChannel::serverName() const
{
    return m_folder.isEmpty() ? QString() : m_folder + QLatin1Char('/') + m_key;
}

void SingleInstanceChannel::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Messages are a 32-bit length followed by UTF-8; read once the whole message is there.
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() {
            if (socket->property("done").toBool())
                return;
            if (socket->bytesAvailable() < 4)
                return;
            QDataStream peek(socket->peek(4));
            qint32 length = 0;
            peek >> length;
            if (length < 0 || length > kMaxMessageBytes) {
                socket->abort();
                return;
            }
            if (socket->bytesAvailable() < 4 + length)
                return;
            socket->read(4);
            const QString text = QString::fromUtf8(socket->read(length));
            socket->setProperty("done", true);
            socket->write("\x06", 1);
            socket->flush();
            emit messageReceived(text);
        });
    }
}

bool SingleInstanceChannel::sendMessage(const QString &message, int timeoutMs)
{
    if (m_primary || m_folder.isEmpty())
        return false;
    QLocalSocket socket;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool acknowledged = false;
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::connected, &loop, [&]() {
        const QByteArray utf8 = message.toUtf8();
        QByteArray frame;
        QDataStream out(&frame, QIODevice::WriteOnly);
        out << qint32(utf8.size());
        frame += utf8;
        socket.write(frame);
    });
    connect(&socket, &QLocalSocket::readyRead, &loop, [&]() {
        if (socket.read(1) == QByteArray("\x06", 1)) {
            acknowledged = true;
            loop.quit();
        }
    });
    connect(&socket, &QLocalSocket::errorOccurred, &loop, [&](QLocalSocket::LocalSocketError) { loop.quit(); });
    // An event loop rather than the blocking waits, so a primary in the same thread can still answer.
    timer.start(timeoutMs);
    socket.connectToServer(serverName());
    if (socket.state() != QLocalSocket::UnconnectedState)
        loop.exec();
    socket.abort();
    return acknowledged;
}
