#include "qtsingleapplication.h"
#include "singleinstancechannel.h"

#include "tests/files/refusedwrites.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString kId = QStringLiteral("varemo-test");

// Sets or (with a null value) unsets an environment variable for the scope, whatever a test row does.
class EnvironmentScope
{
public:
    EnvironmentScope(const char *name, const QString &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~EnvironmentScope()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvironmentScope(const EnvironmentScope &) = delete;
    EnvironmentScope &operator=(const EnvironmentScope &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// The folder's lock as another process holds it, without a socket: a first one still starting.
class HeldLock
{
public:
    explicit HeldLock(const QString &folder)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~HeldLock() { Release(); }
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;
    bool Take() { return m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0; }
    void Release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// A program that listens on a socket but takes no connection, its backlog filled by connections it never accepts.
class FullListener
{
public:
    explicit FullListener(const QString &path) : m_path(QFile::encodeName(path))
    {
        sockaddr_un address = {};
        if (m_path.size() >= int(sizeof(address.sun_path)))
            return;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, m_path.constData(), size_t(m_path.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0 ||
            ::listen(m_fd, 0) != 0)
            return;
        for (int i = 0; i < 64 && !m_full; ++i) {
            const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (client < 0)
                return;
            m_clients.push_back(client);
            m_full = ::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0 &&
                     errno == EAGAIN;
        }
    }
    ~FullListener()
    {
        for (const int client : m_clients)
            ::close(client);
        if (m_fd >= 0)
            ::close(m_fd);
        ::unlink(m_path.constData());
    }
    FullListener(const FullListener &) = delete;
    FullListener &operator=(const FullListener &) = delete;
    bool Full() const { return m_full; }
    // Takes what waits, so that a connect blocked on the backlog goes on.
    void Drain()
    {
        for (int taken = 0; (taken = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            m_clients.push_back(taken);
    }

private:
    QByteArray m_path;
    int m_fd = -1;
    bool m_full = false;
    std::vector<int> m_clients;
};

// A socket that acknowledges every whole message, as a primary does.
void Answer(QLocalServer &server, QStringList *received)
{
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&server, received] {
        QLocalSocket *socket = server.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, received] {
            if (socket->bytesAvailable() < 4)
                return;
            QDataStream peek(socket->peek(4));
            qint32 length = 0;
            peek >> length;
            if (socket->bytesAvailable() < 4 + length)
                return;
            socket->read(4);
            *received << QString::fromUtf8(socket->read(length));
            socket->write("\x06", 1);
        });
    });
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_runtime;

private slots:
    void initTestCase()
    {
        // The sockets of these channels in a runtime folder of their own.
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    void secondSendsFirstReceives()
    {
        QTemporaryDir data;
        SingleInstanceChannel first(kId, data.path());
        QVERIFY(!first.isRunning());
        QVERIFY(!first.isUnlocked());
        QCOMPARE(first.serverName(), m_runtime.path() + QLatin1Char('/') + SingleInstanceChannel::KeyFor(kId, data.path()));
        SingleInstanceChannel second(kId, data.path());
        QVERIFY(second.isRunning());
        QSignalSpy received(&first, &SingleInstanceChannel::messageReceived);
        QVERIFY(second.sendMessage(QStringLiteral("hallo é"), 5000));
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("hallo é"));
        // An empty message, as a second program start sends, is delivered too.
        QVERIFY(second.sendMessage(QString(), 5000));
        QCOMPARE(received.count(), 2);
    }

    // The lock is on the folder itself: neither the runtime folder of each process nor the path by which it
    // reaches the folder lets a second one take it.
    void oneHolderWhateverTheWay_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<bool>("otherRuntime");
        QTest::addColumn<bool>("noRuntime");
        QTest::newRow("folder through a link") << true << false << false;
        QTest::newRow("another runtime folder") << false << true << false;
        QTest::newRow("no runtime folder") << false << false << true;
    }
    void oneHolderWhateverTheWay()
    {
        QFETCH(bool, throughLink);
        QFETCH(bool, otherRuntime);
        QFETCH(bool, noRuntime);
        QTemporaryDir root;
        const QString real = root.path() + QStringLiteral("/real/data");
        const QString link = root.path() + QStringLiteral("/link");
        QVERIFY(QDir().mkpath(root.path() + QStringLiteral("/real")));
        QVERIFY(QFile::link(root.path() + QStringLiteral("/real"), link));
        // Named through the link before the folder exists, the key is already the folder's.
        QCOMPARE(SingleInstanceChannel::KeyFor(kId, link + QStringLiteral("/data")), SingleInstanceChannel::KeyFor(kId, real));

        SingleInstanceChannel first(kId, real);
        QVERIFY(!first.isRunning());
        QTemporaryDir otherFolder;
        const EnvironmentScope runtime("XDG_RUNTIME_DIR", noRuntime      ? QString()
                                                          : otherRuntime ? otherFolder.path()
                                                                         : m_runtime.path());
        SingleInstanceChannel second(kId, throughLink ? link + QStringLiteral("/data") : real);
        QVERIFY(second.isRunning());
        // Only the same runtime folder reaches the first one; the others are told that it runs out of reach.
        QCOMPARE(second.sendMessage(QString(), throughLink ? 5000 : 200), throughLink);
        QCOMPARE(second.firstReached(), throughLink);
        QVERIFY(second.isRunning());
    }

    // A later start that finds the folder locked but no socket yet tries again within its time.
    void firstStillStartingIsWaitedFor()
    {
        QTemporaryDir data;
        HeldLock held(data.path());
        QVERIFY(held.Take());
        SingleInstanceChannel second(kId, data.path());
        QVERIFY(second.isRunning());
        QLocalServer late;
        QStringList received;
        Answer(late, &received);
        const QString name = m_runtime.path() + QLatin1Char('/') + SingleInstanceChannel::KeyFor(kId, data.path());
        QTimer::singleShot(200, &late, [&late, name] { late.listen(name); });
        QVERIFY(second.sendMessage(QStringLiteral("here"), 5000));
        QCOMPARE(received, QStringList{QStringLiteral("here")});
    }

    // A later start that finds the folder held but no socket anywhere gives up once a first one would have made
    // its socket (1.5 s), not after all the time it was given (10 s). Counted on a clock that moves on by 100 ms at
    // each look, so that the machine's load does not matter.
    void unreachableFirstIsGivenUpSoon()
    {
        QTemporaryDir data;
        QTemporaryDir temporary;
        const EnvironmentScope tmp("TMPDIR", temporary.path());
        HeldLock held(data.path());
        QVERIFY(held.Take());
        SingleInstanceChannel second(kId, data.path());
        QVERIFY(second.isRunning());
        qint64 now = 0;
        SingleInstanceChannel::SetClockForTesting([&now] { return now += 100; });
        const auto systemClock = qScopeGuard([] { SingleInstanceChannel::SetClockForTesting({}); });
        QVERIFY(!second.sendMessage(QStringLiteral("x"), 10000));
        QVERIFY(!second.firstReached());
        QVERIFY(second.isRunning());
        QVERIFY2(now >= 1500 && now <= 2000, qPrintable(QStringLiteral("gave up at %1 ms").arg(now)));
    }

    // A program listens where the start would put its socket but takes no connection: the start does not wait on
    // its full backlog, leaves its socket alone and listens in the next folder. The start runs on a thread of its
    // own, so that a start that blocks fails the test instead of hanging it.
    void fullBacklogDoesNotBlockTheStart()
    {
        QTemporaryDir data;
        QTemporaryDir temporary;
        const EnvironmentScope tmp("TMPDIR", temporary.path());
        FullListener listener(m_runtime.path() + QLatin1Char('/') + SingleInstanceChannel::KeyFor(kId, data.path()));
        QVERIFY(listener.Full());
        bool running = true;
        QString server;
        std::unique_ptr<QThread> start(QThread::create([&] {
            SingleInstanceChannel channel(kId, data.path());
            running = channel.isRunning();
            server = channel.serverName();
        }));
        start->start();
        const bool ended = start->wait(30000);
        if (!ended) {
            listener.Drain();
            start->wait();
        }
        QVERIFY2(ended, "the start waited for a listener that takes no connection");
        QVERIFY(!running);
        QCOMPARE(server, QDir::cleanPath(temporary.path()) + QLatin1Char('/') +
                             SingleInstanceChannel::KeyFor(kId, data.path()));
    }

    // A first one that holds the folder and never answers: the message arrives whole, only the answer is missing.
    void silentServerTimesOut()
    {
        QTemporaryDir data;
        HeldLock held(data.path());
        QVERIFY(held.Take());
        QLocalServer silent;
        QVERIFY(silent.listen(m_runtime.path() + QLatin1Char('/') + SingleInstanceChannel::KeyFor(kId, data.path())));
        SingleInstanceChannel second(kId, data.path());
        QVERIFY(second.isRunning());
        QVERIFY(!second.sendMessage(QStringLiteral("x"), 300));
        QVERIFY(second.isRunning());
        QVERIFY(second.firstReached());
        QLocalSocket *connection = silent.nextPendingConnection();
        QVERIFY(connection);
        QByteArray expected;
        QDataStream(&expected, QIODevice::WriteOnly) << qint32(1);
        expected += 'x';
        while (connection->bytesAvailable() < expected.size() && connection->waitForReadyRead(5000)) {
        }
        QCOMPARE(connection->readAll(), expected);
    }

    // The first one ends while a later start waits for it: the later one is then the only one and takes over,
    // socket included (the ended one's socket file is replaced).
    void takesOverWhenTheFirstEnds()
    {
        QTemporaryDir data;
        HeldLock held(data.path());
        QVERIFY(held.Take());
        const QString name = m_runtime.path() + QLatin1Char('/') + SingleInstanceChannel::KeyFor(kId, data.path());
        // What a killed first one left where its socket was.
        QFile left(name);
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.close();
        SingleInstanceChannel second(kId, data.path());
        QVERIFY(second.isRunning());
        QTimer::singleShot(100, [&held] { held.Release(); });
        QVERIFY(!second.sendMessage(QString(), 5000));
        QVERIFY(!second.isRunning());
        QCOMPARE(second.serverName(), name);

        SingleInstanceChannel third(kId, data.path());
        QVERIFY(third.isRunning());
        QSignalSpy received(&second, &SingleInstanceChannel::messageReceived);
        QVERIFY(third.sendMessage(QStringLiteral("again"), 5000));
        QCOMPARE(received.count(), 1);
    }

    // The folder was moved away from under a running first one and another put in its place: a start that takes the
    // new folder finds the first one's socket live at its name and leaves it; it listens in the next folder.
    void liveSocketOfAnotherFolderStays()
    {
        QTemporaryDir data;
        QTemporaryDir temporary;
        const EnvironmentScope tmp("TMPDIR", temporary.path());
        const QString name = m_runtime.path() + QLatin1Char('/') + SingleInstanceChannel::KeyFor(kId, data.path());
        QLocalServer live;
        QStringList received;
        Answer(live, &received);
        QVERIFY(live.listen(name));
        SingleInstanceChannel channel(kId, data.path());
        QVERIFY(!channel.isRunning());
        QVERIFY(!channel.isUnlocked());
        QCOMPARE(channel.serverName(), QDir::cleanPath(temporary.path()) + QLatin1Char('/') +
                                           SingleInstanceChannel::KeyFor(kId, data.path()));
        QLocalSocket socket;
        socket.connectToServer(name);
        QVERIFY(socket.waitForConnected(5000));
    }

    // Without any usable socket folder the folder is still held: a second channel finds it taken. The first says
    // on standard error why nobody can reach it.
    void noSocketFolderStillLocks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("below");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only") << int(RefusedWrite::ReadOnlyFolder) << QString() << "Permission denied";
        QTest::newRow("a file in its place") << int(RefusedWrite::UnderRegularFile) << QString() << "Not a directory";
        QTest::newRow("missing") << int(RefusedWrite::MissingFolder) << QString() << "No such file or directory";
    }
    void noSocketFolderStillLocks()
    {
        QFETCH(int, kind);
        QFETCH(QString, below);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QTemporaryDir data;
        const QString name = below.isEmpty() ? QStringLiteral("x") : below + QStringLiteral("/x");
        const QString written = PrepareRefusedWrite(dir.path(), RefusedWrite(kind), name);
        if (written.isEmpty())
            QSKIP("this refusal cannot be made here");
        const QString temporary = QFileInfo(written).path();
        const EnvironmentScope noRuntime("XDG_RUNTIME_DIR", QString());
        const EnvironmentScope tmp("TMPDIR", temporary);
        QCOMPARE(SingleInstanceChannel::SocketFolders(), QStringList{temporary});

        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("No later start can bring this window forward: no socket could "
                                                       "be made in %1 (%2).")
                                            .arg(temporary, reason)));
        std::unique_ptr<SingleInstanceChannel> first;
        {
            const RefusedWriteScope refusing{RefusedWrite(kind)};
            first = std::make_unique<SingleInstanceChannel>(kId, data.path());
        }
        QVERIFY(!first->isRunning());
        QVERIFY(!first->isUnlocked());
        QCOMPARE(first->serverName(), QString());
        SingleInstanceChannel second(kId, data.path());
        QVERIFY(second.isRunning());
        QVERIFY(!second.sendMessage(QStringLiteral("x"), 300));
    }

    // Where the folder cannot be opened, nothing can be locked: the channel says so with the system's reason.
    void folderThatCannotBeLocked()
    {
        QTemporaryDir root;
        const QString file = root.path() + QStringLiteral("/data");
        QFile plain(file);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        SingleInstanceChannel channel(kId, file);
        QVERIFY(channel.isUnlocked());
        QVERIFY(!channel.isRunning());
        QCOMPARE(channel.lockFailure(), QStringLiteral("Not a directory"));
        QVERIFY(QFileInfo(file).isFile());
        SingleInstanceChannel below(kId, file + QStringLiteral("/more"));
        QVERIFY(below.isUnlocked());
        QCOMPARE(below.lockFailure(), QStringLiteral("Not a directory"));
    }

    void minimisedWindowIsRestoredOnMessage()
    {
        QWidget window;
        window.showMinimized();
        QVERIFY(window.windowState() & Qt::WindowMinimized);
        ActivateSingleInstanceWindow(&window);
        QVERIFY(!(window.windowState() & Qt::WindowMinimized));
        QVERIFY(window.isVisible());
    }

    void keyDependsOnFolder()
    {
        const QString a = SingleInstanceChannel::KeyFor(QStringLiteral("Varemo"), QStringLiteral("/tmp/a"));
        const QString b = SingleInstanceChannel::KeyFor(QStringLiteral("Varemo"), QStringLiteral("/tmp/b"));
        QVERIFY(a != b);
        QVERIFY(a.startsWith(QStringLiteral("Varemo-")));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
