#include "qtsingleapplication.h"
#include "singleinstancechannel.h"

#include "tests/files/refusedwrites.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QWidget>

#include <memory>

class TestSingleInstance : public QObject
{
    Q_OBJECT

    static QString freshKey() { return QStringLiteral("varemo-test-") + QUuid::createUuid().toString(QUuid::Id128); }
    // Where a channel of this environment keeps its lock and socket.
    static QString inFolder(const QString &name) { return SingleInstanceChannel::LockFolders().first() + QLatin1Char('/') + name; }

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

private slots:
    void secondSendsFirstReceives()
    {
        const QString key = freshKey();
        SingleInstanceChannel first(key);
        QVERIFY(!first.isRunning());
        SingleInstanceChannel second(key);
        QVERIFY(second.isRunning());
        QSignalSpy received(&first, &SingleInstanceChannel::messageReceived);
        QVERIFY(second.sendMessage(QStringLiteral("hallo é"), 5000));
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("hallo é"));
        // An empty message, as a second program start sends, is delivered too.
        QVERIFY(second.sendMessage(QString(), 5000));
        QCOMPARE(received.count(), 2);
    }

    void silentServerTimesOut()
    {
        const QString key = freshKey();
        // Hold the lock ourselves so the channel becomes secondary, and answer nothing.
        QLockFile lock(inFolder(key) + QStringLiteral(".lock"));
        QVERIFY(lock.tryLock(0));
        QLocalServer silent;
        QLocalServer::removeServer(inFolder(key));
        QVERIFY(silent.listen(inFolder(key)));
        SingleInstanceChannel second(key);
        QVERIFY(second.isRunning());
        QVERIFY(!second.sendMessage(QStringLiteral("x"), 300));
        // The message did arrive, whole; only the answer was missing.
        QVERIFY(silent.hasPendingConnections());
        QLocalSocket *connection = silent.nextPendingConnection();
        QVERIFY(connection);
        QByteArray expected;
        QDataStream(&expected, QIODevice::WriteOnly) << qint32(1);
        expected += 'x';
        while (connection->bytesAvailable() < expected.size() && connection->waitForReadyRead(5000)) {
        }
        QCOMPARE(connection->readAll(), expected);
    }

    void noPrimaryListening()
    {
        const QString key = freshKey();
        QLockFile lock(inFolder(key) + QStringLiteral(".lock"));
        QVERIFY(lock.tryLock(0));
        QLocalServer::removeServer(inFolder(key));
        SingleInstanceChannel second(key);
        QVERIFY(!second.sendMessage(QStringLiteral("x"), 300));
    }

    void lockOfDeadProcessIsTakenOver()
    {
        const QString key = freshKey();
        QProcess child;
        child.start(QStringLiteral("true"), QStringList());
        QVERIFY(child.waitForFinished(5000));
        const qint64 deadPid = child.processId() ? child.processId() : 999999;
        const QString path = inFolder(key) + QStringLiteral(".lock");
        QFile stale(path);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray::number(deadPid) + "\ntst_singleinstance\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        {
            SingleInstanceChannel next(key);
            QVERIFY(!next.isRunning());
        }
        QVERIFY(!QFile::exists(path));
    }

    // No lock can be made in the temporary folder and there is no runtime folder: the channel runs alone and says
    // so in one warning naming the folder and the system's reason.
    void unusableTemporaryFolderRunsAlone_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("below");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full") << int(RefusedWrite::FullDisk) << QString() << "File too large";
        QTest::newRow("read-only") << int(RefusedWrite::ReadOnlyFolder) << QString() << "Permission denied";
        QTest::newRow("a file in its place") << int(RefusedWrite::UnderRegularFile) << QString() << "Not a directory";
        QTest::newRow("under a regular file") << int(RefusedWrite::UnderRegularFile) << "tmp" << "Not a directory";
        QTest::newRow("missing") << int(RefusedWrite::MissingFolder) << QString() << "No such file or directory";
    }
    void unusableTemporaryFolderRunsAlone()
    {
        QFETCH(int, kind);
        QFETCH(QString, below);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The lock would be written at <temporary folder>/<key>.lock; the folder is the one the case spoils.
        const QString name = below.isEmpty() ? QStringLiteral("x") : below + QStringLiteral("/x");
        const QString written = PrepareRefusedWrite(dir.path(), RefusedWrite(kind), name);
        if (written.isEmpty())
            QSKIP("this refusal cannot be made here");
        const QString temporary = QFileInfo(written).path();
        const EnvironmentScope noRuntime("XDG_RUNTIME_DIR", QString());
        const EnvironmentScope tmp("TMPDIR", temporary);
        QCOMPARE(SingleInstanceChannel::LockFolders(), QStringList{temporary});

        const QString key = freshKey();
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("No single-instance lock could be made in %1 (%2); running "
                                                       "without one.")
                                            .arg(temporary, reason)));
        std::unique_ptr<SingleInstanceChannel> alone;
        {
            const RefusedWriteScope refusing{RefusedWrite(kind)};
            alone = std::make_unique<SingleInstanceChannel>(key);
        }
        QVERIFY(!alone->isRunning());
        QVERIFY(alone->isUnlocked());
        QVERIFY(!alone->sendMessage(QStringLiteral("x"), 300));
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty());
    }

    // With a runtime folder the lock and socket live there, the temporary folder is not needed, and a second
    // channel still finds the first.
    void runtimeFolderHoldsTheLock()
    {
        QTemporaryDir runtime;
        QTemporaryDir dir;
        QVERIFY(runtime.isValid() && dir.isValid());
        const EnvironmentScope xdg("XDG_RUNTIME_DIR", runtime.path());
        // A temporary folder that takes no lock: everything must happen in the runtime folder.
        const EnvironmentScope tmp("TMPDIR", dir.path() + QStringLiteral("/missing"));
        const QString key = freshKey();
        SingleInstanceChannel first(key);
        QVERIFY(!first.isRunning());
        QVERIFY(!first.isUnlocked());
        QCOMPARE(first.lockFilePath(), runtime.path() + QLatin1Char('/') + key + QStringLiteral(".lock"));
        QVERIFY(QFileInfo::exists(runtime.path() + QLatin1Char('/') + key + QStringLiteral(".lock")));
        QVERIFY(QFileInfo::exists(runtime.path() + QLatin1Char('/') + key));

        SingleInstanceChannel second(key);
        QVERIFY(second.isRunning());
        QSignalSpy received(&first, &SingleInstanceChannel::messageReceived);
        QVERIFY(second.sendMessage(QStringLiteral("here"), 5000));
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("here"));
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

    void keyDependsOnDataRoot()
    {
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", "/tmp/a");
        const QString a = SingleInstanceChannel::KeyFor(QStringLiteral("Varemo"));
        qputenv("XDG_DATA_HOME", "/tmp/b");
        const QString b = SingleInstanceChannel::KeyFor(QStringLiteral("Varemo"));
        qputenv("XDG_DATA_HOME", saved);
        QVERIFY(a != b);
        QVERIFY(a.startsWith(QStringLiteral("Varemo-")));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
