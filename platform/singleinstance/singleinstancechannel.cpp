#include "singleinstancechannel.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr int kMaxMessageBytes = 1 << 20;
// How often a later start looks again for the socket of a first one that is still starting.
constexpr int kRetryMs = 50;
// How long a later start waits for the socket of a first one that holds the folder: it makes it right after the
// lock, so this only covers a busy machine.
constexpr int kStartingMs = 1500;
// The longest a start looks at a socket to learn whether a program listens there.
constexpr int kProbeMs = 200;

SingleInstanceChannel::LockCall g_lockCall = ::flock;
SingleInstanceChannel::Clock g_clock;

// Milliseconds on the clock a later start counts its waiting by.
qint64 Now()
{
    if (g_clock)
        return g_clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString Reason(int errnum)
{
    return QString::fromLocal8Bit(std::strerror(errnum));
}

// The path with its links resolved; for a folder not made yet, its nearest existing parent's, with the rest
// appended, so that the name does not change when the folder is made.
QString CanonicalPath(const QString &path)
{
    QString rest;
    QString existing = QDir::cleanPath(QDir(path).absolutePath());
    while (!QFileInfo::exists(existing) && existing != QDir::rootPath()) {
        rest.prepend(QLatin1Char('/') + QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return (canonical.isEmpty() ? existing : canonical) + rest;
}

// Makes the folder when missing; the system's reason when it cannot.
int MakeFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return 0;
    // Made step by step from the first missing one, so that the step that fails gives its own reason: mkpath
    // keeps none, and the last step asked again says only that its parent is missing. Something else in the
    // folder's place is left for the opening to name.
    const QStringList steps = QFileInfo(folder).absoluteFilePath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path;
    for (const QString &step : steps) {
        path += QLatin1Char('/') + step;
        const QByteArray name = QFile::encodeName(path);
        struct stat status;
        if (::lstat(name.constData(), &status) == 0)
            continue;
        if (::mkdir(name.constData(), 0777) != 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

// True when a program listens on the socket at path; a socket left by one that ended refuses the connection.
// Never waits longer than a moment: a listener whose backlog is full, or that is slow to take the connection,
// counts as live, since a blocking connect would hold the start for as long as it does not accept.
bool Listening(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address = {};
    if (name.size() >= int(sizeof(address.sun_path)))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const int result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address));
    bool live = result == 0 || errno == EAGAIN;
    if (result != 0 && errno == EINPROGRESS) {
        pollfd waiting = {fd, POLLOUT, 0};
        int ready = 0;
        do
            ready = ::poll(&waiting, 1, kProbeMs);
        while (ready < 0 && errno == EINTR);
        int error = 0;
        socklen_t size = sizeof(error);
        live = ready == 0 || (ready > 0 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0);
    }
    ::close(fd);
    return live;
}
} // namespace

void SingleInstanceChannel::SetLockCallForTesting(LockCall call)
{
    g_lockCall = call ? call : ::flock;
}

void SingleInstanceChannel::SetClockForTesting(Clock clock)
{
    g_clock = std::move(clock);
}

QString SingleInstanceChannel::KeyFor(const QString &id, const QString &folder)
{
    const QByteArray hash =
        QCryptographicHash::hash(CanonicalPath(folder).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("%1-%2-%3").arg(id).arg(uint(getuid())).arg(QString::fromLatin1(hash));
}

QStringList SingleInstanceChannel::SocketFolders()
{
    QStringList folders;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime))
        folders << QDir::cleanPath(runtime);
    // Qt gives no temporary folder for a TMPDIR that does not resolve; the socket is then tried where it names.
    QString temporary = QDir::tempPath();
    if (temporary.isEmpty())
        temporary = qEnvironmentVariableIsEmpty("TMPDIR") ? QStringLiteral("/tmp") : qEnvironmentVariable("TMPDIR");
    temporary = QDir::cleanPath(temporary);
    if (!folders.contains(temporary))
        folders << temporary;
    return folders;
}

SingleInstanceChannel::SingleInstanceChannel(const QString &id, const QString &folder, QObject *parent)
    : QObject(parent), m_folder(folder)
{
    // The folder first, so that the key names it with its links resolved.
    const int made = folder.isEmpty() ? ENOENT : MakeFolder(folder);
    m_key = KeyFor(id, folder);
    if (made != 0) {
        m_lockFailure = Reason(made);
        m_lockError = made;
        m_state = State::Unusable;
        return;
    }
    // Read-only, so that a read-only data folder is locked too; not handed to the processes this one starts.
    m_folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folderFd < 0) {
        m_lockError = errno;
        m_lockFailure = Reason(m_lockError);
        m_state = State::Unusable;
        return;
    }
    if (TryLock())
        Listen();
}

SingleInstanceChannel::~SingleInstanceChannel()
{
    if (m_server)
        m_server->close();
    if (m_folderFd >= 0)
        ::close(m_folderFd);
}

bool SingleInstanceChannel::TryLock()
{
    int result = 0;
    do
        result = g_lockCall(m_folderFd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_state = State::Primary;
        return true;
    }
    if (errno == EWOULDBLOCK) {
        m_state = State::Secondary;
        return false;
    }
    // A file system without locks: nobody can be kept off the folder.
    m_lockError = errno;
    m_lockFailure = Reason(m_lockError);
    m_state = State::Unlocked;
    ::close(m_folderFd);
    m_folderFd = -1;
    return false;
}

void SingleInstanceChannel::Listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceChannel::acceptConnection);
    QStringList refused;
    for (const QString &folder : SocketFolders()) {
        const QString name = folder + QLatin1Char('/') + m_key;
        // Whatever lies there was left by an earlier holder of the lock, which has ended, unless a program still
        // listens on it: one on the folder that had this path before, moved away since. Its socket stays.
        if (Listening(name)) {
            refused << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(folder),
                                                     QStringLiteral("a running program listens there"));
            continue;
        }
        QLocalServer::removeServer(name);
        errno = 0;
        if (m_server->listen(name))
            return;
        const int errnum = errno;
        refused << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(folder),
                                                 errnum != 0 ? Reason(errnum) : m_server->errorString());
    }
    qWarning("No later start can bring this window forward: no socket could be made in %s.",
             qUtf8Printable(refused.join(QStringLiteral(" or "))));
}

QString SingleInstanceChannel::serverName() const
{
    return m_server && m_server->isListening() ? m_server->fullServerName() : QString();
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
    const qint64 start = Now();
    const auto elapsed = [start] { return Now() - start; };
    m_reached = false;
    while (m_state == State::Secondary) {
        for (const QString &folder : SocketFolders()) {
            const qint64 left = timeoutMs - elapsed();
            if (left <= 0)
                break;
            bool connected = false;
            const bool delivered = Deliver(folder + QLatin1Char('/') + m_key, message, int(left), &connected);
            m_reached = m_reached || connected;
            if (delivered)
                return true;
        }
        // The first one may have ended meanwhile: then this one is the only one.
        if (TryLock()) {
            Listen();
            return false;
        }
        // A first one that is nowhere to be reached is not waited for longer than it takes one to start.
        const qint64 left = (m_reached ? timeoutMs : std::min(timeoutMs, kStartingMs)) - elapsed();
        if (left <= 0 || m_state != State::Secondary)
            return false;
        // An event loop rather than a sleep, so a primary in the same thread can still answer.
        QEventLoop pause;
        QTimer::singleShot(int(std::min<qint64>(left, kRetryMs)), &pause, &QEventLoop::quit);
        pause.exec();
    }
    return false;
}

bool SingleInstanceChannel::Deliver(const QString &server, const QString &message, int timeoutMs, bool *connected)
{
    QLocalSocket socket;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool acknowledged = false;
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::connected, &loop, [&]() {
        *connected = true;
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
    timer.start(timeoutMs);
    socket.connectToServer(server);
    if (socket.state() != QLocalSocket::UnconnectedState)
        loop.exec();
    socket.abort();
    return acknowledged;
}
